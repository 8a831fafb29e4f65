# What `cmake --install` delivers: libraries, apps, headers and the package for find_package(Palomir).

include(CMakePackageConfigHelpers)

# Adds a target to the installed package, unless it belongs to the tests or the sample.
function(palomir_install target)
    file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
    if(NOT folder MATCHES "^(tests|sample)(/|$)")
        set_target_properties(${target} PROPERTIES INSTALL_RPATH "$ORIGIN;$ORIGIN/../${CMAKE_INSTALL_LIBDIR}")
        install(TARGETS ${target} EXPORT PalomirTargets)
    endif()
endfunction()

install(DIRECTORY platform/ packages/ DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/Palomir
    FILES_MATCHING PATTERN *.h PATTERN *.inl PATTERN Tests EXCLUDE PATTERN Benchmarks EXCLUDE PATTERN Fuzz EXCLUDE)

block()
    set(destination ${CMAKE_INSTALL_LIBDIR}/cmake/Palomir)
    set(versionFile ${PROJECT_BINARY_DIR}/PalomirConfigVersion.cmake)
    write_basic_package_version_file(${versionFile} COMPATIBILITY ExactVersion)
    install(EXPORT PalomirTargets NAMESPACE Palomir:: DESTINATION ${destination})
    install(FILES cmake/PalomirConfig.cmake cmake/CodePackage.cmake cmake/ThirdParty.cmake cmake/Arm64Toolchain.cmake
        ${versionFile}
        DESTINATION ${destination})
endblock()
