/*
 * Plays the launcher's start from first frame to result and checks what it leaves behind. A test
 * first bends the deployed site, the stored preferences, the SDK or the platform, then steps
 * frames with Run, RunToPopup or StepUntil until the start succeeds, fails or asks the user
 * something. The outcome is read from the progress slider, the popup, the captured log and the
 * SDK's counters. Changes to site.config and site.entry are followed by Deploy before the first
 * step, since the launcher works from the deployed files and not from these maps.
 */
#include "Base/CodePackages/CodePackage.h"
#include "Base/IO/File.h"
#include "Base/IO/Path.h"
#include "Core/Runtime/Application/PmrApplication.h"
#include "Core/Runtime/Globals/PmrGameFrame.h"
#include "Core/Runtime/Logging/PmrFileLog.h"
#include "Core/Runtime/Reflection/PmrReflectionUtility.h"
#include "Engine/Frame/Time.h"
#include "FileSystem/Runtime/Files/PmrFileSystem.h"
#include "Framework/Runtime/Prefs/PmrAppPrefs.h"
#include "Framework/Tests/GameLauncher/LauncherFixture.h"
#include "Network/Runtime/Web/EngineWebRequestFileDownloader.h"
#include "RenderSystem/Runtime/Renderers/RendererGroup.h"

namespace Palomir
{

using namespace TestSupport;
using enum PmrRunningState;

TEST_F(Launcher, RunsItsStepsInOrderAndHandsOverToTheUpdater)
{
    std::vector<float> values;
    window->progressSlider->onValueChanged += [&](float value) {
        // The number of values recorded so far picks the expected text, so the first change wants
        // 10001 and the twelfth 10012. The push must stay after this check, and the launcher has
        // to set the text before it moves the slider.
        EXPECT_EQ(window->progressText->text(), Texts::Get(10001 + static_cast<int>(values.size())));
        values.push_back(value);
    };

    EXPECT_EQ(Run(), Success);

    EXPECT_THAT(values, testing::ElementsAre(5, 10, 15, 20, 30, 35, 40, 50, 65, 70, 85, 100));
    EXPECT_THAT(log.messages(),
                testing::IsSupersetOf({"updater entered with 1 argument", "updater exited after 3 updates"}));
    EXPECT_THAT(log.errors(), testing::IsEmpty());
    EXPECT_FALSE(log.Contains(PmrAppPrefs::k_eKeyStr()));
    EXPECT_EQ(sdk->hideCount, 1);
    EXPECT_EQ(PmrAppPrefs::appOpenCount(), 1);
    EXPECT_EQ(launcher->context()->updateStateData->packageVersion, "1");
    EXPECT_TRUE(Application::environment().screenNeverSleeps);
    for (const auto& [point, count] : {std::pair{"AppStart", 1},
                                       {"UnzipResource", 1},
                                       {"EnterLoading", 1},
                                       {"SDKInitComplete", 1},
                                       {"CheckVersion", 3}})
    {
        // The trailing ampersand ends the name, so a longer point that merely begins with the same
        // word is not counted.
        EXPECT_EQ(log.Count(Format("kingdom={0}&", point)), count) << point;
    }
}

TEST_F(Launcher, StepsThatNeedNoWaitPassInTheFrameOfTheStepBefore)
{
    site.Ship("2");
    site.config["AssetPackageInitializePackageParameters"] = "{'playMode':'OfflinePlayMode'}";
    site.config.insert({{"disableUpdate", "true"}, {"useDll", "false"}});
    site.Deploy();
    Reflection::PmrReflectionUtility::AddHotfixAssembly(
        CodePackage::Load(ReadCodePackage("Palomir.Hotfix.UpdateSystem")));
    // Keyed by progress value, which works with floats because the steps report small whole
    // numbers that a float holds exactly. A value reported twice would keep its later frame.
    std::map<float, int> frames;
    window->progressSlider->onValueChanged += [&](float value) { frames[value] = Time::frameCount(); };

    EXPECT_EQ(Run(), Success);

    // Gathers the distinct frames in which the given values were reported; one element means that
    // the steps shared a frame. A step that never reported makes at() throw instead of passing
    // unnoticed.
    const auto frameOf = [&](std::initializer_list<float> values) {
        std::set<int> seen;
        for (const float value : values)
        {
            seen.insert(frames.at(value));
        }
        return seen;
    };
    // Each group must fall into a single frame. The passages from 20 to 30 and from 70 to 85 lie
    // between groups, so a wait there is allowed.
    EXPECT_THAT(frameOf({10, 15, 20}), testing::SizeIs(1));
    EXPECT_THAT(frameOf({30, 35, 40, 50, 65, 70}), testing::SizeIs(1));
    EXPECT_THAT(frameOf({85, 100}), testing::SizeIs(1));
}

TEST_F(Launcher, IsQuittingOnlyWhileTheQuitListenersRun)
{
    StepFrame();
    bool wasQuitting = false;
    // Both flags are sampled inside the listener, because they are false again once NotifyQuit has
    // returned.
    PmrApplication::onApplicationQuit() += [&] { wasQuitting = PmrGameFrame::isQuitting && PmrGameFrame::isPlaying; };

    Application::NotifyQuit();

    EXPECT_TRUE(wasQuitting);
    EXPECT_FALSE(PmrGameFrame::isQuitting || PmrGameFrame::isPlaying);
}

TEST_F(Launcher, ALaterStartSendsNoFirstOpenPoints)
{
    // The count is kept in a file under the preferences path, so the file system must be set up
    // before it is written. The run then raises the stored 4 to 5.
    PmrFileSystem::Initialize();
    PmrAppPrefs::setAppOpenCount(4);

    EXPECT_EQ(Run(), Success);

    EXPECT_EQ(PmrAppPrefs::appOpenCount(), 5);
    EXPECT_FALSE(log.Contains("kingdom=AppStart") || log.Contains("kingdom=UnzipResource"));
}

TEST_F(Launcher, RemovesWhatKilledSavesOfThePreferencesLeft)
{
    PmrFileSystem::Initialize();
    for (const std::string& folder : {PmrFileSystem::appPrefsPath, PmrFileSystem::userPrefsPath})
    {
        // Half-written leftovers are planted in both folders before the start, since the clean-up
        // is expected during the run.
        File::WriteAllText(Path::Combine(folder, "Prefs.txt.4242-0.tmp"), "half");
    }

    EXPECT_EQ(Run(), Success);

    for (const std::string& folder : {PmrFileSystem::appPrefsPath, PmrFileSystem::userPrefsPath})
    {
        EXPECT_THAT(Directory::GetFiles(folder), testing::Not(testing::Contains(testing::EndsWith(".tmp"))));
    }
}

TEST_F(Launcher, HidesTheSplashAfterFiveSecondsWithoutABackground)
{
    File::Delete(site.appFolder() + "/LauncherBackground.png");

    // The two waits straddle the limit: 4.9 seconds is still short of five, and 0.2 more makes
    // 5.1. Progress stays at 5 because the start is still in its first step.
    StepSeconds(4.9f);
    EXPECT_EQ(sdk->hideCount, 0);
    EXPECT_EQ(progress(), 5);
    StepSeconds(0.2f);
    EXPECT_EQ(sdk->hideCount, 1);
}

TEST_F(Launcher, NoticesANetworkOnlyASecondAfterTheDialogIsConfirmed)
{
    SetOnline(false);
    EXPECT_EQ(RunToPopup(), Texts::Get(Texts::k_NoNetwork));
    // Confirming while still offline neither ends nor fails the start; it goes on running and the
    // dialog can be confirmed again.
    EXPECT_EQ(ConfirmAndRun(), Running);

    SetOnline(true);
    // Two seconds online with the dialog unanswered must not count. The waiting second begins at
    // the click, so 0.9 seconds later progress is still 10.
    StepSeconds(2);
    popup->m_ConfirmBtn->Click();
    StepSeconds(0.9f);
    EXPECT_EQ(progress(), 10);
    EXPECT_EQ(Run(), Success);
}

TEST_F(Launcher, WaitsForTheSdkWhenAskedTo)
{
    site.config["initSdkInUpdate"] = "true";
    site.Deploy();
    sdk->isReady = false;

    ASSERT_TRUE(StepUntil([&] { return progress() == 40; }));
    // The extra second shows that the missing point is held back by the SDK and not merely a few
    // frames late.
    StepSeconds(1);
    EXPECT_FALSE(log.Contains("kingdom=SDKInitComplete"));
    sdk->isReady = true;
    EXPECT_EQ(Run(), Success);
}

TEST_F(Launcher, GoesOnWhereThereIsNoBridge)
{
    Application::environment().platform = RuntimePlatform::IOS;
    SDKFactory::ChangeSDK(nullptr);
    site.config["initSdkInUpdate"] = "true";
    site.Deploy();

    // The wait for the SDK happens at 40, as the test above shows, so passing 50 proves that a
    // null SDK does not block it.
    EXPECT_TRUE(StepUntil([&] { return progress() > 50; }));
    EXPECT_THAT(log.errors(), testing::IsEmpty());
}

TEST_F(Launcher, TheOverridingFileReplacesAndAddsKeysAndSetsOptions)
{
    site.config["pfid"] = "packed";
    site.config["Option.Palomir.Network.EngineWebRequestFileDownloader.supportCRC"] = "true";
    site.Deploy();
    // The first line gives pfid an empty value, which must win over "packed" and still count as
    // present, hence "" and not "absent" below. The second adds a key that the packed file lacks.
    // Each logs one overwrite line, which makes two, while supportCRC comes through from the
    // packed file.
    site.folder().Write("Data/AppConfig.json", "pfid:\nOption.Palomir.RendererGroup.safeMode:true");

    EXPECT_EQ(Run(), Success);

    EXPECT_EQ(PmrAppConfig::global()->GetString("pfid", "absent"), "");
    EXPECT_EQ(log.Count("[overwrite]AppConfig."), 2);
    EXPECT_TRUE(RendererGroup::safeMode);
    EXPECT_TRUE(EngineWebRequestFileDownloader::supportCRC);
}

TEST_F(Launcher, TheOverridingFileAloneServesWhenNothingPackedIsRead)
{
    // The good text has to be copied before the next line replaces it. The replacement repeats a
    // key and cannot be parsed, so success proves that the packed file was not read.
    site.folder().Write("Data/AppConfig.json", site.folder().Read("Streaming/AppConfig.json"));
    site.folder().Write("Streaming/AppConfig.json", "twice:1\ntwice:2");
    launcher->context()->loadAppConfigFromStreamingAssetsPath = false;

    EXPECT_EQ(Run(), Success);
}

TEST_F(Launcher, ARetryResumesTheStartAfterAnUnreadableConfiguration)
{
    File::Delete(site.appFolder() + "/AppConfig.json");
    EXPECT_EQ(RunToPopup(), Texts::Get(Texts::k_ConfigurationUnreadable));
    EXPECT_EQ(popup->m_ConfirmBtnText->text(), Texts::Get(Texts::k_Retry));
    EXPECT_TRUE(log.Contains("ErrorHandling:Palomir.PmrApplicationLoadAppConfig,"));

    // Puts the deleted file back before the retry. A missing file can be retried in this way,
    // whereas one that does not parse ends the start with Failure.
    site.Deploy();
    EXPECT_EQ(ConfirmAndRun(), Success);
}

TEST_F(Launcher, FailsOnAConfigurationThatDoesNotParse)
{
    site.folder().Write("Streaming/AppConfig.json", "twice:1\ntwice:2");

    EXPECT_EQ(Run(), Failure);
    EXPECT_THAT(log.errors(), testing::ElementsAre(testing::HasSubstr("[FATAL]")));
    EXPECT_EQ(progress(), 30);
}

TEST_F(Launcher, FailsWithoutAnyConfiguration)
{
    launcher->context()->loadAppConfigFromStreamingAssetsPath = false;

    EXPECT_EQ(Run(), Failure);
    EXPECT_TRUE(log.Contains("unable to load any AppConfig anywhere"));
}

TEST_F(Launcher, KeepsTheFileLogInItsFolderAndLetsTheEntryServiceChangeItsLevel)
{
    site.config["PmrFileLog.enableFileLog"] = "true";
    // Only the last part of this path may survive: the log has to land inside logPath under a name
    // that starts with "Escaped_".
    site.config["PmrFileLog.logFileName"] = "../../Escaped";
    site.entry["PmrFileLog.level"] = "3";
    site.Deploy();

    EXPECT_EQ(Run(), Success);

    EXPECT_TRUE(Path::IsInside(PmrFileSystem::logPath, PmrFileLog::LogFilePath()));
    EXPECT_THAT(Path::GetFileName(PmrFileLog::LogFilePath()), testing::StartsWith("Escaped_"));
    EXPECT_EQ(PmrFileLog::Instance()->m_PrintLogLevel, 3);
}

} // namespace Palomir
