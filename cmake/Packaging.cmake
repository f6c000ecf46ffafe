# `make deb`: a Debian package of what `make install` installs, built by CPack. The shared
# libraries come from dpkg-shlibdeps; the fonts the program draws with are named here.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME nuvw)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "${NUVW_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${NUVW_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "classic Japanese two-screen file manager")
# Lines of at most 80 characters, as the package's description field wants them.
string(CONCAT CPACK_PACKAGE_DESCRIPTION
       "A directory tree drawn as an organisation chart or an outline, a file screen\n"
       "with marks, copy, move and delete with progress and abort, LZH archives,\n"
       "associations, a text viewer and drag-and-drop with other programs.\n"
       "Its texts are Japanese.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Debian lets a package only recommend an X font package (apt installs recommendations by
# default); the system font is Unifont's bitmap, the fallback the Japanese gothic.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-ipafont-gothic")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xfonts-unifont, xdg-utils")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "wine, sshfs, libglib2.0-bin")
set(CPACK_STRIP_FILES ON)
# Only the program's own files: no test binaries or libraries of the build.
set(CPACK_INSTALL_CMAKE_PROJECTS "${CMAKE_BINARY_DIR};${PROJECT_NAME};ALL;/")
include(CPack)
