# SPDX-License-Identifier: GPL-3.0-or-later
# Run by cpack once the packages are made: mends the -dbgsym package CPack writes. Its md5sums
# name the files by their absolute paths in the staging folder, so dpkg could verify none of
# them; and it has no documentation, where Debian's own debug packages have their folder in
# usr/share/doc as a link to the program's, whose copyright and changelog cover them.
foreach(package IN LISTS CPACK_PACKAGE_FILES)
    if(NOT package MATCHES "-dbgsym_[^/]*\\.ddeb$")
        continue()
    endif()
    set(tree ${CPACK_TOPLEVEL_DIRECTORY}/dbgsym-mended)
    file(REMOVE_RECURSE ${tree})
    execute_process(COMMAND dpkg-deb -R ${package} ${tree} COMMAND_ERROR_IS_FATAL ANY)

    file(STRINGS ${tree}/DEBIAN/md5sums sums)
    set(mended "")
    foreach(line IN LISTS sums)
        string(REGEX REPLACE "^([0-9a-f]+  ).*-dbgsym/(usr/.*)$" "\\1\\2" line "${line}")
        string(APPEND mended "${line}\n")
    endforeach()
    file(WRITE ${tree}/DEBIAN/md5sums "${mended}")

    file(MAKE_DIRECTORY ${tree}/usr/share/doc)
    file(CREATE_LINK ${CPACK_PACKAGE_NAME} ${tree}/usr/share/doc/${CPACK_PACKAGE_NAME}-dbgsym SYMBOLIC)

    execute_process(COMMAND dpkg-deb --root-owner-group -b ${tree} ${package}
                    OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
    file(REMOVE_RECURSE ${tree})
endforeach()
