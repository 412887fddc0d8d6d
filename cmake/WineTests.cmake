# A Windows build made on Linux runs its test programs under wine: ctest puts wine in front of
# each one (CMAKE_CROSSCOMPILING_EMULATOR) and gives it the environment below, so a plain
# `ctest` in the build folder runs them headless. The wine prefix is the build folder's own
# (wine/), made once by the wine_prefix test that every test program needs; in it a recorder
# stands in for the browser, so a page the shell is asked to open is written to a file.
#
# Wine hands a Windows program Qt's variables only under a WINE prefix: WINEQT_QPA_PLATFORM
# reaches the program as QT_QPA_PLATFORM. QtTest writes its results to the debugger, not to
# the console, unless it is told to log to standard error. The offscreen platform reads its
# faces from one folder, the prefix's Fonts folder, into which the prefix's set-up copies
# wine's own faces. The X display is taken away, so nothing of a test reaches the desktop of
# the person running it, its clipboard included.

# vuzo_run_under_wine(<test>...): gives Windows test programs the environment below and the
# prefix; does nothing in a build for this machine.
function(vuzo_run_under_wine)
    if(NOT VUZO_TESTS_UNDER_WINE)
        return()
    endif()
    foreach(test IN LISTS ARGN)
        set_property(TEST ${test} APPEND PROPERTY ENVIRONMENT ${VUZO_TEST_ENVIRONMENT})
        set_property(TEST ${test} APPEND PROPERTY ENVIRONMENT_MODIFICATION ${VUZO_TEST_ENVIRONMENT_MODIFICATION})
        set_property(TEST ${test} APPEND PROPERTY FIXTURES_REQUIRED wine)
    endforeach()
endfunction()

set(VUZO_TESTS_UNDER_WINE OFF)
if(NOT (CMAKE_CROSSCOMPILING AND CMAKE_HOST_UNIX))
    return()
endif()
set(VUZO_TESTS_UNDER_WINE ON)

find_program(VUZO_WINE NAMES wine REQUIRED)
find_program(VUZO_WINESERVER NAMES wineserver REQUIRED)
if(NOT CMAKE_CROSSCOMPILING_EMULATOR)
    set(CMAKE_CROSSCOMPILING_EMULATOR ${VUZO_WINE})
endif()

set(VUZO_WINE_PREFIX "${CMAKE_BINARY_DIR}/wine")
set(VUZO_WINE_FONTS "${VUZO_WINE_PREFIX}/drive_c/windows/Fonts")

set(VUZO_TEST_ENVIRONMENT
    "WINEPREFIX=${VUZO_WINE_PREFIX}"
    "WINEDEBUG=-all"
    # Wine's own Mono and Gecko would be offered for download.
    "WINEDLLOVERRIDES=mscoree,mshtml="
    # The prefix's links to the home's folders lead to a home of its own.
    "HOME=${CMAKE_BINARY_DIR}/wine-home"
    "WINEQT_QPA_PLATFORM=offscreen"
    "WINEQT_FORCE_STDERR_LOGGING=1"
    "WINEQT_QPA_FONTDIR=Z:${VUZO_WINE_FONTS}"
    # Qt's libraries and the compiler's runtime, which sit together in the kit's bin folder.
    "WINEPATH=Z:$<TARGET_FILE_DIR:Qt6::Core>"
    # Where the prefix's stand-in for the browser writes the addresses the shell hands it.
    "VUZO_PAGE_LOG=Z:${CMAKE_BINARY_DIR}/wine-pages.log")
set(VUZO_TEST_ENVIRONMENT_MODIFICATION "DISPLAY=unset:" "WAYLAND_DISPLAY=unset:")

# The prefix's program for web addresses: it records what the shell hands it.
add_executable(page_recorder ${PROJECT_SOURCE_DIR}/tests/wine/page_recorder.cpp)

add_test(NAME wine_prefix
    COMMAND bash "${PROJECT_SOURCE_DIR}/tests/wine/prepare-prefix" "${VUZO_WINE}" "${VUZO_WINESERVER}"
            "${VUZO_WINE_FONTS}" "${CMAKE_BINARY_DIR}/wine-home" "$<TARGET_FILE:page_recorder>"
            "${CMAKE_BINARY_DIR}/wine-pages.log")
set_tests_properties(wine_prefix PROPERTIES
    FIXTURES_SETUP wine
    ENVIRONMENT "${VUZO_TEST_ENVIRONMENT}"
    ENVIRONMENT_MODIFICATION "${VUZO_TEST_ENVIRONMENT_MODIFICATION}"
    TIMEOUT 300)
