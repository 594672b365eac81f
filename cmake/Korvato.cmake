# How every target of the project is built. A folder is a target: its sources and layouts are found, not listed.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_OPTIMIZE_DEPENDENCIES ON)
set(QT_QML_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}/qml")
set(KORVATO_DEPS_DIR "${PROJECT_SOURCE_DIR}/build/deps")
if(NOT CMAKE_RUNTIME_OUTPUT_DIRECTORY)
    set(CMAKE_RUNTIME_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}/bin")
endif()

add_compile_options(-Wall -Wextra -Wpedantic -Wnon-virtual-dtor -Woverloaded-virtual -Wsuggest-override
                    -Wno-missing-field-initializers)
# Quick. The layers link in order, so any linker does (tools/layers keeps them so).
add_link_options(-fuse-ld=mold)

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env "CCACHE_BASEDIR=${PROJECT_SOURCE_DIR}"
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime "${CCACHE}")
endif()

# One precompiled header serves all targets, so all are compiled with the same options.
add_library(korvato_qt INTERFACE)
target_link_libraries(korvato_qt INTERFACE Qt6::Quick Qt6::Network Boost::headers)
target_include_directories(korvato_qt INTERFACE "${PROJECT_SOURCE_DIR}/src" "${PROJECT_SOURCE_DIR}")

file(CONFIGURE OUTPUT precompiled.cpp CONTENT "")
add_library(korvato_precompiled OBJECT "${PROJECT_BINARY_DIR}/precompiled.cpp")
target_link_libraries(korvato_precompiled PRIVATE korvato_qt)
target_precompile_headers(korvato_precompiled PRIVATE "${CMAKE_CURRENT_LIST_DIR}/Precompiled.h")

function(_korvato_find result)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE "${CMAKE_CURRENT_SOURCE_DIR}" ${ARGN})
    set(${result} ${files} PARENT_SCOPE)
endfunction()

function(_korvato_configure target)
    target_link_libraries(${target} PUBLIC korvato_qt ${ARGN})
    target_precompile_headers(${target} REUSE_FROM korvato_precompiled)
    set_target_properties(${target} PROPERTIES AUTOMOC ON)
    # Moc would not look at a file that the glob has found since it last ran: when the list has changed, its stamp
    # goes, and it runs again.
    get_target_property(sources ${target} SOURCES)
    set(listing "${CMAKE_CURRENT_BINARY_DIR}/${target}_sources.txt")
    set(previous "")
    if(EXISTS "${listing}")
        file(READ "${listing}" previous)
    endif()
    if(NOT previous STREQUAL "${sources}")
        file(WRITE "${listing}" "${sources}")
        file(REMOVE "${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/timestamp")
    endif()
endfunction()

# korvato_add_library(<target> [URI <module> [IMPORTS <module>...] [RESOURCES <file>...]] [LINK <library>...]
#                     [EXCLUDE <regex>])
#
# A static library of all sources below the current folder, main.cpp aside. With URI it is also a QML module that
# holds the folder's layouts and QML_ELEMENT classes; a layout then has the address qrc:/qt/qml/<module>/<path>.
# LINK names only libraries that lie below it. <target>_layer is the library with its QML plugin and the layers of the
# project's libraries that it links: what a program or a test of that library links.
function(korvato_add_library target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "URI;EXCLUDE" "IMPORTS;LINK;RESOURCES")
    add_library(${target}_layer INTERFACE)
    target_link_libraries(${target}_layer INTERFACE ${target})
    foreach(library IN LISTS arg_LINK)
        if(TARGET ${library}_layer)
            target_link_libraries(${target}_layer INTERFACE ${library}_layer)
        endif()
    endforeach()
    _korvato_find(files *.h *.cpp *.qml)
    list(FILTER files EXCLUDE REGEX "(^|/)main\\.cpp$")
    if(arg_EXCLUDE)
        list(FILTER files EXCLUDE REGEX "${arg_EXCLUDE}")
    endif()
    set(sources ${files})
    list(FILTER sources EXCLUDE REGEX "\\.qml$")
    list(FILTER files INCLUDE REGEX "\\.qml$")

    qt_add_library(${target} STATIC ${sources})
    _korvato_configure(${target} ${arg_LINK})
    if(NOT arg_URI)
        return()
    endif()

    # The generated type registration includes each header by its bare name.
    list(TRANSFORM sources REPLACE "[^/]+$" "." OUTPUT_VARIABLE folders)
    list(REMOVE_DUPLICATES folders)
    target_include_directories(${target} PRIVATE ${folders})

    qt_add_qml_module(${target} URI ${arg_URI} VERSION 1.0 RESOURCE_PREFIX /qt/qml NO_CACHEGEN
        QML_FILES ${files} RESOURCES ${arg_RESOURCES} DEPENDENCIES QtQuick ${arg_IMPORTS})
    target_link_libraries(${target}plugin PRIVATE korvato_qt)
    target_link_libraries(${target}_layer INTERFACE ${target}plugin)
    target_precompile_headers(${target}plugin REUSE_FROM korvato_precompiled)
endfunction()

# korvato_add_executable(<target> SOURCES <file or pattern>... [LINK <library>...])
function(korvato_add_executable target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;LINK")
    set(sources "")
    foreach(source IN LISTS arg_SOURCES)
        if(source MATCHES "\\*")
            _korvato_find(source "${source}")
        endif()
        list(APPEND sources ${source})
    endforeach()
    add_executable(${target} ${sources})
    _korvato_configure(${target} ${arg_LINK})
    # Compiled like the libraries, or the precompiled header would not fit.
    target_compile_options(${target} PRIVATE -fPIC)
endfunction()
