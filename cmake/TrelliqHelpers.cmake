# Warnings as errors on our own code only (generated Qt code is left alone).
function(trelliq_warnings target)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Werror)
endfunction()

# Precompiled headers: the heavy third-party headers (Qt Core, QCoro,
# Boost.JSON and, for tests, GoogleTest) are parsed once per tree instead of
# once per source file. Two owner targets build them; every library and test
# reuses one of them. The owners link what their headers need, and so do the
# users, so that a source still compiles when the compiler declines the header.
# Nothing here may be a header whose meaning depends on a per-target macro
# (the tests' QT_TESTCASE_BUILDDIR differs per test: see below); a header the
# compiler has to decline fails the build (-Winvalid-pch with -Werror) rather
# than silently making it slow.
set(TRELLIQ_PCH_HEADERS
    <memory> <functional> <optional> <variant> <vector> <string> <chrono>
    <QObject> <QString> <QStringList> <QByteArray> <QList> <QHash> <QMap> <QVariant> <QDateTime> <QUrl>
    <QPointer> <QLoggingCategory>
    <QCoroTask>
    <boost/json.hpp>)
set(TRELLIQ_PCH_LIBS Qt6::Core QCoro6::Core Boost::json)
set(TRELLIQ_TEST_PCH_HEADERS <gtest/gtest.h> <gmock/gmock.h>)
set(TRELLIQ_TEST_PCH_LIBS GTest::gtest GTest::gmock)

# Two more headers for the tests, with clang: one for every test (Qt Test and
# Network, the fake Jira's and the network layer's headers, the test support
# most tests include), and one that adds Qt Quick, the app's scope and its flow
# fixture for the tests of QML views. A test's unit parsed these again each
# time: with them it takes 5-30 % less CPU time (15 % over eleven units; the
# app's headers a further 9 % over eight; 20 % over six tests off the fake).
# Only headers whose meaning no per-target macro changes (Qt Test reads
# QT_TESTCASE_BUILDDIR and QT_TESTCASE_SOURCEDIR only in QFINDTESTDATA and
# QTEST_MAIN, which no test here uses).
set(TRELLIQ_FAKE_TEST_PCH_HEADERS
    <QSignalSpy> <QTest> <QTemporaryDir> <QFile> <QDir> <QTimer> <QEventLoop> <QCoreApplication> <QVariantMap>
    <QNetworkAccessManager> <QNetworkReply> <QSslCertificate> <QSslConfiguration>
    [["support/await.h"]] [["support/manual_clock.h"]] [["support/memory_key_value_store.h"]]
    [["support/fake_jira/fake_jira.h"]] [["support/fake_jira/seed_data.h"]] [["support/fake_jira/fault.h"]]
    [["network/app_service/api_service.h"]] [["core/navigation/navigator.h"]] [["core/navigation/dialogs.h"]]
    [["core/navigation/toasts.h"]] [["local_data/preferences/shared_preference_wrapper.h"]]
    [["core/bloc/bloc.h"]] [["core/bloc/cubit.h"]])
set(TRELLIQ_QML_TEST_PCH_HEADERS
    <QQuickItem> <QQuickWindow> <QQmlEngine> <QQmlComponent> <QImage>
    [["qml/loaded_view.h"]] [["qml/shot_checks.h"]] [["qml/app_scope.h"]] [["qml/app_flow_test.h"]])
# Linked by the headers' owners for their include paths and definitions. Not
# Qt::Test: its definitions name each target's own folders, which would then
# differ between the header and its users; its include path is enough.
set(TRELLIQ_FAKE_TEST_PCH_LIBS Qt6::Gui Qt6::Network Qt6::HttpServer QCoro6::Network)
set(TRELLIQ_QML_TEST_PCH_LIBS Qt6::Qml Qt6::Quick)

function(trelliq_pch_owner owner)
    cmake_parse_arguments(ARG "" "" "HEADERS;LIBS" ${ARGN})
    # The header is compiled as part of a target with at least one source.
    set(source ${PROJECT_BINARY_DIR}/${owner}.cpp)
    file(CONFIGURE OUTPUT ${source} CONTENT "// Only here to compile the precompiled header.\n")
    add_library(${owner} OBJECT ${source})
    set_target_properties(${owner} PROPERTIES AUTOMOC OFF)
    target_link_libraries(${owner} PRIVATE ${ARG_LIBS})
    target_precompile_headers(${owner} PRIVATE ${ARG_HEADERS})
    # Clang instantiates the headers' templates once, in the precompiled
    # header, instead of again in every unit that uses it.
    if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
        target_compile_options(${owner} PRIVATE -fpch-instantiate-templates)
    endif()
    trelliq_warnings(${owner})
endfunction()

# The test headers' owners. Our own headers in them keep their warnings, as
# the tests' folder clears CMAKE_PCH_PROLOGUE (tests/CMakeLists.txt).
function(_trelliq_test_pch_owner owner)
    trelliq_pch_owner(${owner} ${ARGN})
    target_include_directories(${owner} PRIVATE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/tests
        $<TARGET_PROPERTY:Qt6::Test,INTERFACE_INCLUDE_DIRECTORIES>)
    target_compile_definitions(${owner} PRIVATE QT_TESTLIB_LIB)
endfunction()

# A test's precompiled header by tier: "qml" (QML views), "fake" (the other
# tests) or "" (the test helpers' libraries); the larger two with clang only.
function(_trelliq_test_pch_tier tier out_owner out_libs)
    if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
        set(tier "")
    endif()
    set(headers ${TRELLIQ_PCH_HEADERS} ${TRELLIQ_TEST_PCH_HEADERS})
    set(libs ${TRELLIQ_PCH_LIBS} ${TRELLIQ_TEST_PCH_LIBS})
    set(owner trelliq_test_pch)
    if(tier)
        list(APPEND headers ${TRELLIQ_FAKE_TEST_PCH_HEADERS})
        list(APPEND libs ${TRELLIQ_FAKE_TEST_PCH_LIBS})
        set(owner trelliq_fake_test_pch)
    endif()
    if(tier STREQUAL "qml")
        list(APPEND headers ${TRELLIQ_QML_TEST_PCH_HEADERS})
        list(APPEND libs ${TRELLIQ_QML_TEST_PCH_LIBS})
        set(owner trelliq_qml_test_pch)
    endif()
    if(NOT TARGET ${owner})
        _trelliq_test_pch_owner(${owner} HEADERS ${headers} LIBS ${libs})
    endif()
    set(${out_owner} ${owner} PARENT_SCOPE)
    set(${out_libs} ${libs} PARENT_SCOPE)
endfunction()

function(_trelliq_test_pch target tier)
    _trelliq_test_pch_tier("${tier}" owner libs)
    target_link_libraries(${target} PRIVATE ${libs})
    target_precompile_headers(${target} REUSE_FROM ${owner})
endfunction()

# Makes the tests' header owners, in tests/support, so that no test folder's
# own settings reach them.
function(trelliq_test_pch_owners)
    if(NOT TRELLIQ_PCH)
        return()
    endif()
    foreach(tier IN ITEMS "" fake qml)
        _trelliq_test_pch_tier("${tier}" owner libs)
    endforeach()
endfunction()

# The tests, their helpers and the fake Jira are compiled without the
# sanitizers' instrumentation: the sanitizers check the app's own code, which
# every test runs, and the harness around it then compiles and runs at full
# speed. Its binaries still link the sanitizers' runtime. Called at the top of
# a harness folder's CMakeLists.txt; its subfolders inherit it.
#
# The harness has no line tables either (a tenth of each test unit's compile
# time): a sanitizer's report is about the app's code, which keeps them, and
# names the harness's frames by their functions; a test's failures carry their
# file and line themselves.
function(trelliq_plain_harness)
    if(NOT TRELLIQ_SANITIZE)
        return()
    endif()
    get_property(options DIRECTORY PROPERTY COMPILE_OPTIONS)
    list(REMOVE_ITEM options ${TRELLIQ_INSTRUMENTATION})
    list(TRANSFORM options REPLACE "^-g1$" "-g0")
    set_property(DIRECTORY PROPERTY COMPILE_OPTIONS "${options}")
endfunction()

# target: a library of ours; test: a test executable; harness: a library of
# the test harness (the app's headers, built plain).
function(trelliq_use_pch target kind)
    if(NOT TRELLIQ_PCH)
        return()
    endif()
    target_compile_options(${target} PRIVATE -Winvalid-pch)
    if(kind STREQUAL "harness")
        if(TRELLIQ_SANITIZE)
            if(NOT TARGET trelliq_harness_pch)
                trelliq_pch_owner(trelliq_harness_pch HEADERS ${TRELLIQ_PCH_HEADERS} LIBS ${TRELLIQ_PCH_LIBS})
            endif()
            target_link_libraries(${target} PRIVATE ${TRELLIQ_PCH_LIBS})
            target_precompile_headers(${target} REUSE_FROM trelliq_harness_pch)
            return()
        endif()
        set(kind library)
    endif()
    if(kind MATCHES "^test")
        string(REGEX REPLACE "^test_?" "" tier "${kind}")
        _trelliq_test_pch(${target} "${tier}")
    else()
        if(NOT TARGET trelliq_pch)
            trelliq_pch_owner(trelliq_pch HEADERS ${TRELLIQ_PCH_HEADERS} LIBS ${TRELLIQ_PCH_LIBS})
        endif()
        target_link_libraries(${target} PRIVATE ${TRELLIQ_PCH_LIBS})
        target_precompile_headers(${target} REUSE_FROM trelliq_pch)
    endif()
endfunction()

# Unity builds: a library's or test executable's sources are compiled in
# batches of one translation unit each. Most of a source's compile time is the inline code of Qt, QCoro and
# Boost.JSON that every unit instantiates, instruments and emits again; a batch
# pays that once. Sources in one batch share a unit, so helpers in unnamed
# namespaces must have names of their own within the library or test.
# A batch holds up to 128 sources, so that most libraries are one unit: in
# batches of 24 the network library's five units took 98 CPU-seconds, as one
# unit 77 (the model's nine 46, as one 41, under 1 GB of memory).
function(trelliq_use_unity target)
    if(TRELLIQ_UNITY)
        set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 128)
        # A unit includes the sources like headers, so GCC would flag their
        # unnamed-namespace types (logging categories in coroutine frames) as
        # leaking out of a header. Clang has no such warning (the fuzzer builds with it).
        target_compile_options(${target} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>)
    endif()
endfunction()

# One static library per subsystem folder. Includes read from src/
# ("network/app_service/api_service.h"), through the library's include root
# (TrelliqIncludeRoots.cmake), which holds only what its layer may see. The libraries are the
# parts of one shared library (trelliq_app_library() below); nothing outside
# src/ links them one by one.
function(trelliq_add_library target)
    cmake_parse_arguments(ARG "" "" "SOURCES;PUBLIC_LIBS;PRIVATE_LIBS" ${ARGN})
    add_library(${target} STATIC ${ARG_SOURCES})
    trelliq_library_includes(${target})
    target_link_libraries(${target} PUBLIC ${ARG_PUBLIC_LIBS} PRIVATE ${ARG_PRIVATE_LIBS})
    trelliq_warnings(${target})
    trelliq_use_pch(${target} library)
    trelliq_use_unity(${target})
    set_property(GLOBAL APPEND PROPERTY TRELLIQ_LIBRARIES ${target})
endfunction()

# The names among libs that are parts of the app's shared library become that
# library; the rest (Qt, test support) stay as they are.
function(trelliq_resolve_libs out)
    get_property(parts GLOBAL PROPERTY TRELLIQ_LIBRARIES)
    get_property(plugins GLOBAL PROPERTY TRELLIQ_QML_PLUGIN_TARGETS)
    set(resolved)
    foreach(lib IN LISTS ARGN)
        if(lib IN_LIST parts OR lib IN_LIST plugins)
            set(lib trelliq_app)
        endif()
        list(APPEND resolved ${lib})
    endforeach()
    list(REMOVE_DUPLICATES resolved)
    set(${out} ${resolved} PARENT_SCOPE)
endfunction()

# Every library of src/ in one shared library, libtrelliq_app.so, which the brand
# executable, the tests and the benchmarks link instead of the static libraries
# (each executable used to hold its own copy of them). Its one source imports the
# static plugins of every QML module, so each process that loads it has them all.
# Called once, after every library of src/ is defined.
function(trelliq_app_library)
    get_property(parts GLOBAL PROPERTY TRELLIQ_LIBRARIES)
    get_property(classes GLOBAL PROPERTY TRELLIQ_QML_PLUGIN_CLASSES)
    get_property(plugins GLOBAL PROPERTY TRELLIQ_QML_PLUGIN_TARGETS)
    set(code "#include <QtQml/qqmlextensionplugin.h>\n\n")
    foreach(class IN LISTS classes)
        string(APPEND code "Q_IMPORT_QML_PLUGIN(${class})\n")
    endforeach()
    set(imports ${PROJECT_BINARY_DIR}/trelliq_qml_imports.cpp)
    file(CONFIGURE OUTPUT ${imports} CONTENT "${code}")
    add_library(trelliq_app SHARED ${imports})
    set_target_properties(trelliq_app PROPERTIES AUTOMOC OFF)
    # Whole archives: nothing in the library calls the objects that register
    # QML types, plugins and resources, yet every executable needs them.
    set(archives)
    foreach(lib IN LISTS parts plugins)
        string(APPEND archives " $<TARGET_FILE:${lib}>")
    endforeach()
    target_link_options(trelliq_app PRIVATE "SHELL:-Wl,--whole-archive${archives} -Wl,--no-whole-archive")
    # A symbol missing from the parts fails this link, not each executable's.
    target_link_options(trelliq_app PRIVATE "LINKER:--no-undefined")
    # Calls between the library's own functions bind when it links, not through the
    # dynamic loader in every process that loads it (as Qt's own libraries do; every
    # user is compiled position-independent, as Qt demands, so a function's address
    # is the same in the library and its users).
    target_link_options(trelliq_app PRIVATE "LINKER:-Bsymbolic-functions")
    target_link_libraries(trelliq_app PRIVATE ${parts} ${plugins})
    # Users get what the parts give theirs: src/ on the include path, the parts'
    # definitions and the third-party libraries the parts' headers use.
    target_include_directories(trelliq_app INTERFACE ${PROJECT_SOURCE_DIR}/src)
    set(external)
    foreach(lib IN LISTS parts)
        target_compile_definitions(trelliq_app INTERFACE $<TARGET_PROPERTY:${lib},INTERFACE_COMPILE_DEFINITIONS>)
        get_target_property(links ${lib} INTERFACE_LINK_LIBRARIES)
        foreach(link IN LISTS links)
            if(link MATCHES "^[A-Za-z0-9_]+::[A-Za-z0-9_]+$")
                list(APPEND external ${link})
            endif()
        endforeach()
    endforeach()
    list(REMOVE_DUPLICATES external)
    target_link_libraries(trelliq_app INTERFACE ${external})
    trelliq_warnings(trelliq_app)
endfunction()

# One GoogleTest executable per test file group, run by CTest as one test, or
# as n tests (name_1of3 ...) when TRELLIQ_TEST_SHARDS holds name=n: each runs a
# share of its tests (GoogleTest's sharding), so slow binaries run side by side.
# The counts in TRELLIQ_TEST_SHARDS are for eight cores. On fewer, CTest keeps
# every core busy with whole binaries anyway, and each extra entry would only add
# a process start (loading the instrumented app library takes seconds), so the
# counts shrink with the cores the tests run on (./dev passes the ones it has).
set(TRELLIQ_TEST_CORES 8 CACHE STRING "Cores the tests run on; scales the test shards")
function(trelliq_add_test target)
    cmake_parse_arguments(ARG "" "TIMEOUT" "SOURCES;LIBS" ${ARGN})
    set(ARG_SHARDS 1)
    foreach(entry IN LISTS TRELLIQ_TEST_SHARDS)
        if(entry MATCHES "^${target}=([0-9]+)$")
            set(cores ${TRELLIQ_TEST_CORES})
            if(cores GREATER 8)
                set(cores 8)
            endif()
            math(EXPR ARG_SHARDS "(${CMAKE_MATCH_1} * ${cores} + 7) / 8")
        endif()
    endforeach()
    add_executable(${target} ${ARG_SOURCES})
    trelliq_resolve_libs(libs ${ARG_LIBS})
    target_link_libraries(${target} PRIVATE trelliq_test_support ${libs})
    trelliq_warnings(${target})
    # Tests of QML views take the QML tier's header, the others the fake Jira's:
    # the tests off the fake gain by it too (six units 41.5 -> 33.0 CPU-s).
    set(kind test_fake)
    if("trelliq_qml_test_support" IN_LIST ARG_LIBS)
        set(kind test_qml)
    endif()
    trelliq_use_pch(${target} ${kind})
    trelliq_use_unity(${target})
    # The slowest binaries are split into shards (TRELLIQ_TEST_SHARDS) so that
    # each entry takes well under a minute on a quiet machine. The limit only
    # tells a hang: on two loaded cores, with fewer shards, a gallery takes two.
    if(NOT ARG_TIMEOUT)
        set(ARG_TIMEOUT 300)
    endif()
    set(environment "QT_QPA_PLATFORM=offscreen;QT_QUICK_CONTROLS_STYLE=Material")
    _trelliq_test_cost(cost ${target} ${ARG_SHARDS})
    if(ARG_SHARDS LESS 2)
        add_test(NAME ${target} COMMAND ${target})
        set_tests_properties(${target} PROPERTIES TIMEOUT ${ARG_TIMEOUT} ENVIRONMENT "${environment}" COST ${cost})
        return()
    endif()
    math(EXPR last "${ARG_SHARDS} - 1")
    foreach(index RANGE ${last})
        math(EXPR number "${index} + 1")
        set(name ${target}_${number}of${ARG_SHARDS})
        add_test(NAME ${name} COMMAND ${target})
        set_tests_properties(${name} PROPERTIES TIMEOUT ${ARG_TIMEOUT} COST ${cost}
            ENVIRONMENT "${environment};GTEST_TOTAL_SHARDS=${ARG_SHARDS};GTEST_SHARD_INDEX=${index}")
    endforeach()
endfunction()

# What one entry of a test binary costs, for CTest's order: the slowest entries start
# first, so that the last ones to end are short. CTest times each entry in a tree after
# its first run; a fresh tree (every CI run) has only these. A binary's seconds (all its
# shards, from a full run: TRELLIQ_TEST_SECONDS_<binary>, read from tests/test_seconds.txt)
# are shared by its shards; a binary not listed yet is guessed from its kind.
function(_trelliq_test_cost out target shards)
    set(seconds ${TRELLIQ_TEST_SECONDS_${target}})
    if(NOT seconds)
        if(target MATCHES "gallery")
            set(seconds 30)
        elseif(target MATCHES "flow")
            set(seconds 20)
        else()
            set(seconds 2)
        endif()
    endif()
    math(EXPR share "(${seconds} + ${shards} - 1) / ${shards}")
    set(${out} ${share} PARENT_SCOPE)
endfunction()
include(${CMAKE_CURRENT_LIST_DIR}/TrelliqIncludeRoots.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/TrelliqQml.cmake)

# The generated sources of each QML module's helpers (its plugin class, the
# plugin initializer, the loader of its QML caches) each parse most of Qt Core
# and Qt Qml: with clang, a precompiled header of those serves them all (clang
# takes a header built with fewer definitions than its user's; GCC is not asked
# to). Only macros that the headers read need to agree.
set(TRELLIQ_QML_HELPER_PCH_HEADERS
    <QtPlugin> <QtQml/qqmlextensionplugin.h> <QtQml/qqmlprivate.h>
    <QtCore/qdir.h> <QtCore/qurl.h> <QtCore/qhash.h> <QtCore/qstring.h>)

function(_trelliq_qml_helper_pch target plugins)
    if(NOT TRELLIQ_PCH OR NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
        return()
    endif()
    if(NOT (target IN_LIST plugins OR target MATCHES "(plugin_init|_qmlcache)$"))
        return()
    endif()
    if(NOT TARGET trelliq_qml_helper_pch)
        trelliq_pch_owner(trelliq_qml_helper_pch HEADERS ${TRELLIQ_QML_HELPER_PCH_HEADERS} LIBS Qt6::Qml)
        # What Qt defines for a static plugin's sources: <QtPlugin> reads them.
        target_compile_definitions(trelliq_qml_helper_pch PRIVATE QT_PLUGIN QT_STATICPLUGIN QT_DEPRECATED_WARNINGS)
    endif()
    target_precompile_headers(${target} REUSE_FROM trelliq_qml_helper_pch)
endfunction()

# AutoMoc only where there is something to moc. Every target with AutoMoc gets
# a scan step and a moc unit of its own, even when the unit is empty; the
# generated helpers of each QML module (resources, QML caches, the plugin
# initializer) and most test executables have nothing for moc. A QML module's
# own library keeps it: its type registration reads moc's output. Run once,
# after every target is defined.
function(trelliq_automoc_where_needed)
    set(dirs ${PROJECT_SOURCE_DIR})
    set(all_targets)
    while(dirs)
        list(POP_FRONT dirs dir)
        get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
        list(APPEND dirs ${subdirs})
        get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
        list(APPEND all_targets ${targets})
    endwhile()
    get_property(plugins GLOBAL PROPERTY TRELLIQ_QML_PLUGIN_TARGETS)
    foreach(target IN LISTS all_targets)
        _trelliq_qml_helper_pch(${target} "${plugins}")
        get_target_property(automoc ${target} AUTOMOC)
        if(NOT automoc)
            continue()
        endif()
        get_target_property(uri ${target} QT_QML_MODULE_URI)
        if(uri OR target IN_LIST plugins)
            continue()
        endif()
        if(NOT target MATCHES "(_resources_[0-9]+|plugin_init|_qmlcache)$")
            _trelliq_sources_need_moc(needed ${target})
            if(needed)
                _trelliq_moc_in_unity(${target})
                continue()
            endif()
        endif()
        set_target_properties(${target} PROPERTIES AUTOMOC OFF)
    endforeach()
    foreach(target IN LISTS all_targets)
        get_target_property(uri ${target} QT_QML_MODULE_URI)
        if(uri)
            _trelliq_moc_in_unity(${target})
        endif()
    endforeach()
endfunction()

# A unity target's moc output is compiled in its last batch, not as a unit of
# its own: that unit parsed the target's headers a second time (a library's
# moc unit took 1-7 s). The batch includes AutoMoc's file, which then is not
# compiled by itself.
function(_trelliq_moc_in_unity target)
    get_target_property(unity ${target} UNITY_BUILD)
    if(NOT unity)
        return()
    endif()
    get_target_property(binary_dir ${target} BINARY_DIR)
    get_target_property(autogen_dir ${target} AUTOGEN_BUILD_DIR)
    if(NOT autogen_dir)
        set(autogen_dir ${binary_dir}/${target}_autogen)
    endif()
    set(mocs ${autogen_dir}/mocs_compilation.cpp)
    set_source_files_properties(${mocs} TARGET_DIRECTORY ${target} PROPERTIES HEADER_FILE_ONLY ON)
    set(wrapper ${binary_dir}/${target}_mocs.cpp)
    file(CONFIGURE OUTPUT ${wrapper} CONTENT "// The target's moc output, compiled in its unity batch.\n#include \"${mocs}\"\n")
    target_sources(${target} PRIVATE ${wrapper})
endfunction()

# Whether a source of target, or the header beside a source, holds something
# that AutoMoc would run moc for.
function(_trelliq_sources_need_moc out target)
    get_target_property(sources ${target} SOURCES)
    get_target_property(source_dir ${target} SOURCE_DIR)
    set(${out} FALSE PARENT_SCOPE)
    foreach(source IN LISTS sources)
        if(NOT IS_ABSOLUTE ${source})
            set(source ${source_dir}/${source})
        endif()
        get_filename_component(stem ${source} NAME_WLE)
        get_filename_component(folder ${source} DIRECTORY)
        foreach(file IN ITEMS ${source} ${folder}/${stem}.h)
            if(EXISTS ${file} AND NOT IS_DIRECTORY ${file})
                file(STRINGS ${file} hits REGEX "Q_OBJECT|Q_GADGET|Q_NAMESPACE|Q_PLUGIN_METADATA|#include [<\"][^>\"]*\\.moc[>\"]|#include [<\"]moc_")
                if(hits)
                    set(${out} TRUE PARENT_SCOPE)
                    return()
                endif()
            endif()
        endforeach()
    endforeach()
endfunction()
