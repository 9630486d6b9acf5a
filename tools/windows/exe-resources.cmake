# SPDX-License-Identifier: GPL-3.0-or-later
# The built kelvaro.exe carries its icon, its manifest and a version resource of the project's
# version, as Explorer, the Start menu and the installer's entry show them.
#   cmake -DWINDRES= -DEXE= -DVERSION=<major.minor> -P exe-resources.cmake
execute_process(COMMAND ${WINDRES} -i ${EXE} -O rc OUTPUT_VARIABLE rc RESULT_VARIABLE failed)
if(failed)
    message(FATAL_ERROR "windres cannot read the resources of ${EXE}")
endif()
string(REPLACE "." ", " commas "${VERSION}")
foreach(expected
        "\"MAINICON\" 14 /\\* RT_GROUP_ICON \\*/"
        "1 24 /\\* RT_MANIFEST \\*/"
        "1 VERSIONINFO\n FILEVERSION ${commas}, 0, 0"
        "VALUE \"ProductVersion\", \"${VERSION}\""
        "VALUE \"OriginalFilename\", \"kelvaro.exe\"")
    if(NOT rc MATCHES "${expected}")
        message(FATAL_ERROR "${EXE} lacks ${expected}")
    endif()
endforeach()
