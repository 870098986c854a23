# A subsystem with views: one static library that is also the QML module URI.
# Every such module is recorded, so that trelliq_link_qml_modules() links and
# imports all of them (the app's executables and the QML smoke test).
function(trelliq_add_qml_module target)
    cmake_parse_arguments(ARG "" "URI" "SOURCES;QML_FILES;PUBLIC_LIBS;PRIVATE_LIBS;IMPORTS;DEPENDENCIES" ${ARGN})
    qt_add_library(${target} STATIC)
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${target} PUBLIC Qt6::Qml ${ARG_PUBLIC_LIBS} PRIVATE ${ARG_PRIVATE_LIBS})
    trelliq_warnings(${target})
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

# Links every module made by trelliq_add_qml_module() so far into target and
# imports their static plugins; call it after all modules are defined.
function(trelliq_link_qml_modules target)
    get_property(classes GLOBAL PROPERTY TRELLIQ_QML_PLUGIN_CLASSES)
    get_property(plugins GLOBAL PROPERTY TRELLIQ_QML_PLUGIN_TARGETS)
    set(code "#include <QtQml/qqmlextensionplugin.h>\n\n")
    foreach(class IN LISTS classes)
        string(APPEND code "Q_IMPORT_QML_PLUGIN(${class})\n")
    endforeach()
    set(file ${CMAKE_CURRENT_BINARY_DIR}/${target}_qml_plugins.cpp)
    file(CONFIGURE OUTPUT ${file} CONTENT "${code}")
    target_sources(${target} PRIVATE ${file})
    target_link_libraries(${target} PRIVATE ${plugins})
endfunction()
