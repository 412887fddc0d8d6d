# VuzoVersion.h: the program's name, version and the maker's site for the C++ code, from the
# same values as the packaging files. Reached as #include "VuzoVersion.h" from vuzo_app and
# everything that links it.
configure_file(cmake/VuzoVersion.h.in "${PROJECT_BINARY_DIR}/generated/VuzoVersion.h" @ONLY)
target_include_directories(vuzo_app PUBLIC "${PROJECT_BINARY_DIR}/generated")
