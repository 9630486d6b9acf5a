# SPDX-License-Identifier: GPL-3.0-or-later
# Kelvaro for Windows, cross-built here with mingw-w64 (`make windows`): the version resource, the
# program's own tests, which run under Wine through CMAKE_CROSSCOMPILING_EMULATOR
# (`make windows-test`), and the folder, zip and installer that are shipped (target windows_dist).
# The checks of the source tree, the Debian package and the Linux desktop stay with the Linux build.
configure_file(${CMAKE_CURRENT_SOURCE_DIR}/app/version.rc.in ${CMAKE_CURRENT_BINARY_DIR}/version.rc @ONLY)
target_sources(kelvaro PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/version.rc)
# The runtime of the compiler is shipped beside the program; the C++ runtime's own static copy
# would not share its exceptions with Qt's DLLs.
get_filename_component(KELVARO_MINGW_GCC_DIR ${CMAKE_CXX_COMPILER} DIRECTORY)
execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libstdc++-6.dll
                OUTPUT_VARIABLE KELVARO_LIBSTDCXX_DLL OUTPUT_STRIP_TRAILING_WHITESPACE)
get_filename_component(KELVARO_MINGW_RUNTIME_DIR ${KELVARO_LIBSTDCXX_DLL} DIRECTORY)
set(KELVARO_WINPTHREAD_DIR /usr/x86_64-w64-mingw32/lib)

enable_testing()
include(tests/KelvaroTest.cmake)
file(GLOB KELVARO_TESTS CONFIGURE_DEPENDS tests/test_*.cpp)
# The tests that read a saved PDF back through QtPdf, which is not built for Windows (it comes
# with QtWebEngine), are the Linux build's alone: any test file that includes it.
foreach(test_source ${KELVARO_TESTS})
    file(STRINGS ${test_source} pdf_include REGEX "#include <QPdf")
    if(pdf_include)
        list(REMOVE_ITEM KELVARO_TESTS ${test_source})
    endif()
endforeach()
foreach(test_source ${KELVARO_TESTS})
    kelvaro_add_test(${test_source})
    get_filename_component(test ${test_source} NAME_WE)
    # The tests on the display use Wine's own, which draws on the X display.
    if(test MATCHES "_display$")
        set_tests_properties(${test} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=windows;${KELVARO_TEST_ENGLISH}")
    endif()
endforeach()

# The shipped folder, its zip and its installer, in dist/ of the source tree.
find_program(KELVARO_MAKENSIS makensis REQUIRED)
add_custom_target(windows_dist
    COMMAND ${CMAKE_COMMAND} -DEXE=$<TARGET_FILE:kelvaro> -DQT=${KELVARO_WINDOWS_PREFIX}/qt
            -DRUNTIME=${KELVARO_MINGW_RUNTIME_DIR} -DWINPTHREAD=${KELVARO_WINPTHREAD_DIR}
            -DSOURCE=${CMAKE_CURRENT_SOURCE_DIR} -DOUT=${CMAKE_CURRENT_SOURCE_DIR}/dist -DVERSION=${PROJECT_VERSION}
            -DOBJDUMP=${KELVARO_MINGW}-objdump -DSTRIP=${KELVARO_MINGW}-strip -DMAKENSIS=${KELVARO_MAKENSIS}
            -P ${CMAKE_CURRENT_SOURCE_DIR}/tools/windows/deploy.cmake
    DEPENDS kelvaro VERBATIM)
target_link_libraries(kelvaro_testsupport PUBLIC psapi)

# The tests load the plugins the program ships, and the offscreen platform, beside them: not
# every plugin of the Qt they were built with (a style the program does not ship would change
# the menu bar's height).
foreach(plugin platforms/qwindows.dll platforms/qoffscreen.dll imageformats/qjpeg.dll)
    get_filename_component(dir ${plugin} DIRECTORY)
    file(COPY ${KELVARO_WINDOWS_PREFIX}/qt/plugins/${plugin} DESTINATION ${CMAKE_CURRENT_BINARY_DIR}/plugins/${dir})
endforeach()
# Qt's own translations are those of the same Qt on the host, as the shipped ones are.
file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/qt.conf "[Paths]\nPrefix = ${KELVARO_WINDOWS_PREFIX}/qt\nPlugins = ${CMAKE_CURRENT_BINARY_DIR}/plugins\nTranslations = /usr/share/qt6/translations\n")

# What dist/ holds, started under Wine: the unpacked zip, and the installer for the user and
# for the machine, each in a Wine prefix of its own. It looks for the selector's window on the
# display, so it runs alone.
add_test(NAME windows_dist COMMAND sh ${CMAKE_CURRENT_SOURCE_DIR}/tools/windows/dist-test.sh
                                   ${CMAKE_CURRENT_SOURCE_DIR}/dist ${CMAKE_CURRENT_BINARY_DIR}/dist-test)
set_tests_properties(windows_dist PROPERTIES LABELS display RUN_SERIAL ON TIMEOUT 300)

add_test(NAME windows_exe_resources COMMAND ${CMAKE_COMMAND} -DWINDRES=${CMAKE_RC_COMPILER} -DEXE=$<TARGET_FILE:kelvaro>
                                            -DVERSION=${PROJECT_VERSION} -P ${CMAKE_CURRENT_SOURCE_DIR}/tools/windows/exe-resources.cmake)
