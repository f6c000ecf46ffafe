# nuvw_embed_resources(TARGET [PLATFORM] FILES a.resource b.resource ...)
# Compiles resource texts into TARGET: each file becomes a generated source whose static
# initialiser registers the text with the resource loader (parsed at the first look-up).
# TARGET must be an executable or an OBJECT library, so the linker keeps the initialisers.
# PLATFORM puts the texts in the platform's layer (looked up after the program's).
function(nuvw_embed_resources target)
  cmake_parse_arguments(E "PLATFORM" "" "FILES" ${ARGN})
  set(layer Program)
  if(E_PLATFORM)
    set(layer Platform)
  endif()
  set(script ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/EmbedFile.cmake)
  foreach(file IN LISTS E_FILES)
    get_filename_component(abs ${file} ABSOLUTE)
    get_filename_component(base ${file} NAME)
    string(MAKE_C_IDENTIFIER "${target}_${file}" ident)
    set(out ${CMAKE_CURRENT_BINARY_DIR}/embedded/${ident}.cpp)
    add_custom_command(
      OUTPUT ${out}
      COMMAND ${CMAKE_COMMAND} -DIN=${abs} -DOUT=${out} -DORIGIN=${base} -DLAYER=${layer}
              -P ${script}
      DEPENDS ${abs} ${script}
      COMMENT "Embedding resources ${file}"
      VERBATIM)
    target_sources(${target} PRIVATE ${out})
  endforeach()
  target_link_libraries(${target} PRIVATE nuvw_resource)
endfunction()
