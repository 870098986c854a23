# A subsystem with views: one static library that is also the QML module URI.
# Every such module is recorded, so that trelliq_link_qml_modules() links and
# imports all of them (the app's executables and the QML smoke test).
function(trelliq_add_qml_module target)
    cmake_parse_arguments(ARG "" "URI" "SOURCES;QML_FILES;PUBLIC_LIBS;PRIVATE_LIBS;IMPORTS;DEPENDENCIES" ${ARGN})
    qt_add_library(${target} STATIC)
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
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
    string(REPLACE "." "_" plugin_class "${ARG_URI}Plugin")
    set_property(GLOBAL APPEND PROPERTY TRELLIQ_QML_PLUGIN_CLASSES ${plugin_class})
    set_property(GLOBAL APPEND PROPERTY TRELLIQ_QML_PLUGIN_TARGETS ${target}plugin)
endfunction()

# Links every module made by trelliq_add_qml_module() into target and imports
# their static plugins. The import list is compiled once, into an object
# library that every user shares; so all modules must be defined before the
# first call.
function(trelliq_link_qml_modules target)
    if(NOT TARGET trelliq_qml_imports)
        get_property(classes GLOBAL PROPERTY TRELLIQ_QML_PLUGIN_CLASSES)
        get_property(plugins GLOBAL PROPERTY TRELLIQ_QML_PLUGIN_TARGETS)
        set(code "#include <QtQml/qqmlextensionplugin.h>\n\n")
        foreach(class IN LISTS classes)
            string(APPEND code "Q_IMPORT_QML_PLUGIN(${class})\n")
        endforeach()
        set(file ${PROJECT_BINARY_DIR}/trelliq_qml_imports.cpp)
        file(CONFIGURE OUTPUT ${file} CONTENT "${code}")
        # An object library, so that the import's initialisers are always linked.
        add_library(trelliq_qml_imports OBJECT ${file})
        set_target_properties(trelliq_qml_imports PROPERTIES AUTOMOC OFF)
        target_link_libraries(trelliq_qml_imports PUBLIC Qt6::Qml ${plugins})
        set_property(GLOBAL PROPERTY TRELLIQ_QML_IMPORTED_CLASSES "${classes}")
    endif()
    get_property(imported GLOBAL PROPERTY TRELLIQ_QML_IMPORTED_CLASSES)
    get_property(classes GLOBAL PROPERTY TRELLIQ_QML_PLUGIN_CLASSES)
    if(NOT imported STREQUAL classes)
        message(FATAL_ERROR "QML module defined after trelliq_link_qml_modules(); define every module first")
    endif()
    target_link_libraries(${target} PRIVATE trelliq_qml_imports)
endfunction()
