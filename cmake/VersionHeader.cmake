# The program's names, version and the maker's site, from the values the top-level
# CMakeLists.txt sets once:
#  - generated/AppInfo.h for the C++ code, reached as #include "AppInfo.h" through
#    the services and everything above them;
#  - generated/vuzo-names.env (NAME=value lines, for a shell to source) for the scripts that
#    check the built program and its package; the packaging tests get the same values in
#    their environment (VUZO_NAMES_ENVIRONMENT).
set(VUZO_GENERATED_DIR "${PROJECT_BINARY_DIR}/generated")
configure_file(cmake/AppInfo.h.in "${VUZO_GENERATED_DIR}/AppInfo.h" @ONLY)

set(VUZO_NAMES_ENVIRONMENT
    "VUZO_DISPLAY_NAME=${VUZO_DISPLAY_NAME}"
    "VUZO_PRODUCT_NAME=${VUZO_PRODUCT_NAME}"
    "VUZO_VERSION=${PROJECT_VERSION}"
    "VUZO_CAPTION=${VUZO_CAPTION}"
    "VUZO_EXECUTABLE_NAME=${VUZO_EXECUTABLE_NAME}"
    "VUZO_PACKAGE_NAME=${VUZO_PACKAGE_NAME}"
    "VUZO_APP_ID=${VUZO_APP_ID}"
    "VUZO_MAKER_NAME=${VUZO_MAKER_NAME}"
    "VUZO_MAKER_SITE=${VUZO_MAKER_SITE}"
    "VUZO_SITE_HOST=${VUZO_SITE_HOST}")
set(vuzo_names_lines "")
foreach(entry IN LISTS VUZO_NAMES_ENVIRONMENT)
    string(REGEX MATCH "^[A-Z_]+" name "${entry}")
    string(REGEX REPLACE "^[A-Z_]+=" "" value "${entry}")
    string(REPLACE "'" "'\\''" value "${value}")
    string(APPEND vuzo_names_lines "${name}='${value}'\n")
endforeach()
file(CONFIGURE OUTPUT "${VUZO_GENERATED_DIR}/vuzo-names.env" CONTENT "${vuzo_names_lines}" @ONLY)
