# `cpack -G DEB` in the build folder makes a Debian package of what `cmake --install` puts
# in place; its dependencies are worked out from the program's libraries (dpkg-shlibdeps,
# from dpkg-dev).

set(CPACK_PACKAGE_NAME "${VUZO_PACKAGE_NAME}")
set(CPACK_PACKAGE_VENDOR "${VUZO_MAKER_NAME}")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Love-astrology reading from a name and a birth date")
set(CPACK_PACKAGE_DESCRIPTION
    "${VUZO_DISPLAY_NAME} gives a love-astrology reading: type a first, middle and last name, pick a birth date and read your sun sign's profile and your love profile.")
set(CPACK_PACKAGE_HOMEPAGE_URL "${VUZO_MAKER_SITE}")
set(CPACK_PACKAGE_CONTACT "${VUZO_MAKER_NAME} <support@${VUZO_SITE_DOMAIN}>")
set(CPACK_PACKAGE_INSTALL_DIRECTORY "${VUZO_EXECUTABLE_NAME}")
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION "games")
set(CPACK_DEBIAN_PACKAGE_PRIORITY "optional")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The xcb platform plugin is not a linked library, so dpkg-shlibdeps cannot see it.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-dejavu-core, fonts-liberation2, xdg-utils")

set(CPACK_GENERATOR "DEB")
set(CPACK_SOURCE_GENERATOR "TGZ")
set(CPACK_SOURCE_IGNORE_FILES "/\\\\.git/" "/build/" "/build-[^/]*/")
include(CPack)
