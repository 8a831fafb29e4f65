#pragma once

#include "AI/BehaviorTree/Runtime/BehaviorTreeAction/ActionSystem/PmrActionRunnerQueueBehaviour.h"
#include "Engine/Frame/FrameLoop.h"
#include "Framework/Runtime/GameLauncher/LauncherScene.h"
#include "Framework/Runtime/SDK/SDKFactory.h"
#include "Framework/Runtime/Windows/AppCommonFullScreenWindow.h"
#include "Framework/Runtime/Windows/GameLauncherLanguageHelper.h"
#include "LauncherSupport/GameSite.h"
#include "TestSupport/BuildProducts.h"
#include "TestSupport/Frames.h"
#include "TestSupport/LogCapture.h"

#include <gmock/gmock.h>

namespace Palomir
{

/// A bridge that a test steers.
class ScriptedSDK : public EmptySDK
{
public:
    bool IsInitSuccess() override { return isReady; }
    void HideSplash() override { ++hideCount; }

    bool isReady = true;
    int hideCount = 0;
};

/// The real launcher scene in front of a `GameSite`.
class Launcher : public testing::Test
{
protected:
    using Site = TestSupport::GameSite;
    using Texts = GameLauncherLanguageHelper;

    Launcher()
    {
        Application::environment().persistentDataPath = site.folder().PathOf("Data/files");
        SDKFactory::ChangeSDK(sdk);
        site.Deploy();
    }

    ~Launcher() override { FrameLoop::Shutdown(); }

    /// Steps until the start-up has ended or a popup waits for an answer, and gives its state.
    PmrRunningState Run()
    {
        const auto isAsking = [&] { return popup->m_Root->activeSelf() && !popup->isNotice(); };
        TestSupport::StepFrame();
        EXPECT_TRUE(TestSupport::StepUntil([&] { return state() != PmrRunningState::Running || isAsking(); }));
        return state();
    }

    /// The message of the popup at which the start-up comes to wait.
    std::string RunToPopup()
    {
        EXPECT_EQ(Run(), PmrRunningState::Running);
        return popup->m_MessageText->text();
    }

    PmrRunningState ConfirmAndRun()
    {
        popup->m_ConfirmBtn->Click();
        return Run();
    }

    PmrRunningState state() const
    {
        const auto runner = launcher->GetComponent<AI::BehaviorTree::PmrActionRunnerQueueBehaviour>()->currentRunner();
        return runner ? runner->actionStatus() : PmrRunningState::Success;
    }

    float progress() const { return window->progressSlider->value(); }

    static void SetOnline(bool isOnline)
    {
        Application::environment().internetReachability =
            isOnline ? NetworkReachability::CarrierNetwork : NetworkReachability::NotReachable;
    }

    /// Cuts the network when the step with this progress value ends.
    void GoOfflineAt(float value)
    {
        window->progressSlider->onValueChanged += [value](float reached) { SetOnline(reached != value); };
    }

    TestSupport::LogCapture log;
    Site site{TestSupport::ReadCodePackage("Palomir.Hotfix.UpdateSystem")};
    Ref<ScriptedSDK> sdk = New<ScriptedSDK>();
    Ref<ApplicationRuntime> launcher = LauncherScene::Load();
    Ref<AppCommonFullScreenWindow> window = AppCommonFullScreenWindow::singleton();
    Ref<AppCommonPopupWindow> popup = AppCommonPopupWindow::singleton();
};

} // namespace Palomir
