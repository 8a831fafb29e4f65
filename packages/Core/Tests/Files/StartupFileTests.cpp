/*
 * Looks up startup files by name in a list and unloads them, using two entries that share one name
 * so that list order decides which is meant. Unloading removes the entry, clears its text and
 * destroys its bundle together with the assets loaded from it.
 */
#include "AssetPackage/AssetBundle.h"
#include "Core/Runtime/Files/PmrStartupVirtualFile.h"

#include <gmock/gmock.h>

namespace Palomir
{

TEST(StartupFiles, UnloadingTakesTheFirstOfItsNameWithAllItLoaded)
{
    using Utils = PmrStartupVirtualFileUtils;
    const auto first = New<PmrStartupVirtualFile>();
    const auto second = New<PmrStartupVirtualFile>();
    first->fileName = second->fileName = "boot";
    first->contentText = "first";
    first->contentAssetBundle = AssetBundle::LoadFromMemory(BundleArchive::Write({{"Assets/a.txt", AsBytes("a")}}));
    Utils::Files files{first, second};

    EXPECT_EQ(Utils::GetStartupFileContentText(files, "boot"), "first");
    // Names are case-sensitive, and a miss throws.
    EXPECT_THROW(Utils::GetStartupFileContentBytes(files, "Boot"), FileNotFoundError);
    const auto bundle = Utils::GetStartupFileContentAssetBundle(files, "boot");
    const auto asset = bundle->LoadAsset("Assets/a.txt");
    ASSERT_TRUE(asset);

    // An unknown name is ignored and leaves the list as it was.
    Utils::UnloadStartupFile(files, "other");
    Utils::UnloadStartupFile(files, "boot");
    EXPECT_THAT(files, testing::ElementsAre(second));
    EXPECT_EQ(first->contentText, "");
    EXPECT_FALSE(bundle);
    EXPECT_FALSE(asset);
}

} // namespace Palomir
