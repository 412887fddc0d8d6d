# The program on Windows. Its version resource and icon, from the project's name and
# version, configured on every platform so a test can compile it here with windres.

set(VUZO_RC_COMPANY "${VUZO_MAKER_NAME} (${VUZO_SITE_HOST})")
set(VUZO_RC_COPYRIGHT "Copyright (C) ${VUZO_MAKER_NAME}, ${VUZO_SITE_HOST}")
set(VUZO_RC_TRADEMARKS "${VUZO_PRODUCT_NAME} is a trademark of ${VUZO_MAKER_NAME}, ${VUZO_SITE_HOST}")
set(VUZO_RC_ICON "${PROJECT_SOURCE_DIR}/resources/icons/app.ico")
# FILEVERSION takes four numbers: 1.15 -> 1,15,0,0
set(VUZO_RC_VERSION_COMMAS "${PROJECT_VERSION_MAJOR}")
foreach(part MINOR PATCH TWEAK)
    if("${PROJECT_VERSION_${part}}" STREQUAL "")
        string(APPEND VUZO_RC_VERSION_COMMAS ",0")
    else()
        string(APPEND VUZO_RC_VERSION_COMMAS ",${PROJECT_VERSION_${part}}")
    endif()
endforeach()

set(vuzo_rc_file "${PROJECT_BINARY_DIR}/packaging/${VUZO_EXECUTABLE_NAME}.rc")
configure_file(${CMAKE_CURRENT_LIST_DIR}/version.rc.in "${vuzo_rc_file}" @ONLY)

if(WIN32)
    enable_language(RC)
    target_sources(TesraFreeVuzoVudavadev PRIVATE "${vuzo_rc_file}")
    include(${CMAKE_CURRENT_LIST_DIR}/Install.cmake)
    include(${CMAKE_CURRENT_LIST_DIR}/Installer.cmake)
endif()

if(VUZO_BUILD_TESTS)
    find_program(VUZO_WINDRES NAMES x86_64-w64-mingw32-windres windres)
    # A Windows build checks the resource its program carries, and that it opens no console.
    if(WIN32)
        set(vuzo_rc_checked "$<TARGET_FILE:TesraFreeVuzoVudavadev>")
    else()
        set(vuzo_rc_checked "${vuzo_rc_file}")
    endif()
    add_test(NAME packaging_windows_resource
        COMMAND bash "${CMAKE_CURRENT_LIST_DIR}/check-windows-resource"
                "${VUZO_WINDRES}" "${vuzo_rc_checked}"
                "${PROJECT_VERSION}" "${VUZO_PRODUCT_NAME}" "${VUZO_EXECUTABLE_NAME}" "${VUZO_SITE_HOST}")
    set_tests_properties(packaging_windows_resource PROPERTIES LABELS packaging)
endif()
