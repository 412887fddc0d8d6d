# Builds every target of the tree with the sanitizers named in VUZO_SANITIZERS, e.g.
#   cmake -B build-asan -DVUZO_SANITIZERS=address,undefined
# This file is included at the end of the top-level CMakeLists.txt, once all targets
# exist, so it walks the directory tree and sets the flags on each target it finds.

if(NOT VUZO_SANITIZERS)
    return()
endif()

if(NOT CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
    message(FATAL_ERROR "VUZO_SANITIZERS needs GCC or Clang, not ${CMAKE_CXX_COMPILER_ID}")
endif()

set(vuzo_sanitize_compile_options
    -fsanitize=${VUZO_SANITIZERS}
    -fno-omit-frame-pointer
    -g)
set(vuzo_sanitize_link_options -fsanitize=${VUZO_SANITIZERS})
if(VUZO_SANITIZERS MATCHES "undefined")
    # Undefined behaviour stops the test at once instead of printing and going on.
    list(APPEND vuzo_sanitize_compile_options -fno-sanitize-recover=undefined)
    list(APPEND vuzo_sanitize_link_options -fno-sanitize-recover=undefined)
endif()

function(vuzo_collect_targets directory out)
    get_property(targets DIRECTORY "${directory}" PROPERTY BUILDSYSTEM_TARGETS)
    get_property(children DIRECTORY "${directory}" PROPERTY SUBDIRECTORIES)
    foreach(child IN LISTS children)
        vuzo_collect_targets("${child}" child_targets)
        list(APPEND targets ${child_targets})
    endforeach()
    set(${out} ${targets} PARENT_SCOPE)
endfunction()

vuzo_collect_targets("${PROJECT_SOURCE_DIR}" vuzo_all_targets)
foreach(target IN LISTS vuzo_all_targets)
    get_target_property(type ${target} TYPE)
    if(type MATCHES "^(EXECUTABLE|STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY)$")
        target_compile_options(${target} PRIVATE ${vuzo_sanitize_compile_options})
    endif()
    if(type MATCHES "^(EXECUTABLE|SHARED_LIBRARY|MODULE_LIBRARY)$")
        target_link_options(${target} PRIVATE ${vuzo_sanitize_link_options})
    endif()
endforeach()
message(STATUS "Sanitizers on every target: ${VUZO_SANITIZERS}")
