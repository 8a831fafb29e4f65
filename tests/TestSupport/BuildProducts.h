#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace TestSupport
{

/// The bytes of the code package built from Tests/CodePackages/<name>/ of the library under test.
std::vector<uint8_t> ReadCodePackage(std::string_view name);

/// Where the executable of an app lies. An app's own tests find it built; others name it in TEST_DEPENDS.
std::string AppPath(std::string_view name);

} // namespace TestSupport
