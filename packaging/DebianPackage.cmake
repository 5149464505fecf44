# The Debian package: `cpack -G DEB` in the build folder writes vexa-generator_<version>_<arch>.deb.
# The libraries it needs come from dpkg-shlibdeps (dpkg-dev); the fonts the window is drawn
# with are loaded at run time, so no linker sees them and they are named here.

set(VEXA_PACKAGE_MAINTAINER "Vexa Generator developers <packaging@vexa-generator.org>"
    CACHE STRING "Maintainer written into the Debian package")

set(CPACK_PACKAGE_NAME vexa-generator)
set(CPACK_PACKAGE_VENDOR "The Vexa Generator developers")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Test-tone generator for speakers, rooms and ears")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
  "Vexa Generator plays one periodic wave (sine, square, sawtooth or ramp)\n"
  "through the sound card at exactly the frequency shown, with wobbulation,\n"
  "chop, amplitude modulation and frequency sweeps.")
set(CPACK_PACKAGE_CONTACT "${VEXA_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${VEXA_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION sound)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Comic Neue, DejaVu Sans (core) and DejaVu Sans Condensed (extra): see installFontSubstitutes.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-comic-neue, fonts-dejavu-core, fonts-dejavu-extra")

include(CPack)
