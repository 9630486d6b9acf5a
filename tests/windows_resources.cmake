# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows resources compile with the MinGW resource compiler, and what it makes holds the
# six-image MAINICON and the per-monitor DPI-aware manifest.
#   cmake -DSOURCE=<repository> -DOUT=<scratch folder> -P windows_resources.cmake
find_program(WINDRES x86_64-w64-mingw32-windres)
if(NOT WINDRES)
    message(FATAL_ERROR "x86_64-w64-mingw32-windres not found (Debian package binutils-mingw-w64-x86-64)")
endif()
# The host's C preprocessor serves, as the script uses nothing but its own directives.
execute_process(COMMAND ${WINDRES} --preprocessor=cpp -i kelvaro.rc -O coff -o ${OUT}/kelvaro.res.o
                WORKING_DIRECTORY ${SOURCE}/app RESULT_VARIABLE failed)
if(failed)
    message(FATAL_ERROR "windres could not compile app/kelvaro.rc")
endif()
execute_process(COMMAND ${WINDRES} -i ${OUT}/kelvaro.res.o -O rc
                OUTPUT_VARIABLE rc RESULT_VARIABLE failed)
if(failed)
    message(FATAL_ERROR "windres could not read back what it compiled")
endif()
foreach(expected
        "\"MAINICON\" 14 /\\* RT_GROUP_ICON \\*/\nBEGIN\n +0, 1, 6,"
        "1 24 /\\* RT_MANIFEST \\*/"
        "<dpiAware xmlns=\"\"http://schemas.microsoft.com/SMI/2005/WindowsSettings\"\">true/pm</dpiAware>"
        "<dpiAwareness xmlns=\"\"http://schemas.microsoft.com/SMI/2016/WindowsSettings\"\">PerMonitorV2</dpiAwareness>")
    if(NOT rc MATCHES "${expected}")
        message(FATAL_ERROR "the compiled resources lack ${expected}")
    endif()
endforeach()
