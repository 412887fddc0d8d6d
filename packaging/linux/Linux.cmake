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

# The package's own documents, as Debian keeps them: the copyright notice, the changelog (one
# entry, the release being built) and the manual page, the last two compressed without a
# name or time of their own.
string(SUBSTRING "${VUZO_RELEASE_DATE}" 0 4 VUZO_RELEASE_YEAR)
execute_process(COMMAND date --utc --rfc-email --date "${VUZO_RELEASE_DATE} 12:00"
    OUTPUT_VARIABLE VUZO_RELEASE_DATE_RFC2822 OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
string(TOUPPER "${VUZO_EXECUTABLE_NAME}" VUZO_MANUAL_TITLE)

set(vuzo_documents "${PROJECT_BINARY_DIR}/packaging/documents")
set(vuzo_manual "${vuzo_documents}/${VUZO_EXECUTABLE_NAME}.1")
configure_file(${CMAKE_CURRENT_LIST_DIR}/copyright.in "${vuzo_documents}/copyright" @ONLY)
configure_file(${CMAKE_CURRENT_LIST_DIR}/changelog.in "${vuzo_documents}/changelog" @ONLY)
configure_file(${CMAKE_CURRENT_LIST_DIR}/manual.1.in "${vuzo_manual}" @ONLY)
find_program(VUZO_GZIP gzip REQUIRED)
add_custom_command(OUTPUT "${vuzo_documents}/changelog.gz" "${vuzo_manual}.gz"
    COMMAND "${VUZO_GZIP}" -9nkf "${vuzo_documents}/changelog" "${vuzo_manual}"
    DEPENDS "${vuzo_documents}/changelog" "${vuzo_manual}"
    VERBATIM)
add_custom_target(vuzo_linux_documents ALL DEPENDS "${vuzo_documents}/changelog.gz" "${vuzo_manual}.gz")
install(FILES "${vuzo_documents}/copyright" "${vuzo_documents}/changelog.gz"
    DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/${VUZO_PACKAGE_NAME})
install(FILES "${vuzo_manual}.gz" DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

set(CPACK_GENERATOR "DEB")
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION "misc")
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
                "${CMAKE_COMMAND}" "${PROJECT_BINARY_DIR}" "${VUZO_APP_ID}" "${VUZO_EXECUTABLE_NAME}"
                "${VUZO_PACKAGE_NAME}")
    add_test(NAME packaging_deb
        COMMAND bash "${CMAKE_CURRENT_LIST_DIR}/check-deb" "${CMAKE_CPACK_COMMAND}" "${PROJECT_BINARY_DIR}")
    set_tests_properties(packaging_metadata packaging_install_layout packaging_deb PROPERTIES
        LABELS packaging ENVIRONMENT "${VUZO_NAMES_ENVIRONMENT}")
    # cpack builds what is out of date before it packs, as the layer tests build their checks.
    set_tests_properties(packaging_deb PROPERTIES RESOURCE_LOCK build_tree)
endif()
