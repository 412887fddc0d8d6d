# The program on Linux: where `cmake --install` puts it, its desktop entry, its AppStream
# file and its icons, and the Debian package of that same layout (`cpack -G DEB` in the
# build folder; its dependencies are worked out from the program's libraries by
# dpkg-shlibdeps, from dpkg-dev).

include(GNUInstallDirs)

set(vuzo_desktop_file "${PROJECT_BINARY_DIR}/packaging/${VUZO_APP_ID}.desktop")
set(vuzo_metainfo_file "${PROJECT_BINARY_DIR}/packaging/${VUZO_APP_ID}.metainfo.xml")
configure_file(${CMAKE_CURRENT_LIST_DIR}/desktop.in "${vuzo_desktop_file}" @ONLY)
configure_file(${CMAKE_CURRENT_LIST_DIR}/metainfo.xml.in "${vuzo_metainfo_file}" @ONLY)

install(TARGETS TesraFreeVuzoVudavadev RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES "${vuzo_desktop_file}" DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES "${vuzo_metainfo_file}" DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES resources/icons/app.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/32x32/apps
    RENAME ${VUZO_APP_ID}.png)
install(FILES resources/icons/app-128.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/128x128/apps
    RENAME ${VUZO_APP_ID}.png)

set(CPACK_GENERATOR "DEB")
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION "games")
set(CPACK_DEBIAN_PACKAGE_PRIORITY "optional")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The xcb platform plugin is not a linked library, so dpkg-shlibdeps cannot see it.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-dejavu-core, fonts-liberation2, xdg-utils")

if(VUZO_BUILD_TESTS)
    add_test(NAME packaging_metadata
        COMMAND bash "${CMAKE_CURRENT_LIST_DIR}/check-metadata"
                "${vuzo_desktop_file}" "${vuzo_metainfo_file}" "${PROJECT_VERSION}" "${VUZO_RELEASE_DATE}"
                "${PROJECT_SOURCE_DIR}")
    add_test(NAME packaging_install_layout
        COMMAND bash "${CMAKE_CURRENT_LIST_DIR}/check-install-layout"
                "${CMAKE_COMMAND}" "${PROJECT_BINARY_DIR}" "${VUZO_APP_ID}" "${VUZO_EXECUTABLE_NAME}")
    set_tests_properties(packaging_metadata packaging_install_layout PROPERTIES
        LABELS packaging ENVIRONMENT "${VUZO_NAMES_ENVIRONMENT}")
endif()
