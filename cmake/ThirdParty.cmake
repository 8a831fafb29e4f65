# Finds the libraries that Palomir links, here and for a game that uses the installed package.
# docs/building.md lists the target names; debian-packages.txt installs them.

find_package(Boost 1.81 CONFIG REQUIRED)
find_package(CLI11 REQUIRED)
find_package(CURL REQUIRED)
find_package(LibArchive REQUIRED)
find_package(OpenSSL REQUIRED)
find_package(Threads REQUIRED)
find_package(ZLIB REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(nanoflann REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(tsl-ordered-map REQUIRED)

find_package(PkgConfig REQUIRED)
pkg_check_modules(pcre2 REQUIRED IMPORTED_TARGET libpcre2-8)
pkg_check_modules(sleef REQUIRED IMPORTED_TARGET sleef)
pkg_check_modules(stb REQUIRED IMPORTED_TARGET stb)
pkg_check_modules(utf8proc REQUIRED IMPORTED_TARGET libutf8proc)

# Debian ships these two with neither a CMake package nor a pkg-config file.
foreach(library IN ITEMS Recast Detour)
    if(NOT TARGET Recast::${library})
        find_path(RECAST_INCLUDE_DIR Recast.h PATH_SUFFIXES recastnavigation REQUIRED)
        find_library(${library}_LIBRARY ${library} REQUIRED)
        add_library(Recast::${library} UNKNOWN IMPORTED)
        set_target_properties(Recast::${library} PROPERTIES
            IMPORTED_LOCATION ${${library}_LIBRARY}
            INTERFACE_INCLUDE_DIRECTORIES ${RECAST_INCLUDE_DIR})
    endif()
endforeach()
