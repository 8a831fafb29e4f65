# Cross-compiles for 64-bit Arm Linux with Clang, against Debian's arm64 libraries installed through multiarch
# (`./run arm64` installs them). A game's build outside the tree may use it too:
#
#     cmake -S game -B build -D CMAKE_TOOLCHAIN_FILE=<prefix>/lib/cmake/Palomir/Arm64Toolchain.cmake
#
# The system's own linker knows only its own processor, so the linker is chosen here, before CMake first tries the
# compiler: lld unless PALOMIR_LINKER names another that clang's -fuse-ld accepts.

set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)

set(CMAKE_CXX_COMPILER clang++-19)
set(CMAKE_CXX_COMPILER_TARGET aarch64-linux-gnu)
set(CMAKE_C_COMPILER clang-19)
set(CMAKE_C_COMPILER_TARGET aarch64-linux-gnu)

set(PALOMIR_LINKER lld CACHE STRING "The linker that clang runs for arm64: lld, or another name or path for -fuse-ld")
foreach(kind IN ITEMS EXE SHARED MODULE)
    # Added to the flags rather than made their default, so that a build that sets linker flags of its own keeps it.
    string(APPEND CMAKE_${kind}_LINKER_FLAGS " -fuse-ld=${PALOMIR_LINKER}")
endforeach()

# Headers and libraries of the target only; programs of the host. Multiarch keeps both in the one root.
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)

# Tools that a build makes and then runs, and the tests, run under qemu. A program that they start runs under it too
# once qemu is registered with the kernel, as ./run arm64 does.
find_program(PALOMIR_ARM64_EMULATOR NAMES qemu-aarch64-static qemu-aarch64)
if(PALOMIR_ARM64_EMULATOR)
    set(CMAKE_CROSSCOMPILING_EMULATOR ${PALOMIR_ARM64_EMULATOR})
endif()
set(ENV{PKG_CONFIG_LIBDIR} /usr/lib/aarch64-linux-gnu/pkgconfig:/usr/share/pkgconfig)
# Where ./run arm64 unpacks, in this tree, the packages that cannot be installed for both architectures at once.
cmake_path(APPEND CMAKE_CURRENT_LIST_DIR .. build arm64-packages usr OUTPUT_VARIABLE unpacked)
cmake_path(NORMAL_PATH unpacked)
if(EXISTS ${unpacked})
    set(ENV{PKG_CONFIG_LIBDIR} ${unpacked}/lib/aarch64-linux-gnu/pkgconfig:$ENV{PKG_CONFIG_LIBDIR})
endif()
