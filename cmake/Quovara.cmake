# Compiler settings and the few functions that the folders' lists are written with.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_AUTOMOC ON)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(QT_QML_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/qml)

option(QUOVARA_WERROR "Treat compiler warnings as errors" OFF)
add_compile_options(-Wall -Wextra -Wno-missing-field-initializers $<$<BOOL:${QUOVARA_WERROR}>:-Werror>)
include_directories(${PROJECT_SOURCE_DIR}/src)

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

# Paths are hashed relative to the checkout, so that several checkouts share one cache.
find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_INODECACHE=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

# The programs look for their content beside themselves.
file(MAKE_DIRECTORY ${CMAKE_RUNTIME_OUTPUT_DIRECTORY})
file(CREATE_LINK ${PROJECT_SOURCE_DIR}/content ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/content SYMBOLIC)

# quovara_precompile(<target> [<header>...]): precompiles the usual standard and Qt Core headers, and those given.
function(quovara_precompile target)
    target_precompile_headers(${target} PRIVATE
        <algorithm> <chrono> <functional> <map> <memory> <optional> <ranges> <unordered_map> <vector>
        <QCoreApplication> <QDateTime> <QDebug> <QDir> <QHash> <QJsonArray> <QJsonDocument> <QJsonObject> <QObject>
        <QPointer> <QProperty> <QUrl> <QVariant> ${ARGN})
endfunction()

# quovara_sources(<file>...): adds C++ files, layouts and other resources to the QML module being collected.
function(quovara_sources)
    list(TRANSFORM ARGN PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/)
    set_property(GLOBAL APPEND PROPERTY QUOVARA_SOURCES ${ARGN})
    set_property(GLOBAL APPEND PROPERTY QUOVARA_LISTS ${CMAKE_CURRENT_LIST_FILE})
endfunction()

# quovara_module(<target> <uri> [<qt_add_qml_module argument>...]): makes a library of what has been collected.
function(quovara_module target uri)
    get_property(files GLOBAL PROPERTY QUOVARA_SOURCES)
    set_property(GLOBAL PROPERTY QUOVARA_SOURCES "")
    foreach(file IN LISTS files)
        file(RELATIVE_PATH relative ${CMAKE_CURRENT_SOURCE_DIR} ${file})
        if(file MATCHES "\\.qml$")
            list(APPEND layouts ${relative})
            file(STRINGS ${file} singleton REGEX "^pragma Singleton")
            if(singleton)
                set_source_files_properties(${relative} PROPERTIES QT_QML_SINGLETON_TYPE TRUE)
            endif()
        elseif(file MATCHES "\\.(h|cpp)$")
            list(APPEND sources ${relative})
            cmake_path(GET file PARENT_PATH folder)
            list(APPEND folders ${folder})
        else()
            list(APPEND resources ${relative})
        endif()
    endforeach()

    qt_add_library(${target} STATIC ${sources})
    qt_add_qml_module(${target} URI ${uri} VERSION 1.0 RESOURCE_PREFIX /qt/qml NO_CACHEGEN NO_LINT
        QML_FILES ${layouts} RESOURCES ${resources} ${ARGN})
    quovara_precompile(${target} <coroutine> <QColor> <QImage> <QMatrix4x4> <QQmlEngine> <QQuaternion> <QQuickItem>)

    # CMake reruns moc when this folder's list changes, but not for the lists below it.
    get_property(lists GLOBAL PROPERTY QUOVARA_LISTS)
    set_property(GLOBAL PROPERTY QUOVARA_LISTS "")
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${lists})

    # The generated type registration includes each header by its bare name.
    list(REMOVE_DUPLICATES folders)
    set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/${target}_qmltyperegistrations.cpp
        PROPERTIES INCLUDE_DIRECTORIES "${folders}")
endfunction()

# quovara_test(<target> SOURCES <file>... LIBRARIES <library>... [PROPERTIES <test property>...]): a GoogleTest program.
function(quovara_test target)
    cmake_parse_arguments(arg "" "" "SOURCES;LIBRARIES;PROPERTIES" ${ARGN})
    add_executable(${target} ${arg_SOURCES})
    target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
    target_link_libraries(${target} PRIVATE ${arg_LIBRARIES} GTest::gmock Qt6::Core)
    quovara_precompile(${target} <gmock/gmock.h>)
    gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 600 ${arg_PROPERTIES})
endfunction()
