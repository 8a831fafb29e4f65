# palomir_code_package(<name> SOURCES <file>... [DEPENDS <target>...] [TARGET <target>])
#
# Builds <name>.dll in the current binary folder: a shared object that the game loads from bytes at run time, and whose
# described types appear under <name>. Its SONAME is exactly <name>, which is how a package that DEPENDS on it finds it
# once it is loaded. The target is called <name> too, unless TARGET says otherwise.
function(palomir_code_package name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "TARGET" "SOURCES;DEPENDS")
    if(NOT arg_TARGET)
        set(arg_TARGET ${name})
    endif()

    add_library(${arg_TARGET} SHARED ${arg_SOURCES})
    target_compile_definitions(${arg_TARGET} PRIVATE PMR_PACKAGE_NAME="${name}")
    target_link_libraries(${arg_TARGET} PUBLIC Palomir::Base ${arg_DEPENDS})
    target_link_options(${arg_TARGET} PRIVATE LINKER:-soname,${name})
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
