# Small helpers shared by every folder's CMakeLists.txt.

# Adds every direct subfolder of the current folder that has a CMakeLists.txt.
function(nuvw_add_subdirs)
  file(GLOB children LIST_DIRECTORIES true ${CMAKE_CURRENT_SOURCE_DIR}/*)
  list(SORT children)
  foreach(child IN LISTS children)
    if(IS_DIRECTORY ${child} AND EXISTS ${child}/CMakeLists.txt)
      add_subdirectory(${child})
    endif()
  endforeach()
endfunction()

# nuvw_test(NAME SOURCES a.cpp b.cpp LIBS lib1 lib2)
# A GoogleTest binary; each test case becomes its own ctest test.
function(nuvw_test name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gtest_main GTest::gmock)
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 300)
endfunction()

# nuvw_bench(NAME SOURCES ... LIBS ...): a Google Benchmark binary in build/bench/.
function(nuvw_bench name)
  cmake_parse_arguments(B "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${B_SOURCES})
  target_link_libraries(${name} PRIVATE ${B_LIBS} benchmark::benchmark benchmark::benchmark_main)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
endfunction()

# nuvw_fuzz(NAME SOURCES ... LIBS ... CORPUS dir)
# With NUVW_FUZZ (clang): a libFuzzer binary. Always: NAME_replay, a ctest test that runs the
# target's entry point over every file of the seed corpus, so `make test` replays it.
function(nuvw_fuzz name)
  cmake_parse_arguments(F "" "CORPUS" "SOURCES;LIBS" ${ARGN})
  add_executable(${name}_replay ${F_SOURCES} ${PROJECT_SOURCE_DIR}/fuzz/ReplayMain.cpp)
  target_link_libraries(${name}_replay PRIVATE ${F_LIBS})
  add_test(NAME ${name}_replay COMMAND ${name}_replay ${F_CORPUS})
  if(NUVW_FUZZ)
    add_executable(${name} ${F_SOURCES})
    target_compile_options(${name} PRIVATE -fsanitize=fuzzer,address,undefined)
    target_link_options(${name} PRIVATE -fsanitize=fuzzer,address,undefined)
    target_link_libraries(${name} PRIVATE ${F_LIBS})
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/fuzz)
    add_dependencies(nuvw_fuzzers ${name})
  endif()
endfunction()

# ---- The program's layering
#
# Every include is written from the repository root ("common/Settings.h"). A folder's headers
# are visible only to the libraries that link the folder's library: each folder is exposed
# through its own directory build/include/<folder>/ holding one link <folder> -> the sources.
# A library of the program sees its own folder and what it USES (transitively), nothing else,
# so an include that reaches across the layering fails to compile.
# With PARTS, only those subfolders of the folder are exposed.
function(nuvw_expose_folder target folder)
  cmake_parse_arguments(E "" "" "PARTS" ${ARGN})
  if(E_PARTS)
    set(dir ${CMAKE_BINARY_DIR}/include/${folder}-parts)
    foreach(part IN LISTS E_PARTS)
      file(MAKE_DIRECTORY ${dir}/${folder})
      if(NOT EXISTS ${dir}/${folder}/${part})
        file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder}/${part} ${dir}/${folder}/${part} SYMBOLIC)
      endif()
    endforeach()
  else()
    set(dir ${CMAKE_BINARY_DIR}/include/${folder})
    file(MAKE_DIRECTORY ${dir})
    if(NOT EXISTS ${dir}/${folder})
      file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${dir}/${folder} SYMBOLIC)
    endif()
  endif()
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "INTERFACE_LIBRARY")
    target_include_directories(${target} INTERFACE ${dir})
  else()
    target_include_directories(${target} PUBLIC ${dir})
  endif()
  set_property(GLOBAL APPEND PROPERTY NUVW_LAYER_FOLDERS "${target}=${folder}")
endfunction()

# nuvw_system_library(NAME FOLDER folder USES lib... SOURCES file...)
# A library of the program (common/, a subsystem or app/). USES names the libraries below it;
# the link line is the layering, and the include-rules test reads it.
function(nuvw_system_library name)
  cmake_parse_arguments(L "" "FOLDER" "SOURCES;USES" ${ARGN})
  add_library(${name} STATIC ${L_SOURCES})
  # Not the repository root: only the exposed folders of what it uses.
  set_property(TARGET ${name} PROPERTY INCLUDE_DIRECTORIES "")
  nuvw_expose_folder(${name} ${L_FOLDER})
  target_link_libraries(${name} PUBLIC ${L_USES})
  string(REPLACE ";" "," uses "${L_USES}")
  set_property(GLOBAL APPEND PROPERTY NUVW_LAYER_USES "${name}=${uses}")
endfunction()

# nuvw_platform_layer(TARGET FOLDER): a platform library and its folder, with the libraries it
# links as what it uses, for the include-rules test. Call it once the link line is written.
function(nuvw_platform_layer target folder)
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "INTERFACE_LIBRARY")
    get_target_property(libs ${target} INTERFACE_LINK_LIBRARIES)
  else()
    get_target_property(libs ${target} LINK_LIBRARIES)
  endif()
  if(NOT libs)
    set(libs "")
  endif()
  set_property(GLOBAL APPEND PROPERTY NUVW_LAYER_FOLDERS "${target}=${folder}")
  string(REPLACE ";" "," uses "${libs}")
  set_property(GLOBAL APPEND PROPERTY NUVW_LAYER_USES "${target}=${uses}")
endfunction()

# nuvw_subsystem(NAME FOLDER folder USES lib... SOURCES file...)
# A subsystem (tree/, files/, ops/, ...): a system library that app/ links. A new subsystem
# is a folder with a CMakeLists.txt calling this, and its name in NUVW_SYSTEM_DIRS.
function(nuvw_subsystem name)
  nuvw_system_library(${name} ${ARGN})
  set_property(GLOBAL APPEND PROPERTY NUVW_SUBSYSTEMS ${name})
endfunction()

# nuvw_require_package(PREFIX MODULE DEBIAN_PACKAGE): a pkg-config module the build cannot do
# without, as the global target PkgConfig::PREFIX. When it is missing the configure step stops
# and names the package to install (scripts/install-deps.sh installs them all).
function(nuvw_require_package prefix module package)
  pkg_check_modules(${prefix} QUIET IMPORTED_TARGET GLOBAL ${module})
  if(NOT ${prefix}_FOUND)
    message(FATAL_ERROR "${module} is missing: install the Debian package ${package} (make deps)")
  endif()
endfunction()
