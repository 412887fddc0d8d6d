# Builds every target with the sanitizers named in VUZO_SANITIZERS, e.g.
#   cmake -B build-asan -DVUZO_SANITIZERS=address,undefined
# Included before the first subdirectory, so that every target made after it takes the flags.

if(NOT VUZO_SANITIZERS)
    return()
endif()

if(NOT CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
    message(FATAL_ERROR "VUZO_SANITIZERS needs GCC or Clang, not ${CMAKE_CXX_COMPILER_ID}")
endif()

add_compile_options(-fsanitize=${VUZO_SANITIZERS} -fno-omit-frame-pointer -g)
add_link_options(-fsanitize=${VUZO_SANITIZERS})
if(VUZO_SANITIZERS MATCHES "undefined")
    # Undefined behaviour stops the test at once instead of printing and going on.
    add_compile_options(-fno-sanitize-recover=undefined)
    add_link_options(-fno-sanitize-recover=undefined)
endif()
message(STATUS "Sanitizers on every target: ${VUZO_SANITIZERS}")
