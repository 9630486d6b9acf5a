# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the benchmark in its quick mode and checks that it printed every row with a figure and a
# verdict: start-up and memory on both platforms, "Show" (also clicked at once, with the signal
# items on, and with levels and the trace on), both click rows (also with the items on, with
# levels and the trace on, and while an exercise runs)
# and the count of widgets for every circuit window the program has. How fast anything was
# is not checked.
if(XVFB_RUN)
    set(run ${XVFB_RUN} -a -s "-screen 0 1600x1000x24")
endif()

execute_process(COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen ${BENCH} --list
    RESULT_VARIABLE status OUTPUT_VARIABLE windows ERROR_VARIABLE errors)
if(NOT status EQUAL 0 OR windows STREQUAL "")
    message(FATAL_ERROR "The benchmark could not list the circuit windows (${status}):\n${errors}")
endif()
string(STRIP "${windows}" windows)
string(REPLACE "\n" ";" windows "${windows}")

execute_process(COMMAND ${run} ${BENCH} --quick
    RESULT_VARIABLE status OUTPUT_VARIABLE table ERROR_VARIABLE errors)
message("${table}")
if(NOT status EQUAL 0)
    message(FATAL_ERROR "The benchmark failed (${status}):\n${errors}")
endif()

set(number "[0-9]+(\\.[0-9]+)?")
set(verdict "\\| (met|NOT met) \\|")
set(expected "")
foreach(where Xvfb offscreen)
    list(APPEND expected
        "\\| Start-up to first frame, median of 3 \\| ${where} \\| ${number} ms \\| ${number} ms \\| ${number}× \\| [^|]+ ${verdict}"
        "\\| Peak resident memory[^|]* \\| ${where} \\| ${number} MiB \\| ${number} MiB \\| ${number}× \\| [^|]+ ${verdict}")
    foreach(window ${windows})
        list(APPEND expected
            "\\| \"Show\" to first frame[^|]* \\| ${window}, ${where} \\| ${number} ms \\(${number} ms\\) \\|[^\n]* ${verdict}"
            "\\| Click to repainted, median of 100 on [1-9][0-9]* targets \\| ${window}, ${where} \\| ${number} ms \\|[^\n]* ${verdict}"
            "\\| Click to repainted, 99th percentile of 100 \\| ${window}, ${where} \\| ${number} ms \\|[^\n]* ${verdict}"
            "\\| \"Show\" to first frame, clicked at once after start-up \\| ${window}, ${where} \\| ${number} ms \\|[^\n]* ${verdict}"
            "\\| QWidgets in the window \\| ${window}, ${where} \\| [0-9]+ \\|[^\n]* ${verdict}"
            "\\| \"Show\" to first frame \\(first showing; median of later ones\\), signal levels and present row on \\| ${window}, ${where} \\| ${number} ms \\(${number} ms\\) \\|[^\n]* ${verdict}"
            "\\| Click to repainted, median of 100 on [1-9][0-9]* targets, signal levels and present row on \\| ${window}, ${where} \\| ${number} ms \\|[^\n]* ${verdict}"
            "\\| Click to repainted, 99th percentile of 100, signal levels and present row on \\| ${window}, ${where} \\| ${number} ms \\|[^\n]* ${verdict}"
            "\\| \"Show\" to first frame \\(first showing; median of later ones\\), signal levels and trace on \\| ${window}, ${where} \\| ${number} ms \\(${number} ms\\) \\|[^\n]* ${verdict}"
            "\\| Click to repainted, median of 100 on [1-9][0-9]* targets, signal levels and trace on \\| ${window}, ${where} \\| ${number} ms \\|[^\n]* ${verdict}"
            "\\| Click to repainted, 99th percentile of 100, signal levels and trace on \\| ${window}, ${where} \\| ${number} ms \\|[^\n]* ${verdict}")
        foreach(with "predicting the outputs" "a fault shown with signal levels on")
            list(APPEND expected
                "\\| Click to repainted, median of 100 on [1-9][0-9]* targets, ${with} \\| ${window}, ${where} \\| ${number} ms \\|[^\n]* ${verdict}"
                "\\| Click to repainted, 99th percentile of 100, ${with} \\| ${window}, ${where} \\| ${number} ms \\|[^\n]* ${verdict}")
        endforeach()
    endforeach()
endforeach()

set(missing "")
foreach(row ${expected})
    if(NOT table MATCHES "${row}")
        string(APPEND missing "  ${row}\n")
    endif()
endforeach()
if(missing)
    message(FATAL_ERROR "Rows missing from the benchmark's table:\n${missing}")
endif()
list(LENGTH expected count)
message("All ${count} rows printed.")
