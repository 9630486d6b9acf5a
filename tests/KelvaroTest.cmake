# One function adds a test: a Qt Test case in one file, linked to the library.
# Tests run offscreen unless their file name ends in _display, which runs on a real X display.
# The offscreen screen is as large as the display's (1600 x 1000), so every window fits on it
# at its designed size; a test that needs another screen sets its own before QApplication.
# Shared test code (fixtures, the schematic checker, dialog helpers) lives in tests/support.
file(GLOB KELVARO_TEST_SUPPORT CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tests/support/*.cpp
                                                 ${CMAKE_CURRENT_SOURCE_DIR}/tests/support/*.h)
if(KELVARO_TEST_SUPPORT)
    add_library(kelvaro_testsupport STATIC ${KELVARO_TEST_SUPPORT})
    target_link_libraries(kelvaro_testsupport PUBLIC kelvaro_core Qt6::Test PkgConfig::LIBJPEG)
    target_include_directories(kelvaro_testsupport PUBLIC ${CMAKE_CURRENT_SOURCE_DIR}/tests)
endif()

function(kelvaro_add_test source)
    get_filename_component(name ${source} NAME_WE)
    add_executable(${name} ${source})
    target_link_libraries(${name} PRIVATE kelvaro_core Qt6::Test)
    if(TARGET kelvaro_testsupport)
        target_link_libraries(${name} PRIVATE kelvaro_testsupport)
    endif()
    target_include_directories(${name} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/tests)
    # A test that listens to what screen readers are told turns the platform's accessibility on,
    # which only Qt's platform interface can do.
    if(TARGET Qt6::GuiPrivate)
        target_link_libraries(${name} PRIVATE Qt6::GuiPrivate)
    endif()
    add_test(NAME ${name} COMMAND ${name} WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR})
    if(name MATCHES "_display$")
        # Tests on the display read the screen back: one at a time, so no other window covers theirs.
        set_tests_properties(${name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=xcb" LABELS display RESOURCE_LOCK display)
    else()
        set_tests_properties(${name} PROPERTIES ENVIRONMENT
            "QT_QPA_PLATFORM=offscreen:configfile=${CMAKE_CURRENT_SOURCE_DIR}/tests/screens/large.json")
    endif()
    set_tests_properties(${name} PROPERTIES TIMEOUT 300)
endfunction()
