# Finds the libraries that only tests and benchmarks use.

find_package(GTest CONFIG REQUIRED)
find_package(benchmark REQUIRED)
find_package(spdlog REQUIRED)

pkg_check_modules(httplib REQUIRED IMPORTED_TARGET cpp-httplib)
pkg_check_modules(muparser REQUIRED IMPORTED_TARGET muparser)
