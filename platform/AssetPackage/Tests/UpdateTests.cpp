#include "Base/Errors.h"
#include "Base/IO/File.h"
#include "Base/IO/Path.h"
#include "Base/Text/Strings.h"
#include "ContentSupport/TestContent.h"
#include "Engine/Application/Application.h"
#include "Engine/Objects/Asset.h"
#include "TestSupport/Frames.h"
#include "TestSupport/LogCapture.h"
#include "TestSupport/LoopbackServer.h"

#include <gmock/gmock.h>
#include <sys/resource.h>

#include <csignal>

using namespace Engine;
using namespace TestSupport;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace
{

/// An application shipped with version 1, and a server that has version 2: one file unchanged, one changed, two new.
class Update : public testing::Test
{
protected:
    Update()
    {
        content.Add("packing.json", R"({"rules": [{"path": "Extra.txt", "tags": ["extra"]}]})");
        content.Add("Same.txt", "same");
        content.Add("Changed.txt", "old");
        content.Ship("1");
        content.Add("Changed.txt", "new");
        content.Add("Big.txt", big);
        content.Add("Extra.txt", "extra");
        published = content.Publish("2");
        server.ServeFolder(content.serverFolder());
        Restart();
    }

    void Restart(const std::string& fallbackUrl = {})
    {
        PackageParameters parameters = TestContent::Host(server.Url(), fallbackUrl);
        parameters.stallTimeout = stallTimeout;
        parameters.minRateWindow = minRateWindow;
        parameters.retryDelay = 0.0f;
        package = content.Start(parameters);
    }

    /// Steps until the operation is done, and gives its error.
    static std::string Finish(const Ref<PackageOperation>& operation)
    {
        EXPECT_TRUE(StepUntil([&] { return operation->isDone(); }));
        return operation->error();
    }

    static std::string Download(const Ref<DownloaderOperation>& downloader)
    {
        downloader->BeginDownload();
        return Finish(downloader);
    }

    std::string UpdateTo(const std::string& version) { return Finish(package->UpdatePackageManifestAsync(version)); }

    /// The asset's text, or else why it failed to load.
    std::string Read(const std::string& path)
    {
        const auto handle = package->LoadAssetSync<TextAsset>(path);
        return handle->hasSucceeded() ? handle->GetAssetObject<TextAsset>()->text() : handle->lastError();
    }

    std::string FileOf(const std::string& path) const { return "/" + published->FindBundleOfAsset(path)->fileName(); }
    std::string Served(const std::string& file) const { return ReadFile(content.serverFolder() + file); }

    std::vector<std::string> CachedFiles(std::string_view extension) const
    {
        auto files = Directory::GetFiles(content.cacheFolder());
        std::erase_if(files, [&](const std::string& path) { return !path.ends_with(extension); });
        return files;
    }

    const std::string big = std::string(1'500'000, 'x');
    const std::string manifestFile = "/DefaultPackage_2.manifest";
    float stallTimeout = 30.0f;
    float minRateWindow = 60.0f;
    TestContent content;
    LoopbackServer server;
    Ref<PackageManifest> published;
    Ref<ResourcePackage> package;
};

TEST_F(Update, FetchesOnlyWhatChangedAndRemembersIt)
{
    const auto old = package->LoadAssetSync("Changed.txt");
    const auto version = package->RequestPackageVersionAsync();
    ASSERT_EQ(Finish(version), "");
    EXPECT_THAT(server.requests()[0].target, HasSubstr(".version?"));
    ASSERT_EQ(UpdateTo(version->packageVersion()), "");

    const auto downloader = package->CreateResourceDownloader(2, 0);
    std::vector<std::string> begun;
    std::vector<bool> finishes;
    DownloadUpdateData last;
    downloader->downloadFileBeginCallback = [&](const DownloadFileData& file) { begun.push_back(file.fileName); };
    downloader->downloadUpdateCallback = [&](const DownloadUpdateData& update) { last = update; };
    downloader->downloadFinishCallback = [&](const DownloaderFinishData& end) { finishes.push_back(end.succeed); };
    ASSERT_EQ(Download(downloader), "");

    EXPECT_THAT(begun, testing::UnorderedElementsAre("Big_txt.ab", "Changed_txt.ab", "Extra_txt.ab"));
    EXPECT_THAT(finishes, ElementsAre(true));
    EXPECT_EQ(last.currentDownloadCount, 3);
    EXPECT_EQ(last.currentDownloadBytes, downloader->totalDownloadBytes());
    EXPECT_EQ(Read("Changed.txt"), "new");
    EXPECT_EQ(old->GetAssetObject<TextAsset>()->text(), "old");

    const std::size_t requestCount = server.requests().size();
    Restart();
    EXPECT_EQ(UpdateTo(""), "");
    EXPECT_EQ(package->packageVersion(), "2");
    EXPECT_TRUE(Read("Big.txt") == big);
    EXPECT_EQ(Read("Same.txt"), "same");
    EXPECT_EQ(server.requests().size(), requestCount);
}

TEST_F(Update, ClearingKeepsWhatTheCurrentVersionUses)
{
    UpdateTo("2");
    Download(package->CreateResourceDownloader(4, 0));
    content.Add("Big.txt", "small");
    content.Publish("3");
    UpdateTo("3");

    EXPECT_EQ(Finish(package->ClearUnusedCacheFilesAsync()), "");
    EXPECT_EQ(CachedFiles(".bundle").size(), 2);
    EXPECT_EQ(package->CreateResourceDownloader(4, 0)->totalDownloadCount(), 1);
}

TEST_F(Update, ANewApplicationStartsFromItsOwnContent)
{
    UpdateTo("2");
    content.Ship("3");
    Restart();
    EXPECT_EQ(package->packageVersion(), "3");
}

TEST_F(Update, DownloadersSelectByTagAndByName)
{
    UpdateTo("2");
    EXPECT_EQ(Download(package->CreateResourceDownloader({"extra", "unused"}, 1, 0)), "");
    EXPECT_THAT(CachedFiles(".bundle"), ElementsAre(content.cacheFolder() + FileOf("Extra.txt")));
    EXPECT_EQ(package->CreateDownloaderByBundleNames({"Same_txt.ab", "Big_txt.ab"}, 1, 0)->totalDownloadCount(), 1);
    EXPECT_THROW(package->CreateDownloaderByBundleNames({"no.ab"}, 1, 0), KeyError);
}

TEST_F(Update, RetriesOutlastACutAServerErrorAndAStall)
{
    stallTimeout = 1.0f;
    Restart();
    UpdateTo("2");
    const std::string file = FileOf("Big.txt");
    server.RouteSequence(
        file, {{.body = Served(file), .cutAfter = 700'000}, {.status = 503}, {.held = true}, {.body = Served(file)}});

    EXPECT_EQ(Download(package->CreateResourceDownloader(4, 3)), "");
    EXPECT_EQ(server.CountRequests(file), 4);
    EXPECT_TRUE(Read("Big.txt") == big);
    EXPECT_THAT(CachedFiles(".tmp"), IsEmpty());
}

TEST_F(Update, ADownloadThatDripsIsGivenUpAndRetried)
{
    minRateWindow = 1.0f;
    Restart();
    UpdateTo("2");
    const std::string file = FileOf("Big.txt");
    server.RouteSequence(file,
                         {{.body = Served(file), .dripEvery = std::chrono::milliseconds(100)}, {.body = Served(file)}});

    EXPECT_EQ(Download(package->CreateResourceDownloader(4, 1)), "");
    EXPECT_EQ(server.CountRequests(file), 2);
    EXPECT_TRUE(Read("Big.txt") == big);
}

TEST_F(Update, TheFallbackHostServesWhatTheMainOneSpoils)
{
    LoopbackServer fallback;
    fallback.ServeFolder(content.serverFolder());
    Restart(fallback.Url());
    server.Route(manifestFile, {.body = "<html>Sign in to this network</html>"});
    server.Route(FileOf("Big.txt"), {.status = 500});

    EXPECT_EQ(UpdateTo("2"), "");
    EXPECT_EQ(Download(package->CreateResourceDownloader(4, 0)), "");
    EXPECT_EQ(fallback.requests().size(), 2);
}

TEST_F(Update, AChangedBundleIsRefused)
{
    UpdateTo("2");
    const std::string file = FileOf("Changed.txt");
    const std::pair<std::string, std::string> cases[] = {{Replace(Served(file), "new", "bad"), "does not match"},
                                                         {Served(file).substr(1), "does not match"},
                                                         {Served(file) + big, "longer than"}};
    for (const auto& [body, problem] : cases)
    {
        server.Route(file, {.body = body});
        const auto downloader = package->CreateDownloaderByBundleNames({"Changed_txt.ab"}, 1, 1);
        std::vector<std::string> errors;
        downloader->downloadErrorCallback = [&](const DownloadErrorData& error) { errors.push_back(error.errorInfo); };
        EXPECT_THAT(Download(downloader), HasSubstr(problem));
        EXPECT_THAT(errors, ElementsAre(HasSubstr(problem)));
        EXPECT_THAT(Read("Changed.txt"), HasSubstr(problem));
        EXPECT_EQ(CachedFiles("").size(), 1) << "only the manifest";
    }

    server.RemoveRoute(file);
    EXPECT_EQ(Read("Changed.txt"), "new");
}

TEST_F(Update, AForgedOrMisplacedManifestIsRefused)
{
    content.settings.packageName = "Other";
    content.Publish("2");
    const std::pair<std::string, std::string> cases[] = {
        {Replace(Served(manifestFile), "Extra.txt", "Evil!.txt"), "bad signature"},
        {std::string(AsText(published->WriteSigned(SigningKey::Generate()))), "bad signature"},
        {"", "bad signature"},
        {Served("/DefaultPackage_1.manifest"), "that of 'DefaultPackage' 1"},
        {Served("/Other_2.manifest"), "that of 'Other' 2"},
    };
    for (const auto& [body, problem] : cases)
    {
        server.Route(manifestFile, {.body = body});
        EXPECT_THAT(UpdateTo("2"), HasSubstr(problem));
        EXPECT_EQ(package->packageVersion(), "1");
    }
}

TEST_F(Update, UnsafeVersionsAreErrors)
{
    EXPECT_THAT(UpdateTo("../2"), HasSubstr("not a valid version"));
    EXPECT_THAT(server.requests(), IsEmpty());
    server.Route("/DefaultPackage.version", {.body = "a/b"});
    EXPECT_THAT(Finish(package->RequestPackageVersionAsync()), HasSubstr("not a valid version"));
}

TEST_F(Update, ADamagedCacheIsFetchedAgain)
{
    UpdateTo("2");
    Download(package->CreateResourceDownloader(4, 0));
    const std::string file = FileOf("Changed.txt");
    File::WriteAllText(content.cacheFolder() + file, Replace(Served(file), "new", "bad"));
    File::WriteAllText(content.cacheFolder() + FileOf("Big.txt"), "cut short");
    File::WriteAllText(content.cacheFolder() + file + ".1-1.tmp", "left by a killed run");
    Restart();

    EXPECT_THAT(CachedFiles(".tmp"), IsEmpty());
    EXPECT_EQ(package->CreateResourceDownloader(4, 0)->totalDownloadCount(), 1);
    const auto handle = package->LoadAssetAsync("Changed.txt");
    ASSERT_TRUE(StepUntil([&] { return handle->isDone(); }));
    EXPECT_EQ(handle->GetAssetObject<TextAsset>()->text(), "new");
    EXPECT_EQ(server.CountRequests(file), 2);
}

TEST_F(Update, TheWritableFolderCannotBringItsOwnKey)
{
    const LogCapture log;
    UpdateTo("2");
    const SigningKey intruder = SigningKey::Generate();
    File::WriteAllBytes(CachedFiles(".manifest").at(0), published->WriteSigned(intruder));
    File::WriteAllText(content.cacheFolder() + "/DefaultPackage.pub", intruder.publicKey().ToPem());
    Restart();

    EXPECT_EQ(package->packageVersion(), "1");
    EXPECT_TRUE(log.Contains("bad signature"));
}

TEST_F(Update, AFullDiskFailsTheDownloadAndLeavesTheCacheUsable)
{
    UpdateTo("2");
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit original = {};
    getrlimit(RLIMIT_FSIZE, &original);
    const rlimit small = {100'000, original.rlim_max};
    setrlimit(RLIMIT_FSIZE, &small);
    const std::string error = Download(package->CreateResourceDownloader(1, 0));
    setrlimit(RLIMIT_FSIZE, &original);

    EXPECT_THAT(error, HasSubstr("Could not write"));
    EXPECT_THAT(CachedFiles(".tmp"), IsEmpty());
    Restart();
    EXPECT_EQ(Download(package->CreateResourceDownloader(1, 0)), "");
    EXPECT_TRUE(Read("Big.txt") == big);
}

TEST_F(Update, APausedDownloaderBeginsNoFurtherFile)
{
    UpdateTo("2");
    server.Route(FileOf("Big.txt"), {.body = Served(FileOf("Big.txt")), .held = true});
    const auto downloader = package->CreateResourceDownloader(1, 0);
    downloader->BeginDownload();
    ASSERT_TRUE(StepUntil([&] { return server.CountRequests(FileOf("Big.txt")) == 1; }));

    downloader->PauseDownload();
    server.Release();
    ASSERT_TRUE(StepUntil([&] { return downloader->currentDownloadCount() == 1; }));
    StepFrames(20);
    EXPECT_EQ(server.CountRequests(FileOf("Changed.txt")), 0);

    downloader->ResumeDownload();
    EXPECT_EQ(Finish(downloader), "");
}

TEST_F(Update, ACallbackMayCancelTheDownload)
{
    UpdateTo("2");
    // Every file is held, so that none can arrive whole before the first one's start is reported: a file that has
    // arrived is kept, cancelled or not, and on a slow machine a small one could.
    for (const char* name : {"Big.txt", "Changed.txt", "Extra.txt"})
    {
        server.Route(FileOf(name), {.held = true});
    }
    const auto downloader = package->CreateResourceDownloader(1, 0);
    std::vector<bool> finishes;
    downloader->downloadFileBeginCallback = [&](const DownloadFileData&) { downloader->CancelDownload(); };
    downloader->downloadFinishCallback = [&](const DownloaderFinishData& end) { finishes.push_back(end.succeed); };

    EXPECT_THAT(Download(downloader), HasSubstr("cancelled"));
    EXPECT_THAT(finishes, ElementsAre(false));
    EXPECT_THAT(CachedFiles(".bundle"), IsEmpty());
}

TEST_F(Update, WithOnlyTheKeyPackedTheFirstRunNeedsTheServer)
{
    content.Ship("2", BuiltinContent::KeyOnly);
    EXPECT_THROW(content.Start({.playMode = AssetPackagePlayMode::OfflinePlayMode}), InvalidOperationError);
    Restart();
    EXPECT_THAT(UpdateTo(""), HasSubstr("no manifest"));
    EXPECT_EQ(UpdateTo("2"), "");
    EXPECT_EQ(Read("Same.txt"), "same");
}

TEST_F(Update, OfflineModeKnowsOnlyItsOwnVersion)
{
    UpdateTo("2");
    package = content.Start({.playMode = AssetPackagePlayMode::OfflinePlayMode});
    const auto version = package->RequestPackageVersionAsync();
    Finish(version);
    EXPECT_EQ(version->packageVersion(), "1");
    EXPECT_NE(UpdateTo("2"), "");
    EXPECT_EQ(Read("Changed.txt"), "old");
}

TEST_F(Update, WebModeReadsEverythingFromTheApplicationsServer)
{
    server.ServeFolder(std::exchange(Application::environment().streamingAssetsPath, server.Url()));
    package = AssetPackages::GetPackage("DefaultPackage");
    package->DestroyNow();
    EXPECT_EQ(Finish(package->InitializeAsync({.playMode = AssetPackagePlayMode::WebPlayMode})), "");
    EXPECT_EQ(Read("Changed.txt"), "old");
}

} // namespace
