# SPDX-License-Identifier: GPL-3.0-or-later
# One warning set for every target built here. -Wshadow and -Wconversion catch the faults this
# code is prone to (a qsizetype cut to int, a lambda's name hiding an outer one); -Wpedantic keeps
# it standard C++. Signed to unsigned is left out, as GCC leaves it out of -Wconversion: index
# casts between qsizetype and size_t would drown the rest, and both compilers then agree.
# KELVARO_WERROR turns every warning into an error; `make test` builds with it.
option(KELVARO_WERROR "Treat compiler warnings as errors" OFF)

set(KELVARO_WARNINGS -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wno-sign-conversion)

function(kelvaro_warnings target)
    if(NOT CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
        return()
    endif()
    target_compile_options(${target} PRIVATE ${KELVARO_WARNINGS})
    if(KELVARO_WERROR)
        target_compile_options(${target} PRIVATE -Werror)
    endif()
endfunction()
