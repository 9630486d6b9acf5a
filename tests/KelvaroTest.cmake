# SPDX-License-Identifier: GPL-3.0-or-later
# One function adds a test: a Qt Test case in one file, linked to the library.
# Tests run offscreen unless their file name ends in _display, which runs on a real X display.
# The offscreen screen is as large as the display's (1600 x 1000), so every window fits on it
# at its designed size; a test that needs another screen sets its own before QApplication.
# Every test reads the program in English, whatever the developer's locale: the language the
# texts they expect are written in (a test of another language sets its own).
set(KELVARO_TEST_ENGLISH "LC_ALL=C.UTF-8" "LANGUAGE=")
# Shared test code (fixtures, the schematic checker, dialog helpers) lives in tests/support.
file(GLOB KELVARO_TEST_SUPPORT CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tests/support/*.cpp
                                                 ${CMAKE_CURRENT_SOURCE_DIR}/tests/support/*.h)
if(KELVARO_TEST_SUPPORT)
    add_library(kelvaro_testsupport STATIC ${KELVARO_TEST_SUPPORT})
    target_link_libraries(kelvaro_testsupport PUBLIC kelvaro_core Qt6::Test PkgConfig::LIBJPEG)
    target_include_directories(kelvaro_testsupport PUBLIC ${CMAKE_CURRENT_SOURCE_DIR}/tests)
    kelvaro_warnings(kelvaro_testsupport)
endif()

# Tests that reach into Qt's own internals: the two that turn the platform's accessibility on to
# hear what screen readers are told. Only they link Qt's private GUI module, and they are built
# only where its headers are installed (qt6-base-private-dev).
set(KELVARO_QT_PRIVATE_TESTS test_readout test_reader)
find_path(KELVARO_QT_GUI_PRIVATE_HEADERS qpa/qplatformintegration.h
          PATHS ${Qt6Gui_PRIVATE_INCLUDE_DIRS} NO_DEFAULT_PATH)

function(kelvaro_add_test source)
    get_filename_component(name ${source} NAME_WE)
    set(needs_private OFF)
    if(name IN_LIST KELVARO_QT_PRIVATE_TESTS)
        if(NOT TARGET Qt6::GuiPrivate OR NOT KELVARO_QT_GUI_PRIVATE_HEADERS)
            message(STATUS "${name} left out: Qt's private GUI headers are not installed")
            return()
        endif()
        set(needs_private ON)
    endif()
    add_executable(${name} ${source})
    kelvaro_warnings(${name})
    target_link_libraries(${name} PRIVATE kelvaro_core Qt6::Test)
    if(TARGET kelvaro_testsupport)
        target_link_libraries(${name} PRIVATE kelvaro_testsupport)
        # The dialog guard of tests/support/dialogs.cpp runs in every test, used or not.
        target_link_options(${name} PRIVATE "LINKER:--undefined=kelvaroDialogGuard")
    endif()
    target_include_directories(${name} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/tests)
    if(needs_private)
        target_link_libraries(${name} PRIVATE Qt6::GuiPrivate)
    endif()
    add_test(NAME ${name} COMMAND ${name} WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR})
    if(name MATCHES "_display$")
        # Tests on the display read the screen back: one at a time, so no other window covers theirs.
        set_tests_properties(${name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=xcb;${KELVARO_TEST_ENGLISH}" LABELS display
                             RESOURCE_LOCK display)
    else()
        set_tests_properties(${name} PROPERTIES ENVIRONMENT
            "QT_QPA_PLATFORM=offscreen:configfile=${CMAKE_CURRENT_SOURCE_DIR}/tests/screens/large.json;${KELVARO_TEST_ENGLISH}")
    endif()
    set_tests_properties(${name} PROPERTIES TIMEOUT 300)
endfunction()
