# A subsystem with views: one static library that is also the QML module URI.
# Every such module is recorded, so that the app's shared library holds and
# imports all of them.
function(trelliq_add_qml_module target)
    cmake_parse_arguments(ARG "" "URI" "SOURCES;QML_FILES;PUBLIC_LIBS;PRIVATE_LIBS;IMPORTS;DEPENDENCIES" ${ARGN})
    qt_add_library(${target} STATIC)
    set_property(GLOBAL APPEND PROPERTY TRELLIQ_LIBRARIES ${target})
    trelliq_library_includes(${target})
    target_link_libraries(${target} PUBLIC Qt6::Qml ${ARG_PUBLIC_LIBS} PRIVATE ${ARG_PRIVATE_LIBS})
    trelliq_warnings(${target})
    trelliq_use_pch(${target} library)
    set(optional_args)
    if(ARG_SOURCES)
        list(APPEND optional_args SOURCES ${ARG_SOURCES})
    endif()
    if(ARG_QML_FILES)
        list(APPEND optional_args QML_FILES ${ARG_QML_FILES})
    endif()
    if(ARG_IMPORTS)
        list(APPEND optional_args IMPORTS ${ARG_IMPORTS})
    endif()
    # Modules whose C++ types ours derive from (Trelliq.BlocAdapter for adapters),
    # so that qmllint sees the inherited properties.
    if(ARG_DEPENDENCIES)
        list(APPEND optional_args DEPENDENCIES ${ARG_DEPENDENCIES})
    endif()
    qt_add_qml_module(${target} URI ${ARG_URI} VERSION 1.0 ${optional_args})
    trelliq_use_unity(${target})
    # The sanitizer tree compiles QML to byte code only: the ahead-of-time C++
    # of every binding, instrumented, was a quarter of its build, and the tests
    # run the same QML either way.
    if(TRELLIQ_SANITIZE)
        set_target_properties(${target} PROPERTIES QT_QMLCACHEGEN_ARGUMENTS --only-bytecode)
    endif()
    string(REPLACE "." "_" plugin_class "${ARG_URI}Plugin")
    set_property(GLOBAL APPEND PROPERTY TRELLIQ_QML_PLUGIN_CLASSES ${plugin_class})
    set_property(GLOBAL APPEND PROPERTY TRELLIQ_QML_PLUGIN_TARGETS ${target}plugin)
endfunction()

# Gives target every module made by trelliq_add_qml_module() with their static
# plugins imported: all of them are in the app's shared library.
function(trelliq_link_qml_modules target)
    target_link_libraries(${target} PRIVATE trelliq_app)
endfunction()
