/*
 * Tests the package facade from its start parameters to updating, downloading and clearing
 * content. Some tests set parameters and read the state that follows, others move an operation by
 * hand to see when its proxy starts, reports and lets go. The hosted tests publish versions and
 * fetch them from a local server. The static calls share one set of parameters and one current
 * package, so their order within a test matters. Results arrive while frames are stepped, and a
 * finish callback gets status 2 for success and 3 for failure.
 */
#include "AssetPackageSupport/Runtime/Facade/AssetPackageEditModeInitializer.h"
#include "AssetPackageSupport/Runtime/Facade/AssetPackageInterface.h"
#include "AssetPackageSupport/Runtime/Facade/StreamingAssetsHelper.h"
#include "AssetPackageSupport/Runtime/Operations/PackageOperationProxies.h"
#include "Base/IO/File.h"
#include "Base/Text/Format.h"
#include "Core/Runtime/Routines/RoutineRunner.h"
#include "Engine/Application/Application.h"
#include "Engine/Objects/Asset.h"
#include "FacadeSupport/GameContent.h"
#include "TestSupport/Frames.h"
#include "TestSupport/LogCapture.h"
#include "TestSupport/LoopbackServer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <optional>

using namespace TestSupport;

namespace Palomir
{

namespace
{

using Facade = AssetPackageInterface;
using testing::ElementsAre;
using testing::HasSubstr;

/// What a finish callback was told.
struct Report
{
    // The callback points back to this report, which therefore has to outlive the operation. It
    // samples `isReady` during the call, to show whether the package was ready by the time its
    // user was told.
    Facade::FinishAction Listener()
    {
        return [this](int givenStatus, const std::string& givenText, const std::string&) {
            status = givenStatus;
            text = givenText;
            wasReady = Facade::isReady;
        };
    }

    /// Steps frames until the callback has come, and answers its status.
    int Await()
    {
        EXPECT_TRUE(StepUntil([&] { return status.has_value(); }));
        // Taking the status out makes the next `Await` wait for a new callback. After a timeout
        // the answer is 0, which matches neither success nor failure. `text` is left in place, so
        // a version reported there can be passed on.
        return std::exchange(status, std::nullopt).value_or(0);
    }

    std::optional<int> status;
    std::string text;
    bool wasReady = false;
};

/// An operation that the test moves by hand, and its proxy.
class ManualOperation final : public PackageOperation
{
public:
    using PackageOperation::setProgress;
    using PackageOperation::Succeed;

protected:
    // The operation does not end by itself; it goes on yielding until the test calls `Succeed`.
    StepResult Step() override { return StepResult::Yield; }
};

class ManualProxy final : public AsyncOperationProxy
{
public:
    Ref<ManualOperation> operation;

protected:
    // Each run gets a new operation, and `operation` refers to the latest one. A test that needs
    // an earlier one has to copy the reference before it runs the proxy again.
    Ref<PackageOperation> GetAsyncOperation() override { return operation = New<ManualOperation>(); }
};

TEST(AssetFacade, MissingParametersKeepTheirDefaults)
{
    // An empty text is accepted and gives the defaults, unlike the broken JSON at the end of this
    // test.
    const auto defaults = Facade::SetAssetPackageInitializePackageParameters("");
    EXPECT_EQ(defaults->playModeEnum(), AssetPackagePlayMode::EditorSimulateMode);
    // The default mode has no operation to offer here, yet the default package exists afterwards.
    EXPECT_FALSE(Facade::GetInitializePackageAsyncOperation());
    EXPECT_EQ(AssetPackages::defaultPackage()->packageName(), "DefaultPackage");

    const auto given = Facade::SetAssetPackageInitializePackageParameters(
        R"({"playMode": "Sideways", "operationSystemMaxTimeSlice": 25})");
    // The JSON leaves this field out, so it keeps its default, while the given time slice of 25
    // has already been passed on to `AssetPackages`.
    EXPECT_EQ(given->progressInterval, 0.1f);
    EXPECT_EQ(AssetPackages::operationSystemMaxTimeSlice(), 25);
    // A mode name is not checked while parsing; an unknown one fails when the enum is asked for.
    EXPECT_THROW(given->playModeEnum(), FormatError);

    // Text that cannot be parsed throws and leaves the parameters of the previous call in force.
    EXPECT_THROW(Facade::SetAssetPackageInitializePackageParameters("{"), FormatError);
    EXPECT_EQ(Facade::initializePackageParameters(), given);
}

TEST(AssetFacade, AddressesEndInThePlatformsFolder)
{
    const auto parameters = Facade::SetAssetPackageInitializePackageParameters(
        R"({"hostServerIP": "main", "fallbackHostServerIP": "spare"})");
    // The test has chosen no platform yet, so the `Android` folder comes from the environment that
    // it starts with.
    EXPECT_EQ(Facade::remoteServices()->GetRemoteMainURL("f"), "main/Android/f");

    // The facade shares this object, so the new host shows in the addresses after the override
    // below. The empty argument of that call leaves the spare host alone.
    parameters->hostServerIP = "moved";
    using enum RuntimePlatform;
    // A platform's folder need not bear its name: `MacPlayer` turns the main address into
    // "moved/PC/f".
    for (const auto& [platform, folder] : {std::pair(IOS, "iOS"), {WebGL, "WebGL"}, {MacPlayer, "PC"}})
    {
        Application::environment().platform = platform;
        Facade::OverrideAssetPackageInitializePackageParameters({});
        EXPECT_EQ(Facade::remoteServices()->GetRemoteMainURL("f"), Format("moved/{0}/f", folder));
        EXPECT_EQ(Facade::remoteServices()->GetRemoteFallbackURL("f"), Format("spare/{0}/f", folder));
    }
}

TEST(AssetFacade, WithoutAFallbackHostThereIsNoFallbackAddress)
{
    // A blank host counts as none, just as an empty one does.
    for (const std::string_view host : {"", " "})
    {
        // `Format` turns the doubled braces into single ones for the JSON and replaces only `{0}`.
        const auto parameters = Facade::SetAssetPackageInitializePackageParameters(
            Format(R"({{"hostServerIP": "main", "fallbackHostServerIP": "{0}"}})", host));
        EXPECT_EQ(parameters->GetFallbackHostServerURL(), "");
        // The result is the empty text, not an address that lacks its host, such as "/Android/f".
        EXPECT_EQ(Facade::remoteServices()->GetRemoteFallbackURL("f"), "");
        EXPECT_EQ(Facade::remoteServices()->GetRemoteMainURL("f"), "main/Android/f");
    }
}

TEST(AssetFacade, OnlyANewPackageBecomesTheManagersDefault)
{
    Facade::SetDefaultPackage();
    Facade::SetDefaultPackage("Levels");
    // This package exists already, so it becomes the facade's current package again, but the
    // manager's default stays with `Levels`, the last one that was newly made.
    Facade::SetDefaultPackage();

    EXPECT_EQ(Facade::currentPackage()->packageName(), "DefaultPackage");
    EXPECT_EQ(Facade::initializePackageParameters()->packageName, "DefaultPackage");
    EXPECT_EQ(AssetPackages::defaultPackage()->packageName(), "Levels");

    Facade::DestroyPackage("Levels");
    // The package is gone by now, so its name is no longer a known key.
    EXPECT_THROW(Facade::DestroyAsync("Levels"), KeyError);
}

TEST(AssetFacade, EveryWayForTheInitialisationToFailIsReported)
{
    const LogCapture log;
    // Nothing is shipped from this content, so the offline mode cannot find its
    // `DefaultPackage.pub`.
    const GameContent nothingShipped;
    for (const auto& [mode, reason] : {std::pair("EditorSimulateMode", "play mode"),
                                       {"CustomPlayMode", "play mode"},
                                       {"Sideways", "Sideways"},
                                       {"OfflinePlayMode", "DefaultPackage.pub"}})
    {
        Report report;
        // Writes to the shared parameters directly, so the next `InitPackage` sees the mode
        // without any parsing.
        Facade::initializePackageParameters()->playMode = mode;
        Facade::InitPackage(report.Listener());
        // Each failure comes through the callback, even for a mode that has no operation to run;
        // nothing is thrown at the caller.
        EXPECT_EQ(report.Await(), 3) << mode;
        EXPECT_THAT(report.text, HasSubstr(reason));
    }
    EXPECT_FALSE(Facade::isReady);
    // Only the unknown mode name is logged as well. The other three reasons reach the callback
    // alone.
    EXPECT_THAT(log.errors(), ElementsAre(HasSubstr("Sideways")));
}

TEST(AssetFacade, AProxyRunAgainReportsOnlyItsLatestOperation)
{
    std::vector<std::string> heard;
    const auto proxy = New<ManualProxy>();
    const auto listener = [&](std::string run) -> Facade::FinishAction {
        return [&heard, run](int status, const std::string&, const std::string&) {
            heard.push_back(Format("{0} {1}", run, status));
        };
    };
    proxy->Run("", listener("first"));
    // Kept aside because the next run overwrites `operation`.
    const auto first = proxy->operation;
    // The progress callback of the second run starts the third, so a run is replaced while it is
    // still reporting.
    proxy->Run("", listener("second"), [&](float) { proxy->Run("", listener("third")); });
    const auto second = proxy->operation;
    StepSeconds(1.0f);
    // Both operations have been replaced by now, so their success must reach nobody.
    first->Succeed();
    second->Succeed();
    StepSeconds(1.0f);
    EXPECT_THAT(heard, testing::IsEmpty());

    // Starts another run from inside its own finish callback. The ending run must not wipe out the
    // callbacks or the operation of the new one.
    Facade::FinishAction retry = [&](int status, const std::string&, const std::string&) {
        heard.push_back(Format("retry {0}", status));
        proxy->Run("", listener("last"));
    };
    // The third operation succeeds, but no frame passes before the next run replaces it, so
    // "third" is not heard either.
    std::exchange(proxy->operation, nullptr)->Succeed();
    proxy->Run("", retry);
    proxy->operation->Succeed();
    StepSeconds(1.0f);
    // `retry` has been called during the step before, and its run made this operation, which
    // reports to "last".
    proxy->operation->Succeed();
    StepSeconds(1.0f);
    EXPECT_THAT(heard, ElementsAre("retry 2", "last 2"));
}

TEST(AssetFacade, AProxyWaitsOnlyForMoreThanAThirtiethOfASecond)
{
    const auto prompt = New<ManualProxy>();
    const auto delayed = New<ManualProxy>();
    // Exactly a thirtieth is not more than a thirtieth, so this proxy starts within `Run`, without
    // a frame in between.
    prompt->delay = 1.0f / 30.0f;
    delayed->delay = 0.05f;

    prompt->Run("", nullptr);
    delayed->Run("", nullptr);
    EXPECT_TRUE(prompt->operation);
    // The delay of 0.05 seconds is over the limit: there is no operation after two frames, but
    // there is one after the third.
    StepFrames(2);
    EXPECT_FALSE(delayed->operation);
    StepFrame();
    EXPECT_TRUE(delayed->operation);
}

TEST(AssetFacade, AFinishedProxyIsNotKeptAliveByItsOwnCallbacks)
{
    auto proxy = New<ManualProxy>();
    // The callbacks hold the proxy while the proxy holds the callbacks. This cycle is broken only
    // if the proxy drops both of them once it has finished.
    proxy->Run("", [proxy](int, const std::string&, const std::string&) {}, [proxy](float) {});
    proxy->operation->Succeed();
    // Gives up the test's own reference and keeps a weak one, which stays set if anything else
    // still holds the proxy.
    const Weak<ManualProxy> dropped = std::exchange(proxy, nullptr);
    StepFrames(2);
    EXPECT_FALSE(dropped);
}

TEST(AssetFacade, AProxyReportsEachProgressOnceAndNoneAfterTheEnd)
{
    Report report;
    std::vector<float> progress;
    const auto proxy = New<ManualProxy>();
    proxy->Run("", report.Listener(), [&](float value) { progress.push_back(value); });

    StepSeconds(1.0f);
    proxy->operation->setProgress(0.5f);
    StepSeconds(1.0f);
    proxy->operation->Succeed();
    StepSeconds(1.0f);

    // Many frames pass at each value, but 0 and 0.5 are listed once each. Success adds no final 1,
    // so a user has to take the end from the finish callback.
    EXPECT_THAT(progress, ElementsAre(0.0f, 0.5f));
    EXPECT_EQ(report.status, 2);
}

TEST(AssetFacade, TheEditModeInitializerHoldsItsRootBackUntilTheUpdateHasEnded)
{
    const auto root = SceneObject::Create();
    SceneObject::Create()->AddComponent<AssetPackageEditModeInitializer>()->targetRoot = root;

    // After one frame the package is there already, but the root is switched off. It comes back
    // within the next two frames, so objects below it do not start too early.
    StepFrame();
    EXPECT_FALSE(root->activeSelf());
    EXPECT_TRUE(Facade::currentPackage());
    StepFrames(2);
    EXPECT_TRUE(root->activeSelf());
}

class BuiltinList : public testing::TestWithParam<RuntimePlatform>
{
protected:
    // Reads the list of shipped files afresh for the platform under test. `Init` is a routine, so
    // frames have to be stepped until it is done.
    static void ReadList()
    {
        Application::environment().platform = GetParam();
        const RoutineHandle reading = RoutineRunner::StartRoutine(StreamingAssetsHelper::Init());
        ASSERT_TRUE(StepUntil([&] { return reading->isDone(); }));
    }
};

TEST_P(BuiltinList, NamesWhatWasShippedAndIsEmptyWhenMissing)
{
    const LogCapture log;
    GameContent content;
    content.Add("A.txt", "a");
    // Before any reading the question itself is an error, so "not read yet" cannot be mistaken for
    // "not shipped".
    EXPECT_THROW(StreamingAssetsHelper::FileExists("", "A.txt"), FileNotFoundError);
    ReadList();
    EXPECT_FALSE(StreamingAssetsHelper::FileExists("", "A.txt"));

    // The list is asked for the bundle's file name, which the manifest of the shipped version
    // knows.
    const std::string bundleFile = content.Ship("1")->FindBundleOfAsset("A.txt")->fileName();
    ReadList();

    // No package called `Any` was set up, and still the file is found.
    EXPECT_TRUE(StreamingAssetsHelper::FileExists("Any", bundleFile));
    // The first reading found no list at all. That counts as an empty list and is not logged as an
    // error.
    EXPECT_THAT(log.errors(), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Platforms, BuiltinList, testing::Values(RuntimePlatform::Android, RuntimePlatform::IOS));

/// An application that ships only its key, started in host mode against a server that has version 1.
class HostedContent : public testing::Test
{
protected:
    void SetUp() override
    {
        // Addresses end in the platform's folder. With `Site` as the served root, a file in
        // `Site/Android` is found at the host's address followed by "/Android/" and its name.
        content.settings.outputFolder = content.folder().PathOf("Site/Android");
        // `C.txt` matches no rule and so has no tag. The download counts of 3 for everything and 2
        // for both tags rest on this.
        content.Add("packing.json",
                    R"({"rules": [{"path": "A.txt", "tags": ["start"]}, {"path": "B.txt", "tags": ["later"]}]})");
        for (const char* path : {"A.txt", "B.txt", "C.txt"})
        {
            content.Add(path, "first");
        }
        manifest = content.Ship("1", BuiltinContent::KeyOnly);
        server.ServeFolder(content.folder().PathOf("Site"));

        Facade::SetAssetPackageInitializePackageParameters(R"({"playMode": "HostPlayMode", "hostServerIP": ")" +
                                                           server.Url() + R"("})");
        Facade::SetDefaultPackage();
        Facade::InitPackage(report.Listener());
        ASSERT_EQ(report.Await(), 2) << report.text;
        EXPECT_TRUE(report.wasReady);
        UpdateToNewest();
    }

    void UpdateToNewest()
    {
        // The order matters: this step puts the newest version into `report.text`, and the next
        // one fetches the manifest of exactly that version.
        Facade::UpdateVersion(report.Listener());
        ASSERT_EQ(report.Await(), 2) << report.text;
        Facade::UpdateManifest(report.text, false, report.Listener());
        ASSERT_EQ(report.Await(), 2) << report.text;
    }

    static void Download(const Ref<AsyncOperationDownloaderProxy>& proxy)
    {
        proxy->BeginDownload();
        // Waits for the end, whether good or bad, so a test has to check the outcome itself.
        ASSERT_TRUE(StepUntil([&] { return proxy->downloader->isDone(); }));
    }

    GameContent content;
    LoopbackServer server;
    Ref<PackageManifest> manifest;
    Report report;
};

TEST_F(HostedContent, AnUpdateBringsNewContentAndTheOldCanBeCleared)
{
    // Fills the cache with version 1, so that there is an old file to clear later.
    Download(Facade::CreateDownloader(2, 0));
    // `manifest` still describes version 1, whatever is published afterwards, so this is the name
    // of the outdated file.
    const std::string oldFile = content.cacheFolder() + "/" + manifest->FindBundleOfAsset("A.txt")->fileName();
    content.Add("A.txt", "second");
    content.Publish("2");

    UpdateToNewest();
    const auto handle = Facade::LoadAssetAsync<TextAsset>("A.txt");
    ASSERT_TRUE(StepUntil([&] { return handle->isDone(); }));
    EXPECT_EQ(handle->GetAssetObject<TextAsset>()->text(), "second");
    // The first request of all asks for the version, before any manifest or bundle, and carries a
    // query after the name.
    EXPECT_THAT(server.requests().front().target, HasSubstr(".version?"));

    // Updating does not delete the old bundle; that takes the separate clearing step.
    EXPECT_TRUE(File::Exists(oldFile));
    Facade::ClearUnusedCacheFilesAsync()->WaitForCompletion();
    EXPECT_FALSE(File::Exists(oldFile));

    Facade::DestroyAsync("DefaultPackage")->WaitForCompletion();
    // The test still holds the handle, but destroying its package has made it invalid.
    EXPECT_FALSE(handle->isValid());
}

TEST_F(HostedContent, AFailedUpdateIsReportedWithItsError)
{
    // Version 9 was not published, so the server answers 404. The package has to go on with the
    // version it has.
    Facade::UpdateManifest("9", false, report.Listener());
    EXPECT_EQ(report.Await(), 3);
    EXPECT_THAT(report.text, HasSubstr("404"));
    EXPECT_EQ(Facade::currentPackage()->packageVersion(), "1");
}

TEST_F(HostedContent, TheVersionProxyAsksThePackageThatItIsGiven)
{
    // The second package is at version 7 while the current one is at 1, so a "7" can come only
    // from the package that was named.
    content.settings.packageName = "Levels";
    content.Ship("7");
    AssetPackages::CreatePackage("Levels")->InitializeAsync({})->WaitForCompletion();

    New<AsyncOperationUpdateVersionProxy>()->Run("Levels", report.Listener());

    EXPECT_EQ(report.Await(), 2);
    EXPECT_EQ(report.text, "7");
}

TEST_F(HostedContent, DownloadersTakeWhatIsAskedForAndMissing)
{
    const std::vector<std::string> bothTags = {"start", "later"};
    // The cache is empty, so all three bundles are missing. The two tags leave out `C.txt`, and a
    // bundle name picks a single one.
    EXPECT_EQ(Facade::CreateDownloader(1, 0)->TotalDownloadCount(), 3);
    EXPECT_EQ(Facade::CreateDownloader(bothTags, 1, 0)->TotalDownloadCount(), 2);
    EXPECT_EQ(Facade::CreateDownloaderByBundleNames({"C_txt.ab"}, 1, 0)->TotalDownloadCount(), 1);

    const auto proxy = Facade::CreateDownloader("start", 1, 0);
    Download(proxy);

    EXPECT_EQ(proxy->CurrentDownloadCount(), 1);
    EXPECT_EQ(proxy->CurrentDownloadBytes(), manifest->FindBundleOfAsset("A.txt")->size);
    EXPECT_EQ(proxy->TotalDownloadBytes(), proxy->CurrentDownloadBytes());
    // `A.txt` is in the cache by now, so of the two tagged bundles just that of `B.txt` is left.
    EXPECT_EQ(Facade::CreateDownloader(bothTags, 1, 0)->TotalDownloadCount(), 1);
    // A proxy that did not come from the facade has no downloader to begin with.
    EXPECT_THROW(New<AsyncOperationDownloaderProxy>()->BeginDownload(), NullReferenceError);
}

TEST_F(HostedContent, ADownloadTellsOfItsFilesItsProgressAndItsFailure)
{
    // Only the bundle of `B.txt` fails, so the download has files that arrive as well as one that
    // does not.
    server.Route("/Android/" + manifest->FindBundleOfAsset("B.txt")->fileName(), {.status = 500});
    std::vector<std::string> events;
    float progress = 0.0f;
    const auto proxy = Facade::CreateDownloader(1, 0);
    // Set before the download begins, so that the events of the first files are not missed.
    proxy->SetCallbacks([&](const DownloaderFinishData& data) { events.push_back(Format("finish {0}", data.succeed)); },
                        [&](const DownloadUpdateData& data) { progress = data.progress; },
                        [&](const DownloadErrorData& data) { events.push_back("error " + data.fileName); },
                        [&](const DownloadFileData& data) { events.push_back("begin " + data.fileName); });

    Download(proxy);

    // The order of the events and those of `C_txt.ab` are left open. What counts is that a failed
    // file still leads to a finish, which then tells of no success.
    EXPECT_THAT(events, testing::IsSupersetOf({"begin A_txt.ab", "begin B_txt.ab", "error B_txt.ab", "finish False"}));
    EXPECT_LT(progress, 1.0f);
}

} // namespace

} // namespace Palomir
