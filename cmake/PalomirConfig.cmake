# Read by find_package(Palomir): gives Palomir::Core and the other libraries, the apps, and palomir_code_package.

include(${CMAKE_CURRENT_LIST_DIR}/ThirdParty.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/PalomirTargets.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/CodePackage.cmake)
