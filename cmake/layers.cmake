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
