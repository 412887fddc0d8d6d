# Everything that installs the program and packs it, one part for each system:
#   linux/     install rules, desktop entry, AppStream file, the Debian package, their checks
#   windows/   version resource and icon of the executable, its check
# Both parts take the names, version and the maker's site that the top-level CMakeLists.txt
# sets once. `cpack` in the build folder makes the package of the system built for.

set(CPACK_PACKAGE_NAME "${VUZO_PACKAGE_NAME}")
set(CPACK_PACKAGE_VENDOR "${VUZO_MAKER_NAME}")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Love-astrology reading from a name and a birth date")
set(CPACK_PACKAGE_DESCRIPTION
    "${VUZO_DISPLAY_NAME} gives a love-astrology reading: type a first, middle and last name, pick a birth date and read your sun sign's profile and your love profile.")
set(CPACK_PACKAGE_HOMEPAGE_URL "${VUZO_MAKER_SITE}")
set(CPACK_PACKAGE_CONTACT "${VUZO_MAKER_NAME} <support@${VUZO_SITE_DOMAIN}>")
set(CPACK_PACKAGE_INSTALL_DIRECTORY "${VUZO_EXECUTABLE_NAME}")
set(CPACK_STRIP_FILES ON)
set(CPACK_SOURCE_GENERATOR "TGZ")
set(CPACK_SOURCE_IGNORE_FILES "/\\\\.git/" "/build/" "/build-[^/]*/")

include(${CMAKE_CURRENT_LIST_DIR}/windows/Windows.cmake)
if(NOT WIN32)
    include(${CMAKE_CURRENT_LIST_DIR}/linux/Linux.cmake)
endif()

include(CPack)
