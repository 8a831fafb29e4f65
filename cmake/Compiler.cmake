# How every target of this tree is compiled and linked.

option(PALOMIR_SANITIZE "Build with the sanitizers that PALOMIR_SANITIZERS names" OFF)
# Under an emulator AddressSanitizer needs more memory than a machine has, so the arm64 build runs the other alone.
set(PALOMIR_SANITIZERS address,undefined CACHE STRING "The sanitizers of a PALOMIR_SANITIZE build, as -fsanitize takes them")
option(PALOMIR_FUZZ "Instrument all code for libFuzzer" OFF)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/lib)

# Game code loaded at run time must meet the host's statics, so symbols stay visible and executables export theirs.
# -fvisibility-inlines-hidden is left out on purpose: bound methods are compared by address across libraries.
set(CMAKE_ENABLE_EXPORTS ON)

# Results must be the same on arm64. Code packages built outside the tree get these options too.
set(PALOMIR_ARITHMETIC_OPTIONS -ffp-contract=off -fwrapv)

add_compile_options(
    ${PALOMIR_ARITHMETIC_OPTIONS}
    -Wall -Wextra -Werror
    -Wno-unused-parameter -Wno-missing-field-initializers -Wno-missing-designated-field-initializers
    # libstdc++ 12 calls a function that it has deprecated itself inside std::stable_sort.
    -Wno-deprecated-declarations
    # The same everywhere, so that libraries and executables can share a precompiled header.
    -fPIC -pthread
    "SHELL:-Xclang -fno-pch-timestamp")

# A library registers its types when it is loaded, so it is needed even where none of its symbols is.
add_link_options(-fuse-ld=lld LINKER:--no-as-needed)

if(PALOMIR_SANITIZE)
    add_compile_options(-fsanitize=${PALOMIR_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${PALOMIR_SANITIZERS})
else()
    add_compile_options(-fno-semantic-interposition)
    # Keeps dependencies pointing one way. Sanitized libraries cannot have it: their runtime is in the executable.
    add_link_options(LINKER:-z,defs)
endif()

if(PALOMIR_FUZZ)
    add_compile_options(-fsanitize=fuzzer-no-link)
endif()

find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM)
    # ccache refuses precompiled headers without this sloppiness; depend mode saves preprocessing twice on a miss.
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CMAKE_COMMAND} -E env CCACHE_DEPEND=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE_PROGRAM})
endif()
