# palomir_library and palomir_app, which turn a folder into targets. See docs/building.md.

include(GoogleTest)

set(PALOMIR_TEST_TIMEOUT 120 CACHE STRING "Seconds after which one test counts as hung")
option(PALOMIR_LARGE_TESTS "Also make the tests of LargeTests folders, labelled large: the large preset" OFF)
set(PALOMIR_LARGE_TEST_TIMEOUT 3600 CACHE STRING "Seconds after which one large test counts as hung")
# The packages whose code starts threads or runs on them (the web layer, jobs, CRC checks, downloads, the log upload):
# their tests are labelled threads, for ./run test --tsan.
set(PALOMIR_THREADED_PACKAGES Engine Core Network AssetPackage AssetPackageSupport TestSupport)
set(PALOMIR_APP_FOLDER ${PROJECT_BINARY_DIR}/bin)
set(PALOMIR_EMPTY_SOURCE ${PROJECT_BINARY_DIR}/Empty.cpp)
set(PALOMIR_FOLDER_KEYWORDS DEPENDS PRIVATE TEST_DEPENDS BENCHMARK_DEPENDS)
file(CONFIGURE OUTPUT ${PALOMIR_EMPTY_SOURCE} CONTENT "")

# palomir_library(<name> [STATIC] [DEPENDS ...] [PRIVATE ...] [TEST_DEPENDS ...] [BENCHMARK_DEPENDS ...])
#
# Makes libPalomir.<name>.so from the folder's sources, and its tests, benchmarks and fuzzers. STATIC is for the
# support libraries of tests, which are linked into each executable and are not installed; their Main.cpp is kept apart
# as <name>.Main.
function(palomir_library name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "STATIC" "" "${PALOMIR_FOLDER_KEYWORDS}")
    _palomir_find_sources()

    if(arg_STATIC)
        list(REMOVE_ITEM runtimeSources Main.cpp)
        add_library(${name} STATIC EXCLUDE_FROM_ALL ${runtimeSources})
        if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/Main.cpp)
            _palomir_add_objects(${name}.Main ${name} SOURCES Main.cpp DEPENDS ${name})
        endif()
    else()
        add_library(${name} SHARED ${runtimeSources})
        palomir_install(${name})
        target_link_libraries(PalomirLibraries INTERFACE ${name})
    endif()
    add_library(Palomir::${name} ALIAS ${name})
    set_target_properties(${name} PROPERTIES OUTPUT_NAME Palomir.${name})
    _palomir_set_up(${name} Palomir.${name} PalomirHeaders)
    target_link_libraries(${name} PUBLIC ${arg_DEPENDS} PRIVATE ${arg_PRIVATE})
    _palomir_add_checks(${name} ${name})
endfunction()

# palomir_app(<name> [DEPENDS ...] [PRIVATE ...] [TEST_DEPENDS ...] [BENCHMARK_DEPENDS ...])
#
# Makes bin/<name> from the folder's sources. Its tests, benchmarks and fuzzers link everything but Main.cpp.
function(palomir_app name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "${PALOMIR_FOLDER_KEYWORDS}")
    _palomir_find_sources()
    list(REMOVE_ITEM runtimeSources Main.cpp)

    _palomir_add_objects(${name}.Objects ${name}
        SOURCES ${runtimeSources} ${PALOMIR_EMPTY_SOURCE} DEPENDS ${arg_DEPENDS} ${arg_PRIVATE})
    _palomir_add_executable(${name} PalomirHeaders SOURCES Main.cpp DEPENDS ${name}.Objects)
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PALOMIR_APP_FOLDER} EXCLUDE_FROM_ALL OFF)
    palomir_install(${name})

    list(APPEND arg_TEST_DEPENDS ${name})
    _palomir_add_checks(${name} ${name}.Objects)
endfunction()

# Writes the lists from which ./run learns the benchmarks (target, file) and the fuzzers (target, file, seed folder).
function(palomir_write_target_lists)
    get_property(benchmarks GLOBAL PROPERTY PALOMIR_BENCHMARKS)
    get_property(fuzzers GLOBAL PROPERTY PALOMIR_FUZZERS)
    file(GENERATE OUTPUT benchmarks.tsv CONTENT "${benchmarks}")
    file(GENERATE OUTPUT fuzzers.tsv CONTENT "${fuzzers}")
endfunction()

# Sorts the .cpp files below the current folder into runtimeSources, largeTestSources, testSources, codePackageSources,
# benchmarkSources and fuzzSources.
macro(_palomir_find_sources)
    file(GLOB_RECURSE runtimeSources CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} *.cpp)
    _palomir_take(runtimeSources "(^|/)LargeTests/" largeTestSources)
    _palomir_take(runtimeSources "(^|/)Tests/CodePackages/[^/]+/" codePackageSources)
    _palomir_take(runtimeSources "(^|/)Tests/" testSources)
    _palomir_take(runtimeSources "(^|/)Benchmarks/" benchmarkSources)
    _palomir_take(runtimeSources "(^|/)Fuzz/" fuzzSources)
    if(NOT runtimeSources)
        set(runtimeSources ${PALOMIR_EMPTY_SOURCE})
    endif()
endmacro()

# Moves the items that match a pattern from one list to another.
function(_palomir_take from pattern to)
    set(${to} ${${from}})
    list(FILTER ${to} INCLUDE REGEX ${pattern})
    list(FILTER ${from} EXCLUDE REGEX ${pattern})
    return(PROPAGATE ${from} ${to})
endfunction()

function(_palomir_set_up target packageName precompiledHeaders)
    target_compile_definitions(${target} PRIVATE PMR_PACKAGE_NAME="${packageName}")
    target_precompile_headers(${target} REUSE_FROM ${precompiledHeaders})
    target_link_libraries(${target} PUBLIC PalomirOptions)
endfunction()

function(_palomir_add_objects target packageName)
    cmake_parse_arguments(PARSE_ARGV 2 objects "" "" "SOURCES;DEPENDS")
    add_library(${target} OBJECT EXCLUDE_FROM_ALL ${objects_SOURCES})
    _palomir_set_up(${target} ${packageName} PalomirHeaders)
    target_link_libraries(${target} PUBLIC ${objects_DEPENDS})
endfunction()

function(_palomir_add_executable target precompiledHeaders)
    cmake_parse_arguments(PARSE_ARGV 2 executable "" "" "SOURCES;DEPENDS")
    add_executable(${target} EXCLUDE_FROM_ALL ${executable_SOURCES})
    _palomir_set_up(${target} ${target} ${precompiledHeaders})
    target_link_libraries(${target} PRIVATE ${executable_DEPENDS} PalomirSanitizerDefaults)
endfunction()

# Adds the tests, benchmarks and fuzzers of a folder, from the source lists and arguments of the caller.
function(_palomir_add_checks name subject)
    if(testSources)
        _palomir_add_tests(${name}.Tests ${subject} ${arg_TEST_DEPENDS})
    endif()
    if(largeTestSources AND PALOMIR_LARGE_TESTS)
        _palomir_add_large_tests(${name}.LargeTests ${subject} ${arg_TEST_DEPENDS})
    endif()
    if(benchmarkSources)
        _palomir_add_benchmarks(${name}.Benchmarks ${subject} ${arg_BENCHMARK_DEPENDS})
    endif()
    foreach(source IN LISTS fuzzSources)
        _palomir_add_fuzzer(${name} ${source} ${subject} ${arg_TEST_DEPENDS})
    endforeach()
endfunction()

function(_palomir_add_tests target)
    _palomir_add_executable(${target} PalomirTestHeaders SOURCES ${testSources} DEPENDS ${ARGN} TestSupport.Main)
    target_compile_definitions(${target} PRIVATE PMR_SOURCE_FOLDER="${CMAKE_CURRENT_SOURCE_DIR}")
    add_dependencies(AllTests ${target})
    set(properties TIMEOUT ${PALOMIR_TEST_TIMEOUT})
    if(name IN_LIST PALOMIR_THREADED_PACKAGES)
        list(APPEND properties LABELS threads)
        add_dependencies(AllThreadedTests ${target})
    endif()
    gtest_discover_tests(${target} TEST_PREFIX ${name}. NO_PRETTY_VALUES
        DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT ${PALOMIR_TEST_TIMEOUT} PROPERTIES ${properties})

    list(TRANSFORM codePackageSources REPLACE "(Tests/CodePackages/[^/]+)/.*" "\\1" OUTPUT_VARIABLE folders)
    list(REMOVE_DUPLICATES folders)
    foreach(folder IN LISTS folders)
        _palomir_add_test_code_package(${target} ${folder} ${ARGN})
    endforeach()
endfunction()

# Tests that need minutes or gigabytes of disk. Only a build with PALOMIR_LARGE_TESTS has them, labelled large, so that
# neither the other tests nor a plain ctest run them: ./run test --large does.
function(_palomir_add_large_tests target)
    _palomir_add_executable(${target} PalomirTestHeaders SOURCES ${largeTestSources} DEPENDS ${ARGN} TestSupport.Main)
    target_compile_definitions(${target} PRIVATE PMR_SOURCE_FOLDER="${CMAKE_CURRENT_SOURCE_DIR}")
    add_dependencies(AllLargeTests ${target})
    gtest_discover_tests(${target} TEST_PREFIX ${name}. NO_PRETTY_VALUES DISCOVERY_MODE PRE_TEST
        DISCOVERY_TIMEOUT ${PALOMIR_TEST_TIMEOUT} PROPERTIES TIMEOUT ${PALOMIR_LARGE_TEST_TIMEOUT} LABELS large)
endfunction()

# The package is named after its folder. A Depends.txt there names, one a line, the sibling packages that it needs.
function(_palomir_add_test_code_package tests folder)
    cmake_path(GET folder FILENAME package)
    _palomir_take(codePackageSources "^${folder}/" sources)

    set(siblings "")
    file(GLOB dependsFile CONFIGURE_DEPENDS ${folder}/Depends.txt)
    if(dependsFile)
        set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${dependsFile})
        file(STRINGS ${dependsFile} siblings)
        list(TRANSFORM siblings PREPEND ${tests}.)
    endif()

    palomir_code_package(${package} TARGET ${tests}.${package} SOURCES ${sources} DEPENDS ${ARGN} ${siblings})
    set_target_properties(${tests}.${package} PROPERTIES EXCLUDE_FROM_ALL ON)
    add_dependencies(${tests} ${tests}.${package})
endfunction()

function(_palomir_add_benchmarks target)
    _palomir_add_executable(${target} PalomirHeaders SOURCES ${benchmarkSources} DEPENDS ${ARGN} BenchmarkSupport.Main)
    set_property(GLOBAL APPEND_STRING PROPERTY PALOMIR_BENCHMARKS "${target}\t$<TARGET_FILE:${target}>\n")
endfunction()

function(_palomir_add_fuzzer name source)
    cmake_path(GET source STEM stem)
    cmake_path(GET source PARENT_PATH folder)
    set(target ${name}.Fuzz.${stem})
    set(seeds ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/Seeds/${stem})

    _palomir_add_executable(${target} PalomirHeaders SOURCES ${source} DEPENDS ${ARGN} TestSupport)
    target_link_options(${target} PRIVATE -fsanitize=fuzzer)
    set_property(GLOBAL APPEND_STRING PROPERTY PALOMIR_FUZZERS "${target}\t$<TARGET_FILE:${target}>\t${seeds}\n")
endfunction()

function(_palomir_add_precompiled_headers target header)
    add_library(${target} STATIC EXCLUDE_FROM_ALL ${PALOMIR_EMPTY_SOURCE})
    target_precompile_headers(${target} PRIVATE ${header})
    target_link_libraries(${target} PRIVATE PalomirOptions ${ARGN})
endfunction()

# What all code that uses Palomir is compiled with, inside the tree or out.
add_library(PalomirOptions INTERFACE)
target_compile_features(PalomirOptions INTERFACE cxx_std_20)
target_compile_options(PalomirOptions INTERFACE ${PALOMIR_ARITHMETIC_OPTIONS})
target_link_libraries(PalomirOptions INTERFACE fmt::fmt)
target_include_directories(PalomirOptions INTERFACE
    $<BUILD_INTERFACE:${PROJECT_SOURCE_DIR}/platform>
    $<BUILD_INTERFACE:${PROJECT_SOURCE_DIR}/packages>
    $<BUILD_INTERFACE:${PROJECT_SOURCE_DIR}/apps>
    $<BUILD_INTERFACE:${PROJECT_SOURCE_DIR}/tests>
    $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}/Palomir>)
palomir_install(PalomirOptions)

# Every shared library, for a host: game code that it loads may need any of them.
add_library(PalomirLibraries INTERFACE)

_palomir_add_precompiled_headers(PalomirHeaders cmake/Precompiled.h)
_palomir_add_precompiled_headers(PalomirTestHeaders cmake/PrecompiledForTests.h GTest::gmock)

add_library(PalomirSanitizerDefaults OBJECT cmake/SanitizerDefaults.cpp)
find_program(SYMBOLIZER_PROGRAM llvm-symbolizer-19 REQUIRED)
target_compile_definitions(PalomirSanitizerDefaults PRIVATE PMR_SYMBOLIZER="${SYMBOLIZER_PROGRAM}"
    PMR_TSAN_SUPPRESSIONS="${PROJECT_SOURCE_DIR}/cmake/ThreadSanitizer.supp")

add_custom_target(AllTests)
add_custom_target(AllThreadedTests)
add_custom_target(AllLargeTests)
