# Where `cmake --install` puts the program, its desktop entry, its AppStream file and its
# icons; the Debian package takes the same layout.

include(GNUInstallDirs)

set(vuzo_desktop_file "${PROJECT_BINARY_DIR}/packaging/${VUZO_APP_ID}.desktop")
set(vuzo_metainfo_file "${PROJECT_BINARY_DIR}/packaging/${VUZO_APP_ID}.metainfo.xml")
configure_file(packaging/linux/desktop.in "${vuzo_desktop_file}" @ONLY)
configure_file(packaging/linux/metainfo.xml.in "${vuzo_metainfo_file}" @ONLY)

install(TARGETS TesraFreeVuzoVudavadev RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES "${vuzo_desktop_file}" DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES "${vuzo_metainfo_file}" DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES resources/icons/app.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/32x32/apps
    RENAME ${VUZO_APP_ID}.png)
install(FILES resources/icons/app-128.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/128x128/apps
    RENAME ${VUZO_APP_ID}.png)

if(VUZO_BUILD_TESTS)
    add_test(NAME packaging_metadata
        COMMAND bash "${PROJECT_SOURCE_DIR}/packaging/tests/check-metadata"
                "${vuzo_desktop_file}" "${vuzo_metainfo_file}" "${PROJECT_VERSION}" "${VUZO_RELEASE_DATE}"
                "${PROJECT_SOURCE_DIR}")
    add_test(NAME packaging_install_layout
        COMMAND bash "${PROJECT_SOURCE_DIR}/packaging/tests/check-install-layout"
                "${CMAKE_COMMAND}" "${PROJECT_BINARY_DIR}" "${VUZO_APP_ID}" "${VUZO_EXECUTABLE_NAME}")
    set_tests_properties(packaging_metadata packaging_install_layout PROPERTIES
        LABELS packaging ENVIRONMENT "${VUZO_NAMES_ENVIRONMENT}")
endif()
