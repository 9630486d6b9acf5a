# SPDX-License-Identifier: GPL-3.0-or-later
# The program as real clients meet it. A screen reader's view through AT-SPI: the built program
# in a D-Bus session of its own with the accessibility bus and registry, read by pyatspi under
# Debian's own Python. It needs the X display and listens to the whole accessibility bus, so it
# runs alone.
add_test(NAME atspi_reader
         COMMAND sh ${CMAKE_CURRENT_SOURCE_DIR}/tests/atspi/session.sh
                 /usr/bin/python3 ${CMAKE_CURRENT_SOURCE_DIR}/tests/atspi/reader.py
                 $<TARGET_FILE:kelvaro> ${CMAKE_CURRENT_SOURCE_DIR})
set_tests_properties(atspi_reader PROPERTIES ENVIRONMENT "${KELVARO_TEST_ENGLISH}" LABELS display RUN_SERIAL ON
                     TIMEOUT 240)
# The same reader hears the program in German, started under a German locale.
add_test(NAME atspi_language
         COMMAND sh ${CMAKE_CURRENT_SOURCE_DIR}/tests/atspi/session.sh
                 /usr/bin/python3 ${CMAKE_CURRENT_SOURCE_DIR}/tests/atspi/language.py
                 $<TARGET_FILE:kelvaro> ${CMAKE_CURRENT_SOURCE_DIR})
set_tests_properties(atspi_language PROPERTIES LABELS display RUN_SERIAL ON TIMEOUT 120)

# The stepped propagation as the same reader meets it: the timing diagram read as a table, each
# step heard, with real keys.
add_test(NAME atspi_propagation
         COMMAND sh ${CMAKE_CURRENT_SOURCE_DIR}/tests/atspi/session.sh
                 /usr/bin/python3 ${CMAKE_CURRENT_SOURCE_DIR}/tests/atspi/propagation.py
                 $<TARGET_FILE:kelvaro> ${CMAKE_CURRENT_SOURCE_DIR})
set_tests_properties(atspi_propagation PROPERTIES ENVIRONMENT "${KELVARO_TEST_ENGLISH}" LABELS display RUN_SERIAL ON
                     TIMEOUT 120)

# What Orca really speaks as the program is walked with real keys: a speech-dispatcher with a
# silent voice, a window manager and Orca of the test's own, in the same kind of session. Orca
# runs once per user and listens to the whole display, so this runs alone too.
add_test(NAME orca_speech
         COMMAND sh ${CMAKE_CURRENT_SOURCE_DIR}/tests/atspi/session.sh
                 /usr/bin/python3 ${CMAKE_CURRENT_SOURCE_DIR}/tests/atspi/orca.py
                 $<TARGET_FILE:kelvaro> ${CMAKE_CURRENT_SOURCE_DIR})
set_tests_properties(orca_speech PROPERTIES ENVIRONMENT "${KELVARO_TEST_ENGLISH}" LABELS display RUN_SERIAL ON
                     RESOURCE_LOCK display TIMEOUT 120)
