# SPDX-License-Identifier: GPL-3.0-or-later
# Optimised builds are hardened as Debian builds its own packages: checked buffer functions,
# stack canaries, and a global offset table made read-only before the program starts.
# Included before any target is made, so that every target gets the same flags. The sanitizer
# build is left as it is: the checked functions would hide accesses from AddressSanitizer.
if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang" AND UNIX AND NOT APPLE AND NOT KELVARO_SANITIZE)
    set(kelvaro_optimised "$<CONFIG:Release,RelWithDebInfo>")
    # Undefined first: some compilers define their own level, and a redefinition would warn.
    add_compile_options(
        "$<${kelvaro_optimised}:-U_FORTIFY_SOURCE;-D_FORTIFY_SOURCE=2;-fstack-protector-strong>")
    add_link_options("$<${kelvaro_optimised}:-Wl,-z,relro;-Wl,-z,now>")
    unset(kelvaro_optimised)
endif()
