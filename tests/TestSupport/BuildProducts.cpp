/*
 * Finds built files for tests, code packages beside the running executable and apps below a folder
 * fixed at compile time.
 */
#include "TestSupport/BuildProducts.h"

#include "TestSupport/TemporaryFolder.h"

#include <filesystem>

namespace TestSupport
{

std::vector<uint8_t> ReadCodePackage(std::string_view name)
{
    // Resolving the executable's own link makes the result independent of the working directory.
    const std::filesystem::path folder = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    const std::string content = ReadFile(folder / (std::string(name) + ".dll"));
    return {content.begin(), content.end()};
}

std::string AppPath(std::string_view name)
{
    return std::filesystem::path(PMR_APP_FOLDER) / name;
}

} // namespace TestSupport
