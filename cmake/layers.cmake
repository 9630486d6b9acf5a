# SPDX-License-Identifier: GPL-3.0-or-later
# The program's four layers, each a library that links only the layers below it:
# platform <- common (the kit) <- circuits <- app. A layer's headers refuse to compile unless
# KELVARO_LAYER_<LAYER> is defined (see <layer>/layer.h), and only the layer and the targets that
# link it get that definition, so an include against the direction fails the build.
function(kelvaro_layer target folder definition)
    file(GLOB sources CONFIGURE_DEPENDS ${folder}/*.cpp ${folder}/*.h ${folder}/*.qrc)
    list(FILTER sources EXCLUDE REGEX "app/main\\.cpp$")
    add_library(${target} STATIC ${sources})
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
    target_compile_definitions(${target} PUBLIC ${definition})
    kelvaro_warnings(${target})
    target_link_libraries(${target} PUBLIC ${ARGN})
endfunction()

kelvaro_layer(kelvaro_platform platform KELVARO_LAYER_PLATFORM Qt6::Widgets Qt6::Svg)
# The kit gives drawings out as SVG, PDF and print.
kelvaro_layer(kelvaro_common common KELVARO_LAYER_COMMON kelvaro_platform Qt6::PrintSupport)
kelvaro_layer(kelvaro_circuits circuits KELVARO_LAYER_CIRCUITS kelvaro_common)
# The application layer keeps the name the tests, the tools and the benchmark link.
kelvaro_layer(kelvaro_core app KELVARO_LAYER_APP kelvaro_circuits)
# The program's translations, made from the texts of all four layers and carried in the
# application layer's resources under :/i18n, so the program and every test can switch language.
# The .ts files keep no source locations: they change only when a text does.
find_package(Qt6 6.4 REQUIRED COMPONENTS LinguistTools)
set(KELVARO_LANGUAGES de fr es pt_BR)
set(KELVARO_TS_FILES)
foreach(language ${KELVARO_LANGUAGES})
    list(APPEND KELVARO_TS_FILES ${PROJECT_SOURCE_DIR}/i18n/kelvaro_${language}.ts)
endforeach()
file(GLOB KELVARO_TRANSLATED_SOURCES CONFIGURE_DEPENDS
     ${PROJECT_SOURCE_DIR}/platform/*.cpp ${PROJECT_SOURCE_DIR}/platform/*.h
     ${PROJECT_SOURCE_DIR}/common/*.cpp ${PROJECT_SOURCE_DIR}/common/*.h
     ${PROJECT_SOURCE_DIR}/circuits/*.cpp ${PROJECT_SOURCE_DIR}/circuits/*.h
     ${PROJECT_SOURCE_DIR}/app/*.cpp ${PROJECT_SOURCE_DIR}/app/*.h)
set(KELVARO_LUPDATE_OPTIONS -locations none -no-obsolete -silent)
qt_add_translations(kelvaro_core TS_FILES ${KELVARO_TS_FILES} SOURCES ${KELVARO_TRANSLATED_SOURCES}
                    LUPDATE_OPTIONS ${KELVARO_LUPDATE_OPTIONS})
# The installed program finds its data from its own folder, not from the configured prefix.
file(RELATIVE_PATH KELVARO_DATADIR_FROM_BIN ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_DATADIR}/kelvaro)
target_compile_definitions(kelvaro_core PUBLIC
    KELVARO_DATADIR_FROM_BIN="${KELVARO_DATADIR_FROM_BIN}"
    KELVARO_VERSION="${PROJECT_VERSION}")

# The same include of the kit, compiled once from a target that links only the platform layer
# (which must fail) and once from one that links the kit (which must build): the failure is the
# layering's, not a broken file's. Neither is part of the ordinary build.
enable_testing()
add_library(kelvaro_wrong_way_include OBJECT EXCLUDE_FROM_ALL tests/layers/include_kit.cpp)
target_link_libraries(kelvaro_wrong_way_include PRIVATE kelvaro_platform)
add_library(kelvaro_right_way_include OBJECT EXCLUDE_FROM_ALL tests/layers/include_kit.cpp)
target_link_libraries(kelvaro_right_way_include PRIVATE kelvaro_common)
kelvaro_warnings(kelvaro_wrong_way_include)
kelvaro_warnings(kelvaro_right_way_include)
foreach(way wrong right)
    add_test(NAME layers_${way}_way_include
             COMMAND ${CMAKE_COMMAND} --build ${CMAKE_BINARY_DIR} --target kelvaro_${way}_way_include)
    # Both build in this tree: one at a time.
    set_tests_properties(layers_${way}_way_include PROPERTIES RESOURCE_LOCK layer_build TIMEOUT 300)
endforeach()
set_tests_properties(layers_wrong_way_include PROPERTIES WILL_FAIL ON)
