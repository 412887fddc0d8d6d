# Everything that installs the program and packs it, one part for each system:
#   linux/     install rules, desktop entry, AppStream file, the Debian package, their checks
#   windows/   version resource and icon of the executable, its check, and the install rules
#              of the folder the Windows program runs from
# Both parts take the names, version and the maker's site that the top-level CMakeLists.txt
# sets once. `cpack` in the build folder makes the package of the system built for.

set(CPACK_PACKAGE_NAME "${VUZO_PACKAGE_NAME}")
set(CPACK_PACKAGE_VENDOR "${VUZO_MAKER_NAME}")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Love-astrology reading from a name and a birth date")
# Lines of at most 79 characters, as a package manager shows them.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
    "${VUZO_DISPLAY_NAME} gives a love-astrology reading. Type a first, middle"
    "and last name, pick a birth date, and a window with two tabs shows the sun"
    "sign's profile (picture, element, lucky number and day, compatible signs,"
    "birthstone, positive and negative traits) and a love profile for the sign."
    ""
    "The program makes no network connection of its own: the maker's pages open"
    "in the web browser, and only when clicked. It keeps one date, that of its"
    "last update reminder, and nothing of the names or the birth date.")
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
