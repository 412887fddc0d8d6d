# Where `cmake --install` puts the Windows program: one folder that runs as it is, on a
# machine with no Qt of its own. The executable, Qt's libraries beside it, the plugins it
# loads in the folders Qt looks for them next to the executable, and the compiler's runtime
# libraries when the compiler is MinGW. The installer packs the same folder.
#
#   <folder>/TesraFreeVuzoVudavadev.exe
#   <folder>/Qt6Core.dll, Qt6Gui.dll, Qt6Widgets.dll   (and libstdc++-6.dll, ... with MinGW)
#   <folder>/platforms/qwindows.dll, qoffscreen.dll     the desktop, and a run without a screen
#   <folder>/styles/qwindowsvistastyle.dll              the Windows look of the controls
#   <folder>/imageformats/qjpeg.dll                     the sign pictures are JPEG

install(TARGETS TesraFreeVuzoVudavadev RUNTIME DESTINATION .)

# Qt's libraries as the kit built them (a Release kit's, or a Debug kit's "d" names).
install(FILES $<TARGET_FILE:Qt6::Core> $<TARGET_FILE:Qt6::Gui> $<TARGET_FILE:Qt6::Widgets> DESTINATION .)

set(vuzo_windows_plugins
    "platforms|QWindowsIntegrationPlugin"
    "platforms|QOffscreenIntegrationPlugin"
    "styles|QWindowsVistaStylePlugin"
    "imageformats|QJpegPlugin")
foreach(entry IN LISTS vuzo_windows_plugins)
    string(REPLACE "|" ";" entry "${entry}")
    list(GET entry 0 folder)
    list(GET entry 1 plugin)
    if(NOT TARGET Qt6::${plugin})
        message(FATAL_ERROR "The Qt kit lacks the ${plugin} plugin, which the Windows program loads")
    endif()
    install(FILES $<TARGET_FILE:Qt6::${plugin}> DESTINATION ${folder})
endforeach()

# The runtime libraries every MinGW-built program and Qt library here links against; an MSVC
# build leaves them out (its runtime is the system's).
if(MINGW)
    set(VUZO_MINGW_RUNTIME)
    foreach(library libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
        execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${library}
            OUTPUT_VARIABLE found OUTPUT_STRIP_TRAILING_WHITESPACE)
        if(NOT IS_ABSOLUTE "${found}" OR NOT EXISTS "${found}")
            message(FATAL_ERROR "The compiler's runtime library ${library} was not found")
        endif()
        get_filename_component(found "${found}" REALPATH)
        list(APPEND VUZO_MINGW_RUNTIME "${found}")
    endforeach()
    install(FILES ${VUZO_MINGW_RUNTIME} DESTINATION .)
endif()
