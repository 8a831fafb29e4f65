/*
 * Tests groups of loaded assets, the texts and JSON read through them, and the loaders that feed
 * the file system from them. The fixture launches content and puts one preloaded text into the
 * group "Config". The tests then look assets up, with or without a group, and count the bundles in
 * use to tell whether a handle was kept or given back. Some releases are delayed, so time has to
 * be stepped before a count can show them.
 */
#include "AssetPackageSupport/Runtime/Archives/AssetPackageDataFileLoader.h"
#include "AssetPackageSupport/Runtime/Archives/AssetPackageFileArchiveManager.h"
#include "AssetPackageSupport/Runtime/Facade/AssetPackageInterface.h"
#include "Core/Runtime/Disposal/DisposeQueues.h"
#include "FacadeSupport/GameContent.h"
#include "TestSupport/Frames.h"
#include "TestSupport/LogCapture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace TestSupport;

namespace Palomir
{

namespace
{

using Archives = AssetPackageFileArchiveManager;
using testing::StrEq;
using testing::ThrowsMessage;

class FileArchives : public testing::Test
{
protected:
    // The files are added before `Launch`, because the load right after it needs them. One bundle
    // is in use from here on, which the counts in the tests include.
    FileArchives()
    {
        content.Add("Preloaded.txt", "preloaded");
        content.Add("Motto.txt", "onward");
        content.Add("Server.json", R"({"packageName": "Levels"})");
        content.AddTemplate("Crate.template");
        preloaded = content.Launch()->LoadAssetSync("Preloaded.txt");
        Archives::AddLoaded("Config", preloaded);
    }

    GameContent content;
    Ref<AssetHandle> preloaded;
};

TEST_F(FileArchives, GroupsAreListedAndTheirHandlesReleasedWithTheStaticAssets)
{
    // No frame is stepped after this asynchronous load, yet its handle is listed and counted
    // below.
    Archives::AddLoaded("Aside", AssetPackageInterface::LoadAllAssetsAsync<TextAsset>("Motto.txt"));
    // A group name can be taken once. The summary shows that the refused call leaves no second
    // entry.
    EXPECT_THROW(Archives::AddLoaded("Config", preloaded), DuplicateKeyError);

    std::string summary;
    Archives::Instance()->GetSummary(summary);
    EXPECT_EQ(summary, "AssetPackageFileArchiveManager : \n\tConfig\n\t\tPreloaded.txt\n\tAside\n\t\tMotto.txt\n");

    EXPECT_EQ(content.CountBundlesInUse(), 2);
    // Releases the handles of both groups, although the fixture still holds a reference to
    // `preloaded`.
    AssetPackageInterface::ClearStaticDisposableAssets();
    EXPECT_EQ(content.CountBundlesInUse(), 0);
}

TEST_F(FileArchives, AReadTextIsUnloadedSoonUnlessSomeoneElseHoldsIt)
{
    const Ref<TextAsset> motto = Archives::ReadTextAsset("Motto.txt");
    // The group still holds this asset, so disposing the archive must not unload it, as the later
    // read through `preloaded` shows.
    Archives::GetFileArchive("Config", "Preloaded.txt")->Dispose();
    StepSeconds(0.06f);
    EXPECT_EQ(motto->text(), "onward");

    // The text survives the first 0.06 seconds but not 0.16 in all, so the delay before the
    // release ends between the two. The reference then turns false by itself.
    StepSeconds(0.1f);
    EXPECT_FALSE(motto);
    EXPECT_EQ(preloaded->GetAssetObject<TextAsset>()->text(), "preloaded");
    EXPECT_EQ(content.CountBundlesInUse(), 1);
    EXPECT_EQ(Archives::ReadTextAsset("Motto.txt")->text(), "onward");
}

TEST_F(FileArchives, WithoutTheGroupOrTheTextNothingIsServed)
{
    // A group that does not exist, a file that a known group lacks, and an asset that exists but
    // is no text.
    for (const auto& [group, name] :
         {std::pair("Other", "Server.json"), {"Config", "Missing.txt"}, {"Config", "Crate.template"}})
    {
        // Both outputs start out filled, so the checks show that a failed lookup clears them.
        std::string text = "stale";
        auto object = New<AssetPackageInitializePackageParameters>();
        EXPECT_FALSE(Archives::TryGetTextFromTxtAsset(group, name, text));
        EXPECT_EQ(text, "");
        EXPECT_FALSE(Archives::TryGetObjectFromJson(group, name, object));
        EXPECT_FALSE(object);
        EXPECT_THAT([&] { Archives::GetFileArchive(group, name); }, ThrowsMessage<FileNotFoundError>(StrEq(name)));
    }
    EXPECT_THROW(Archives::ReadTextAsset("Missing.txt"), FileNotFoundError);
    // Unlike a missing file, an asset of another kind gives null and does not throw.
    EXPECT_FALSE(Archives::ReadTextAsset("Crate.template"));
}

TEST_F(FileArchives, AJsonFileIsParsedOnce)
{
    Ref<AssetPackageInitializePackageParameters> first;
    Ref<AssetPackageInitializePackageParameters> second;

    ASSERT_TRUE(Archives::TryGetObjectFromJson("Config", "Server.json", first));
    ASSERT_TRUE(Archives::TryGetObjectFromJson("Config", "Server.json", second));

    EXPECT_EQ(first->packageName, "Levels");
    // Both calls answer the same object, so a change made through one reference shows in the
    // other.
    EXPECT_EQ(first, second);
}

TEST_F(FileArchives, ALoadedAssetIsKeptOnlyWhenItIsOfTheAskedKind)
{
    const LogCapture log;
    EXPECT_FALSE(Archives::LoadAsset<SceneObject>("Other", "Crate.template"));
    EXPECT_THAT(log.errors(), testing::ElementsAre(testing::HasSubstr("Other")));
    // The asset is loaded as the wrong kind and given back, so `Preloaded.txt` alone stays in use.
    EXPECT_FALSE(Archives::LoadAsset<TextAsset>("Config", "Crate.template"));
    EXPECT_EQ(content.CountBundlesInUse(), 1);

    const auto crate = Archives::LoadAsset<SceneObject>("Config", "Crate.template");

    EXPECT_EQ(content.CountBundlesInUse(), 2);
    EXPECT_EQ(Archives::LoadAsset<SceneObject>("Config", "Crate.template"), crate);
    // Being kept already does not help: a request for another kind still gets null.
    EXPECT_FALSE(Archives::LoadAsset<TextAsset>("Config", "Crate.template"));
}

TEST_F(FileArchives, BothDataFileLoadersFeedTheFileSystemAndKeepNothing)
{
    const Ref<IPmrDataFileLoader> loaders[] = {New<AssetPackageDataFileLoader>("Config"),
                                               New<AssetPackageDataRawFileLoader>()};
    for (const auto& loader : loaders)
    {
        PmrFileSystem::SetConfigFileLoader(loader);
        EXPECT_EQ(PmrFileSystem::ReadAllText("Motto.txt"), "onward");
        EXPECT_EQ(PmrFileSystem::ReadConfigAllBytes("Motto.txt"), ToBytes("onward"));
        EXPECT_THAT([] { PmrFileSystem::ReadAllText("Missing.txt"); },
                    ThrowsMessage<FileNotFoundError>(StrEq("Missing.txt")));

        // Gives delayed releases their turn. If a loader had kept a file, the count would be above
        // the 1 of the fixture.
        PmrDelayDisposeQueue::OnTick();
        StepSeconds(0.2f);
        EXPECT_EQ(content.CountBundlesInUse(), 1);
    }
}

TEST_F(FileArchives, AVirtualArchiveReadsTheFileAsItIsNow)
{
    // Making the archive does not touch the file, which is missing so far. The same archive can
    // read it once it has been written.
    const auto archive = New<PmrVirtualFileArchive>(content.folder().PathOf("Loose.txt"));
    EXPECT_THROW(archive->text(), FileNotFoundError);

    content.folder().Write("Loose.txt", "loose");

    EXPECT_EQ(archive->text(), "loose");
    EXPECT_EQ(archive->bytes(), ToBytes("loose"));
}

} // namespace

} // namespace Palomir
