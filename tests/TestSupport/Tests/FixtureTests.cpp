/*
 * Checks the test helpers themselves: the temporary folder's lifetime and exact content, the
 * allocation counter's starting point, and the loading of code packages that depend on each other.
 */
#include "TestSupport/AllocationCounter.h"
#include "TestSupport/BuildProducts.h"
#include "TestSupport/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <dlfcn.h>
#include <filesystem>
#include <string>

namespace TestSupport
{
namespace
{

TEST(TemporaryFolder, KeepsFilesUntilItEnds)
{
    // The explicit length keeps the zero byte, at which a plain literal would end.
    const std::string content("a\0b", 3);
    std::string path;
    {
        const TemporaryFolder folder;
        path = folder.path();
        folder.Write("deep/file", content);
        EXPECT_EQ(folder.Read("deep/file"), content);
        EXPECT_ANY_THROW(folder.Read("missing"));
    }
    EXPECT_FALSE(std::filesystem::exists(path));
}

TEST(AllocationCounter, CountsFromItsOwnStart)
{
    const TemporaryFolder folder;
    const AllocationCounter allocations;
    EXPECT_EQ(allocations.count(), 0u);

    // Exactly one allocation is expected, which takes a path too long for the string's inline
    // buffer.
    const std::string copy = folder.path();
    EXPECT_EQ(allocations.count(), 1u);
    EXPECT_EQ(copy, folder.path());
}

TEST(BuildProducts, CodePackageFindsItsDependencyByNameOnceThatIsLoaded)
{
    const TemporaryFolder folder;
    const auto load = [&](const std::string& name) {
        const auto bytes = ReadCodePackage(name);
        // RTLD_NOW resolves every symbol during loading, so a missing dependency fails here and
        // not at the first call. That is why Second is refused until First is loaded.
        return dlopen(folder.Write(name + ".bytes", std::string(bytes.begin(), bytes.end())).c_str(), RTLD_NOW);
    };

    EXPECT_EQ(load("Palomir.Probe.Second"), nullptr);
    ASSERT_NE(load("Palomir.Probe.First"), nullptr);
    void* second = load("Palomir.Probe.Second");
    ASSERT_NE(second, nullptr);

    const auto nameOfDependency = reinterpret_cast<const char* (*)()>(dlsym(second, "NameOfDependency"));
    EXPECT_STREQ(nameOfDependency(), "Palomir.Probe.First");
}

} // namespace
} // namespace TestSupport
