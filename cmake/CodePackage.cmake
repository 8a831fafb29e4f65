# palomir_code_package(<name> SOURCES <file>... [DEPENDS <target>...] [TARGET <target>])
#
# Builds <name>.dll in the current binary folder: a shared object that the game loads from bytes at run time, and whose
# described types appear under <name>. Its SONAME is exactly <name>, which is how a package that DEPENDS on it finds it
# once it is loaded. The target is called <name> too, unless TARGET says otherwise. It links with -z defs, so every
# library whose symbols it uses must be named after DEPENDS.

# A game's build that names no kind of build is a release build, as the installed libraries are.
if(NOT CMAKE_BUILD_TYPE AND NOT CMAKE_CONFIGURATION_TYPES)
    set(CMAKE_BUILD_TYPE Release CACHE STRING "The kind of build: Release unless told otherwise." FORCE)
endif()

function(palomir_code_package name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "TARGET" "SOURCES;DEPENDS")
    if(NOT arg_TARGET)
        set(arg_TARGET ${name})
    endif()

    add_library(${arg_TARGET} SHARED ${arg_SOURCES})
    target_compile_definitions(${arg_TARGET} PRIVATE PMR_PACKAGE_NAME="${name}")
    target_link_libraries(${arg_TARGET} PUBLIC Palomir::Base ${arg_DEPENDS})
    target_link_options(${arg_TARGET} PRIVATE LINKER:-soname,${name})
    # A library that the package uses but does not name after DEPENDS fails the link, not the game at run time.
    # Sanitized builds cannot have it: their runtime is in the executable.
    if(NOT PALOMIR_SANITIZE)
        target_link_options(${arg_TARGET} PRIVATE LINKER:-z,defs)
    endif()
    set_target_properties(${arg_TARGET} PROPERTIES
        OUTPUT_NAME ${name}
        PREFIX ""
        SUFFIX .dll
        NO_SONAME ON
        LIBRARY_OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})

    if(TARGET PalomirHeaders)
        target_precompile_headers(${arg_TARGET} REUSE_FROM PalomirHeaders)
    endif()
endfunction()
