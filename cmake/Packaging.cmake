# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package: `cpack -G DEB` in the build folder makes kelvaro_<version>_<arch>.deb and
# its debug symbols apart in kelvaro-dbgsym_<version>_<arch>.ddeb. The documents a Debian
# package carries (copyright, changelog, manual page) are installed by any install on Unix.
set(KELVARO_DEFAULT_MAINTAINER "Kelvaro developers <kelvaro@invalid>")
set(KELVARO_MAINTAINER "${KELVARO_DEFAULT_MAINTAINER}" CACHE STRING "Maintainer named in the Debian package")

if(UNIX AND NOT APPLE)
    set(kelvaro_packaging ${CMAKE_CURRENT_SOURCE_DIR}/packaging)
    set(kelvaro_staged ${CMAKE_CURRENT_BINARY_DIR}/packaging)
    file(MAKE_DIRECTORY ${kelvaro_staged})
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
                 ${kelvaro_packaging}/kelvaro.1 ${kelvaro_packaging}/lintian-overrides)

    # The changelog's latest entry is the version being packaged.
    file(STRINGS ${kelvaro_packaging}/changelog.in kelvaro_latest LIMIT_COUNT 1)
    if(NOT kelvaro_latest MATCHES "^kelvaro \\(${PROJECT_VERSION}\\) ")
        message(FATAL_ERROR "packaging/changelog.in begins \"${kelvaro_latest}\": "
                            "give version ${PROJECT_VERSION} an entry of its own")
    endif()
    configure_file(${kelvaro_packaging}/changelog.in ${kelvaro_staged}/changelog @ONLY)

    # Compressed as Debian wants them: the most, and without a time stamp, so that the same
    # sources give the same package.
    find_program(GZIP_EXECUTABLE gzip REQUIRED)
    foreach(document changelog kelvaro.1)
        set(source ${kelvaro_staged}/${document})
        if(NOT EXISTS ${source})
            set(source ${kelvaro_packaging}/${document})
        endif()
        execute_process(COMMAND ${GZIP_EXECUTABLE} -9n -c INPUT_FILE ${source}
                        OUTPUT_FILE ${kelvaro_staged}/${document}.gz COMMAND_ERROR_IS_FATAL ANY)
    endforeach()

    # An override paragraph is shipped only while its tag can fire: the one for the maintainer's
    # address only while that is left at its default.
    file(READ ${kelvaro_packaging}/lintian-overrides kelvaro_overrides)
    string(ASCII 31 kelvaro_semicolon)
    string(REPLACE ";" "${kelvaro_semicolon}" kelvaro_overrides "${kelvaro_overrides}")
    string(REPLACE "\n\n" ";" kelvaro_paragraphs "${kelvaro_overrides}")
    set(kelvaro_overrides "")
    set(kelvaro_overridden OFF)
    foreach(paragraph IN LISTS kelvaro_paragraphs)
        if(paragraph MATCHES "bogus-mail-host" AND NOT KELVARO_MAINTAINER STREQUAL KELVARO_DEFAULT_MAINTAINER)
            continue()
        endif()
        if(paragraph MATCHES "(^|\n)kelvaro: ")
            set(kelvaro_overridden ON)
        endif()
        string(STRIP "${paragraph}" paragraph)
        string(APPEND kelvaro_overrides "${paragraph}\n\n")
    endforeach()
    string(STRIP "${kelvaro_overrides}" kelvaro_overrides)
    string(REPLACE "${kelvaro_semicolon}" ";" kelvaro_overrides "${kelvaro_overrides}")
    file(REMOVE ${kelvaro_staged}/kelvaro)
    if(kelvaro_overridden)
        file(WRITE ${kelvaro_staged}/kelvaro "${kelvaro_overrides}\n")
        install(FILES ${kelvaro_staged}/kelvaro DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides)
    endif()

    install(FILES ${kelvaro_packaging}/copyright ${kelvaro_staged}/changelog.gz
            DESTINATION ${CMAKE_INSTALL_DOCDIR})
    install(FILES ${kelvaro_staged}/kelvaro.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endif()

set(CPACK_PACKAGE_NAME kelvaro)
set(CPACK_PACKAGE_VENDOR "Kelvaro developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Learn combinational logic at gate level")
# One line of the control file per line here, none longer than 80 characters.
set(CPACK_PACKAGE_DESCRIPTION [=[
Kelvaro teaches combinational logic with six circuits drawn at gate level:
the 4-to-2, 8-to-3 and 4-to-2 priority encoders, the 2-to-4 decoder, the 4x1
multiplexer and the 1x4 demultiplexer.

Each circuit has its own window with switches on a supply rail, LEDs, gates,
wires and junction dots, beside its truth table, its Boolean functions and an
explanation; a click on a switch recomputes every output at once. Everything
works from the keyboard, and a screen reader reads each switch, LED and gate
with its state.]=])
string(STRIP "${CPACK_PACKAGE_DESCRIPTION}" CPACK_PACKAGE_DESCRIPTION)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${KELVARO_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt's own translations, which the program loads for the standard buttons and the names of keys.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-translations-l10n")
# The debug symbols go into a package of their own, and the program is stripped of them; so
# the files are not stripped while installing, or there would be nothing to take them from.
set(CPACK_STRIP_FILES OFF)
set(CPACK_DEBIAN_DEBUGINFO_PACKAGE ON)
set(CPACK_POST_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/DebugPackage.cmake)
include(CPack)

# The package through lintian. Only optimised builds are hardened, and the sanitizer build not.
if(UNIX AND NOT APPLE AND CMAKE_BUILD_TYPE MATCHES "^(Release|RelWithDebInfo)$" AND NOT KELVARO_SANITIZE)
    add_test(NAME package_lintian
             COMMAND sh ${CMAKE_CURRENT_SOURCE_DIR}/tests/package_lintian.sh ${CMAKE_BINARY_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
    set_tests_properties(package_lintian PROPERTIES TIMEOUT 300)
endif()

# Every source file names its licence in an SPDX line; `tools/spdx.sh` adds those missing.
option(KELVARO_CHECK_SPDX "Test that every source file carries an SPDX licence identifier" ON)
if(KELVARO_CHECK_SPDX)
    add_test(NAME spdx_headers COMMAND sh ${CMAKE_CURRENT_SOURCE_DIR}/tools/spdx.sh --check)
endif()
