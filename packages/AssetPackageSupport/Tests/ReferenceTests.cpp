/*
 * Checks how a scene object reference is read from JSON and how the bundle name table finds level
 * variants. The table is static: Initialize replaces its names, and later lookups work on whatever
 * it last accepted.
 */
#include "AssetPackageSupport/Runtime/References/AssetBundleNameLODUtls.h"
#include "AssetPackageSupport/Runtime/References/PmrAssetPathReference.h"
#include "Base/Errors.h"
#include "Base/Json/Json.h"
#include "TestSupport/LogCapture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace TestSupport;

namespace Palomir
{

namespace
{

using Names = std::vector<std::string>;
using Table = AssetBundleNameLODUtls;
using testing::ElementsAre;

TEST(AssetReferences, AreReadWithTheirInheritedFieldsAndDefaults)
{
    const auto reference =
        Json::Read<PmrSceneObjectPackageReference>(R"({"assetPath": "Hat.template", "parentNodeName": "Head"})");

    // The input leaves out mustWaitForFinish and packageName, so both appear with their defaults.
    EXPECT_EQ(
        Json::Write(reference),
        R"({"assetPath":"Hat.template","mustWaitForFinish":false,"parentNodeName":"Head","packageName":"DefaultPackage"})");
}

TEST(BundleLevels, OnlyListedVariantsExist)
{
    Table::Initialize(Names{"a.ab", "a-lod2.ab", "b.ab", "c"});
    AssetBundleNameLODInfo info;
    ASSERT_TRUE(Table::TryGetAssetBundleNameLODIndex("a.ab", info));
    // Level n has bit n - 1 and slot n - 1, so a lone lod2 variant gives 1 << 1 = 2 and fills the
    // middle slot.
    EXPECT_EQ(info.indexMask, 2);
    EXPECT_THAT(info.lodNames, ElementsAre("<NONE>", "a-lod2.ab", "<NONE>"));
    // Level 34 would shift by 33, which many processors treat as 1, the bit that is set here, so
    // the range has to be checked before the mask.
    for (const int level : {-1, 0, 1, 2, 3, 34})
    {
        // A failed lookup must clear the name, not leave the old one.
        std::string name = "stale";
        EXPECT_EQ(Table::TryGetAssetBundleNameLOD(info, level, name), level == 2);
        EXPECT_EQ(name, level == 2 ? "a-lod2.ab" : "");
    }

    for (const char* plain : {"b.ab", "c"})
    {
        ASSERT_TRUE(Table::TryGetAssetBundleNameLODIndex(plain, info));
        EXPECT_EQ(info.indexMask, 0);
        // A name without variants has this marker in each slot, while "<NONE>" marks a gap beside
        // another variant.
        EXPECT_THAT(info.lodNames, testing::Each("<EMPTY>"));
    }
}

TEST(BundleLevels, ReadingBuildsTheEntryUntilTheTableIsReplaced)
{
    Table::Initialize(Names{"a.ab", "a-lod1.ab"});
    EXPECT_EQ(Table::ReadAssetBundleNameLOD("a.ab", 1), "a-lod1.ab");
    EXPECT_EQ(Table::ReadAssetBundleNameLOD("a.ab", 0), "a.ab");
    EXPECT_THROW(Table::ReadAssetBundleNameLOD("a.ab", 4), RangeError);

    EXPECT_THROW(Table::Initialize(Names{"x.ab", "x.ab"}), DuplicateKeyError);
    // The rejected list left the old table in place, where a.ab still has a variant.
    EXPECT_EQ(Table::ReadAssetBundleNameLOD("a.ab", 3), "<NONE>");
    Table::Initialize(Names{"a.ab"});
    EXPECT_EQ(Table::ReadAssetBundleNameLOD("a.ab", 1), "<EMPTY>");
}

TEST(BundleLevels, UnknownNamesAreLogged)
{
    const LogCapture log;
    AssetBundleNameLODInfo info;
    EXPECT_FALSE(Table::TryGetAssetBundleNameLODIndex("a.ab", info));
    Table::Initialize({});
    EXPECT_FALSE(Table::TryGetAssetBundleNameLODIndex("a.ab", info));
    // Falling back to the given name logs one message of its own, without a lookup message before
    // it.
    EXPECT_EQ(Table::ReadAssetBundleNameLOD("a.ab", 2), "a.ab");

    EXPECT_THAT(log.messages(), ElementsAre("TryGetAssetBundleNameLODIndex Failed Lookup == null  : a.ab",
                                            "TryGetAssetBundleNameLODIndex Failed info NOT found : a.ab",
                                            "ReadAssetBundleNameLOD LODIndex = 2 is Missing"));
}

} // namespace

} // namespace Palomir
