#include "AssetPackageSupport/Runtime/Facade/AssetPackageInterface.h"
#include "Base/CodePackages/CodePackage.h"
#include "Core/Runtime/Reflection/PmrReflectionUtility.h"
#include "Framework/Runtime/GameLauncher/Procedure/PmrApplicationLoadDLLEntry.h"
#include "Framework/Runtime/Prefs/PmrAppPrefs.h"
#include "Framework/Tests/GameLauncher/LauncherFixture.h"

#include <sys/resource.h>

#include <csignal>

namespace Palomir
{

using namespace TestSupport;
using enum PmrRunningState;

namespace
{

constexpr const char* k_Parameters = "AssetPackageInitializePackageParameters";

struct BadSetting
{
    const char* key;
    const char* value;
    const char* stage; ///< The class that reports it.
    const char* message;
};

class LauncherStage : public Launcher, public testing::WithParamInterface<BadSetting>
{
};

} // namespace

TEST_P(LauncherStage, ShowsABadSettingAsItsErrorAndRecoversOnceThatIsMended)
{
    const Site::Settings goodEntry = site.entry;
    site.entry[GetParam().key] = GetParam().value;
    site.Deploy();

    EXPECT_THAT(RunToPopup(), testing::HasSubstr(GetParam().message));
    EXPECT_EQ(popup->m_ConfirmBtnText->text(), Texts::Get(Texts::k_Confirm));
    EXPECT_THAT(log.errors(),
                testing::ElementsAre(testing::HasSubstr(Format("ErrorHandling:Palomir.{0},", GetParam().stage))));

    PmrAppConfig::global()->SetDict(goodEntry);
    launcher->context()->updateStateData->packageVersion = "1";
    EXPECT_EQ(ConfirmAndRun(), Success);
    EXPECT_TRUE(AssetPackageInterface::isReady);
}

INSTANTIATE_TEST_SUITE_P(
    Settings, LauncherStage,
    testing::Values(BadSetting{k_Parameters, "{", "AssetPackageInitializePackage", "line 1"},
                    BadSetting{k_Parameters, "", "AssetPackageInitializePackage",
                               "The configuration has no \"AssetPackageInitializePackageParameters\", so the play mode "
                               "is EditorSimulateMode"},
                    BadSetting{k_Parameters, R"({'playMode':"HostPlayMode"})", "AssetPackageInitializePackage",
                               "The configuration value \"AssetPackageInitializePackageParameters\" is wrong (its "
                               "double quotes"},
                    BadSetting{k_Parameters, R"({"packageName":"../Out"})", "AssetPackageInitializePackage", "../Out"},
                    BadSetting{k_Parameters, R"({"playMode":"CustomPlayMode"})", "AssetPackageInitializePackage",
                               "CustomPlayMode"},
                    BadSetting{"cdnVersion", "", "AssetPackageGetPackageUpdateVersion", "/entry?os=1&channelid=1"},
                    BadSetting{"cdnVersion", "../1", "AssetPackageUpdatePackageManifest", "../1"}));

TEST_F(Launcher, ADownloadThatFindsTheDiskFullSaysSoInThePopup)
{
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit original = {};
    getrlimit(RLIMIT_FSIZE, &original);
    const rlimit full = {200, original.rlim_max};
    setrlimit(RLIMIT_FSIZE, &full);
    const std::string message = RunToPopup();
    setrlimit(RLIMIT_FSIZE, &original);

    EXPECT_THAT(message, testing::HasSubstr("Not enough space to save the file. Could not write")) << message;
    EXPECT_EQ(ConfirmAndRun(), Success);
}

TEST_F(Launcher, FailsOnARetryCountThatIsNoNumber)
{
    site.entry["AssetPackageRetryCount"] = "many";
    site.Deploy();

    EXPECT_EQ(Run(), Failure);
}

TEST_F(Launcher, RetriesTheManifestByItselfOnlyWithANetwork)
{
    site.entry["AssetPackageRetryCount"] = "2";
    site.Deploy();
    site.server.Route(Site::k_ManifestPath, {.status = 404});
    ASSERT_TRUE(StepUntil([&] { return progress() == 70; }));

    SetOnline(false);
    EXPECT_EQ(RunToPopup(), Texts::Get(Texts::k_NoNetwork));
    EXPECT_EQ(log.Count("AssetPackageUpdatePackageManifest.Request_Impl"), 1);

    SetOnline(true);
    EXPECT_EQ(ConfirmAndRun(), Running);
    EXPECT_EQ(log.Count("AssetPackageUpdatePackageManifest.Request_Impl"), 4);
    EXPECT_THAT(log.errors(), testing::SizeIs(1));

    site.server.RemoveRoute(Site::k_ManifestPath);
    EXPECT_EQ(ConfirmAndRun(), Success);
}

TEST_F(Launcher, RetriesAMissingUpdaterWithAndWithoutANetwork)
{
    site.server.Route(site.updaterBundlePath(), {.status = 404});
    GoOfflineAt(85);
    EXPECT_EQ(RunToPopup(), Texts::Get(Texts::k_NoNetwork));

    SetOnline(true);
    popup->m_ConfirmBtn->Click();
    EXPECT_EQ(RunToPopup(), Texts::Get(Texts::k_UpdaterNotLoadable));

    site.server.RemoveRoute(site.updaterBundlePath());
    EXPECT_EQ(ConfirmAndRun(), Success);
}

TEST_F(Launcher, AWrongSeedShowsThePopupAndLeavesTheCachedFileAsItWas)
{
    const std::string seed = PmrAppPrefs::k_eKeyStr();
    PmrAppPrefs::SetCodeSeed("different");
    EXPECT_EQ(RunToPopup(), Texts::Get(Texts::k_UpdaterNotLoadable));

    PmrAppPrefs::SetCodeSeed(seed);
    EXPECT_EQ(ConfirmAndRun(), Success);
}

TEST_F(Launcher, WithoutCodeFilesEntersTheUpdaterThatTheHostRegistered)
{
    site.config["useDll"] = "false";
    site.Deploy();
    Reflection::PmrReflectionUtility::AddHotfixAssembly(
        CodePackage::Load(ReadCodePackage("Palomir.Hotfix.UpdateSystem")));

    EXPECT_EQ(Run(), Success);
    EXPECT_EQ(site.server.CountRequests(site.updaterBundlePath()), 0u);
}

TEST_F(Launcher, FailsWhenNoUpdaterIsRegistered)
{
    site.config["useDll"] = "false";
    site.Deploy();

    EXPECT_EQ(Run(), Failure);
    EXPECT_TRUE(
        log.Contains("Type Not Found Palomir.Hotfix.UpdateSystem.UpdaterMain from Palomir.Hotfix.UpdateSystem"));
}

TEST_F(Launcher, FailsWithTheUpdatersErrorOnAResultCode)
{
    site.entry["test.resultCode"] = "3";
    site.Deploy();

    EXPECT_EQ(Run(), Failure);
    EXPECT_THAT(log.errors(), testing::ElementsAre(testing::AllOf(testing::HasSubstr("[FATAL]"),
                                                                  testing::HasSubstr("the updater's complaint"))));
}

TEST_F(Launcher, DoesNotExitAnUpdaterThatFails)
{
    site.entry["test.fails"] = "true";
    site.Deploy();

    EXPECT_EQ(Run(), Failure);
    EXPECT_FALSE(log.Contains("updater exited"));
}

TEST_F(Launcher, RefusesAnEntryTypeThatIsNoEntryPoint)
{
    ASSERT_EQ(Run(), Success);
    const auto step = New<PmrApplicationStartUpdater>(launcher);
    step->hotfixTypeName = "Palomir.Hotfix.UpdateSystem.NoEntryPoint";
    launcher->GetComponent<AI::BehaviorTree::PmrActionRunnerQueueBehaviour>()->Append(step);

    EXPECT_EQ(Run(), Failure);
    EXPECT_TRUE(log.Contains("Palomir.PmrApplicationStartUpdater : entryPoint == null"));
}

} // namespace Palomir
