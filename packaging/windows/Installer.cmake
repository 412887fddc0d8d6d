# The Windows installer: `cpack -G NSIS` in a Windows build folder makes
# <package>-<version>-win64.exe with makensis (Debian's nsis, or NSIS on Windows), from the
# installer script NSIS.template.in beside this file. It installs the folder that the
# install rules lay out, for the current user alone, with no administrator rights.
#
# Qt is under the LGPL 3, which builds on the GPL 3: both texts go beside Qt's libraries,
# with the copyright file of the Qt source the kit was built from and a note saying where
# that source is. On Debian the texts come from base-files and libqt6core6; elsewhere name
# them in the cache.

set(VUZO_QT_LICENSE_FILES "/usr/share/common-licenses/LGPL-3;/usr/share/common-licenses/GPL-3"
    CACHE STRING "The licence texts of the Qt libraries shipped beside the Windows program")
set(VUZO_QT_COPYRIGHT_FILE "/usr/share/doc/libqt6core6/copyright"
    CACHE FILEPATH "The copyright file of the Qt source the kit was built from")
if(CMAKE_CROSSCOMPILING AND CMAKE_HOST_UNIX)
    set(vuzo_qt_source "Qt ${Qt6_VERSION} for Windows, built with MinGW-w64 from Debian's qt6-base source package of the same version: apt-get source qt6-base, or https://sources.debian.org/src/qt6-base/")
else()
    set(vuzo_qt_source "Qt ${Qt6_VERSION}: https://download.qt.io/archive/qt/")
endif()
set(VUZO_QT_SOURCE_NOTE "${vuzo_qt_source}" CACHE STRING "Where the source of the shipped Qt libraries is")

foreach(text IN LISTS VUZO_QT_LICENSE_FILES)
    if(EXISTS "${text}")
        get_filename_component(name "${text}" NAME_WE)
        install(FILES "${text}" DESTINATION . RENAME "Qt-LICENSE-${name}.txt")
    else()
        message(WARNING "Qt's licence text ${text} is missing: the program folder and the installer would "
                        "carry Qt's libraries without it. Name the LGPL 3 and GPL 3 texts in VUZO_QT_LICENSE_FILES.")
    endif()
endforeach()
if(EXISTS "${VUZO_QT_COPYRIGHT_FILE}")
    install(FILES "${VUZO_QT_COPYRIGHT_FILE}" DESTINATION . RENAME "Qt-COPYRIGHT.txt")
endif()
string(JOIN "\r\n" vuzo_qt_notice
    "${VUZO_DISPLAY_NAME} uses the Qt libraries Qt6Core.dll, Qt6Gui.dll, Qt6Widgets.dll and the"
    "plugins in the folders beside them, under the GNU Lesser General Public License,"
    "version 3 (Qt-LICENSE-LGPL-3.txt, which builds on Qt-LICENSE-GPL-3.txt)."
    "You may replace them with your own build of the same Qt version."
    ""
    "${VUZO_QT_SOURCE_NOTE}"
    "")
file(WRITE "${PROJECT_BINARY_DIR}/packaging/Qt-NOTICE.txt" "${vuzo_qt_notice}")
install(FILES "${PROJECT_BINARY_DIR}/packaging/Qt-NOTICE.txt" DESTINATION .)

# Qt's libraries and the MinGW runtime come with their symbols (the C++ runtime alone is ten
# times its stripped size). An install that strips the program (--strip, and cpack) strips
# them as well.
if(CMAKE_STRIP)
    install(CODE "
        if(CMAKE_INSTALL_DO_STRIP)
            file(GLOB_RECURSE vuzo_libraries \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/*.dll\")
            foreach(library IN LISTS vuzo_libraries)
                execute_process(COMMAND \"${CMAKE_STRIP}\" --strip-unneeded \"\${library}\" COMMAND_ERROR_IS_FATAL ANY)
            endforeach()
        endif()")
endif()

set(CPACK_GENERATOR "NSIS")
set(CPACK_PACKAGING_INSTALL_PREFIX "")
set(CPACK_SYSTEM_NAME "win64")
# The installer script here stands in for CPack's own, which installs for every user.
set(CPACK_MODULE_PATH "${CMAKE_CURRENT_LIST_DIR}")
set(CPACK_NSIS_DISPLAY_NAME "${VUZO_DISPLAY_NAME}")
set(CPACK_NSIS_PACKAGE_NAME "${VUZO_DISPLAY_NAME}")
set(CPACK_NSIS_URL_INFO_ABOUT "${VUZO_MAKER_SITE}")
set(CPACK_NSIS_COMPRESSOR "lzma")
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY "${VUZO_EXECUTABLE_NAME}")
set(CPACK_NSIS_VUZO_UNINSTALL_KEY "Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\${VUZO_EXECUTABLE_NAME}")
set(CPACK_NSIS_VUZO_EXECUTABLE "${VUZO_EXECUTABLE_NAME}.exe")
set(CPACK_NSIS_VUZO_PRODUCT_NAME "${VUZO_PRODUCT_NAME}")
set(CPACK_NSIS_VUZO_ICON "${PROJECT_SOURCE_DIR}/resources/icons/app.ico")
set(CPACK_NSIS_VUZO_VERSION_QUAD "${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}.0.0")
