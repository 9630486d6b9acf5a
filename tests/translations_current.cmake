# SPDX-License-Identifier: GPL-3.0-or-later
# The translations are current with the code and complete: lupdate, run over the sources as the
# build runs it, would change none of the .ts files, and none holds an unfinished message.
#   cmake -DLUPDATE=<lupdate> -DPROJECT_IN=<.lupdate/..._project.cmake> -DGENERATOR=<GenerateLUpdateProject.cmake>
#         -DOUT=<scratch folder> "-DTS_FILES=<ts;...>" "-DOPTIONS=<lupdate options>" -P translations_current.cmake
file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT})
execute_process(COMMAND ${CMAKE_COMMAND} -DIN_FILE=${PROJECT_IN} -DOUT_FILE=${OUT}/project.json -P ${GENERATOR}
                RESULT_VARIABLE failed)
if(failed)
    message(FATAL_ERROR "the lupdate project could not be made from ${PROJECT_IN}")
endif()
set(copies)
foreach(ts ${TS_FILES})
    get_filename_component(name ${ts} NAME)
    configure_file(${ts} ${OUT}/${name} COPYONLY)
    list(APPEND copies ${OUT}/${name})
endforeach()
execute_process(COMMAND ${LUPDATE} -project ${OUT}/project.json -ts ${copies} ${OPTIONS}
                RESULT_VARIABLE failed ERROR_VARIABLE errors)
if(failed)
    message(FATAL_ERROR "lupdate failed: ${errors}")
endif()
set(problems "")
foreach(ts ${TS_FILES})
    get_filename_component(name ${ts} NAME)
    file(READ ${ts} committed)
    file(READ ${OUT}/${name} updated)
    if(NOT committed STREQUAL updated)
        string(APPEND problems "\n  ${name} is not current with the code: lupdate would change it")
    endif()
    string(REGEX MATCHALL "type=\"(unfinished|vanished|obsolete)\"" open "${updated}")
    list(LENGTH open count)
    if(count GREATER 0)
        string(APPEND problems "\n  ${name} has ${count} unfinished or obsolete messages")
    endif()
endforeach()
if(problems)
    message(FATAL_ERROR "The translations need work:${problems}\n"
            "Run `cmake --build build --target update_translations`, then translate what is unfinished.")
endif()
