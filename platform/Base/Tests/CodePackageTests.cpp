/*
 * Loads two sample packages into the test process and calls their static methods by name, to see
 * which state is shared and which stays apart. Loaded packages stay registered for the life of the
 * process, so the order of loads and calls decides the expected numbers. The second test feeds cut
 * or meaningless bytes to the loader before it loads the whole package.
 */
#include "Base/CodePackages/CodePackage.h"
#include "Base/Errors.h"
#include "Base/Objects/Lifetime.h"
#include "TestSupport/BuildProducts.h"

#include <gtest/gtest.h>

namespace Engine
{
namespace
{

using TestSupport::ReadCodePackage;

// Neither lookup is checked, so both names must exist. The null instance suits static methods
// only.
int Call(const CodePackage& package, std::string_view type, std::string_view method)
{
    return package.FindType(type)->GetMethod(method)->Invoke(nullptr).Get<int>();
}

TEST(CodePackages, TwoPackagesKeepTheirOwnTypesAndShareStatics)
{
    Immortal<int, Object>() = 10;
    const CodePackage& first = CodePackage::Load(ReadCodePackage("Palomir.Sample.First"));
    const CodePackage& second = CodePackage::Load(ReadCodePackage("Palomir.Sample.Second"));

    EXPECT_EQ(second.name(), "Palomir.Sample.Second");
    EXPECT_EQ(CodePackage::GetLoaded().back(), &second);
    EXPECT_EQ(second.FindType("Sample.First"), nullptr);
    EXPECT_EQ(Type::Find("Sample.First")->package(), &first);

    // The host set this counter to 10, so the calls give 11 and then 12. The other counter starts
    // at 0 and reaches 2 only if both packages use one static.
    EXPECT_EQ(Call(first, "Sample.First", "CountWithHost"), 11);
    EXPECT_EQ(Call(second, "Sample.Second", "CountWithHost"), 12);
    EXPECT_EQ(Call(first, "Sample.First", "CountAmongPackages"), 1);
    EXPECT_EQ(Call(second, "Sample.Second", "CountAmongPackages"), 2);
}

TEST(CodePackages, BytesThatAreNoWholePackageRaise)
{
    const Bytes bytes = ReadCodePackage("Palomir.Sample.First");
    // The last cuts leave every loaded segment whole and take only the section-header table, which the linker puts at
    // the end, or part of it.
    for (const std::size_t length : {std::size_t{0}, std::size_t{10}, std::size_t{64}, std::size_t{1000},
                                     std::size_t{5000}, std::size_t{20000}, bytes.size() - 64, bytes.size() - 1})
    {
        EXPECT_THROW(CodePackage::Load(ByteSpan(bytes).first(length)), FormatError) << length;
    }
    EXPECT_THROW(CodePackage::Load(Bytes(4096, 'x')), FormatError);

    // This load must succeed, so the package may not have been loaded earlier in the process. It
    // also shows that the refused attempts registered nothing.
    CodePackage::Load(bytes);
    EXPECT_THROW(CodePackage::Load(bytes), InvalidOperationError);
}

} // namespace
} // namespace Engine
