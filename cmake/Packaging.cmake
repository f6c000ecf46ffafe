# `make deb`: a Debian package of what `make install` installs, built by CPack. The shared
# libraries come from dpkg-shlibdeps; the fonts the program draws with are named here.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME nuvw)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "nuvw maintainers <nuvw@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "classic Japanese two-screen file manager")
set(CPACK_PACKAGE_DESCRIPTION
    "A directory tree drawn as an organisation chart or an outline, a file screen with marks, copy, move and delete with progress and abort, LZH archives, associations, a text viewer and drag-and-drop with other programs. Its texts are Japanese.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "xfonts-unifont, fonts-ipafont-gothic")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "wine, sshfs, libglib2.0-bin")
set(CPACK_STRIP_FILES ON)
# Only the program's own files: no test binaries or libraries of the build.
set(CPACK_INSTALL_CMAKE_PROJECTS "${CMAKE_BINARY_DIR};${PROJECT_NAME};ALL;/")
include(CPack)
