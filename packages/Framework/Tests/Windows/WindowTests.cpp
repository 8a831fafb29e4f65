/*
 * Exercises the launcher's popup and full-screen window by clicking their controls directly. The
 * fixture builds both by hand from bare controls, and the window's repair button and the network
 * dialog then talk to the user through that same popup. What a click did shows in the controls,
 * the temporary folder and the exit code requested from Application.
 */
#include "Framework/Runtime/Windows/AppCommonFullScreenWindow.h"
#include "Framework/Runtime/Windows/GameLauncherLanguageHelper.h"
#include "Framework/Runtime/Windows/NetworkHelper.h"
#include "TestSupport/Authoring.h"
#include "TestSupport/Frames.h"
#include "TestSupport/Images.h"
#include "TestSupport/LogCapture.h"
#include "TestSupport/TemporaryFolder.h"

#include <gtest/gtest.h>

namespace Palomir
{
namespace
{

using namespace TestSupport;

template <class T>
Ref<T> AddControl(const Ref<SceneObject>& parent)
{
    return SceneObject::Create("Control", parent->transform())->AddComponent<T>();
}

// Starts inactive, so an active root later on means that a window was really shown.
Ref<SceneObject> AddHiddenRoot(const Ref<Component>& window)
{
    const auto root = SceneObject::Create("Root", window->transform());
    root->SetActive(false);
    return root;
}

struct LauncherWindows : testing::Test
{
    // Both windows are created asleep, wired up and only then activated, so their start-up code
    // finds the references set. Activating one before its fields are filled would let it wake
    // without its controls.
    LauncherWindows()
    {
        Application::environment().persistentDataPath = folder.path();

        popup->textSettings = CreateAsset<MeshTextSettings>();
        popup->textSettings->defaultFontSize = 20;
        popup->m_Root = AddHiddenRoot(popup);
        popup->m_MessageText = AddControl<MeshText>(popup->m_Root);
        popup->m_ConfirmBtn = AddControl<Button>(popup->m_Root);
        popup->m_ConfirmBtnText = AddControl<MeshText>(popup->m_Root);
        popup->m_CancleBtn = AddControl<Button>(popup->m_Root);
        popup->m_CancleBtnText = AddControl<MeshText>(popup->m_Root);
        popup->sceneObject()->SetActive(true);

        window->root = AddHiddenRoot(window);
        window->progressSlider = AddControl<Slider>(window->root);
        // The slider counts from 0 to 100 while SetProgressPercent takes a fraction, so 0.5 has to
        // arrive as 50.
        window->progressSlider->SetRange(0, 100);
        window->fixBtn = AddControl<Button>(window->root);
        const auto loader = AddControl<RawImage>(window->root)->AddComponent<PmrRawImageLoader>();
        SetField(loader, "m_PathType", PathType::absoluteURL);
        SetField(loader, "m_SubPath", folder.Write("Background.png", MakeRedPng(2, 2)));
        SetField(window, "m_RawImageLoader", loader);
        window->sceneObject()->SetActive(true);
    }

    TemporaryFolder folder;
    Ref<AppCommonPopupWindow> popup = AddAsleep<AppCommonPopupWindow>();
    Ref<AppCommonFullScreenWindow> window = AddAsleep<AppCommonFullScreenWindow>();
};

TEST_F(LauncherWindows, TheWindowReportsItsBackgroundShowsProgressAndEndsItsSingleton)
{
    bool hasLoaded = false;
    AppCommonFullScreenWindow::singleton()->ShowWindow([&] { hasLoaded = true; });
    EXPECT_TRUE(StepUntil([&] { return hasLoaded; }));
    window->SetProgressPercent(0.5f);
    EXPECT_EQ(window->progressSlider->value(), 50);

    window->DestroyWindow();
    // The destruction needs a frame to take effect before the singleton reads as empty.
    StepFrame();
    EXPECT_FALSE(AppCommonFullScreenWindow::singleton());
}

TEST_F(LauncherWindows, EachShowReplacesTheLastOnesButtonsButKeepsATextGivenAsEmpty)
{
    std::string pressed;
    // The mark is copied because the parameter is gone by the time a button is clicked; pressed is
    // shared by reference so that all callbacks append to one string.
    const auto record = [&](char mark) { return [&, mark](const Ref<AppCommonPopupWindow>&) { pressed += mark; }; };
    popup->ShowWin("first", record('a'), record('b'));
    // Passes no cancel callback, so the click on cancel must do nothing rather than run 'b' from
    // the first show. The empty label leaves the confirm button's text as it was, and the unknown
    // text 42 shows as "null value".
    popup->ShowWin(GameLauncherLanguageHelper::Get(42), "", record('c'));
    popup->m_CancleBtn->Click();
    popup->m_ConfirmBtn->Click();

    EXPECT_EQ(pressed, "c");
    // These callbacks only record, and neither click closes the popup by itself.
    EXPECT_TRUE(popup->m_Root->activeSelf());
    EXPECT_EQ(popup->m_ConfirmBtnText->text(), "确定");
    EXPECT_EQ(popup->m_MessageText->text(), "null value");
    EXPECT_EQ(popup->m_MessageText->fontSize(), 20);
}

TEST_F(LauncherWindows, RepairDeletesTheCacheAndQuitsOnlyWhenConfirmed)
{
    const LogCapture log;
    folder.Write("AssetCache/Package/bundle", "content");
    window->VisibleWindow(true);
    window->fixBtn->Click();
    // Cancelling closes the popup and must leave both the cache and the running application
    // untouched before the second round confirms.
    popup->m_CancleBtn->Click();
    EXPECT_FALSE(popup->m_Root->activeSelf());
    EXPECT_TRUE(folder.Contains("AssetCache"));
    EXPECT_FALSE(Application::requestedExitCode());

    window->fixBtn->Click();
    popup->m_ConfirmBtn->Click();
    EXPECT_FALSE(folder.Contains("AssetCache"));
    // Lies beside the cache in the same folder, so its survival shows that only AssetCache was
    // deleted.
    EXPECT_TRUE(folder.Contains("Background.png"));
    EXPECT_TRUE(log.Contains(folder.PathOf("AssetCache")));
    EXPECT_TRUE(Application::requestedExitCode());
}

TEST_F(LauncherWindows, TheNoNetworkDialogRetriesOrQuitsAndNeedsThePopup)
{
    int retries = 0;
    NetworkHelper::ShowNotNetworkDialog([&](const Ref<AppCommonPopupWindow>&) { ++retries; });
    // Joins both labels to check them at once: retry on the confirm button, quit on the cancel
    // button.
    EXPECT_EQ(popup->m_ConfirmBtnText->text() + popup->m_CancleBtnText->text(), "重试退出");
    popup->m_ConfirmBtn->Click();
    EXPECT_EQ(retries, 1);
    popup->m_CancleBtn->Click();
    EXPECT_TRUE(Application::requestedExitCode());

    // With the popup destroyed there is nothing to show the dialog on, and the call still has to
    // return without throwing.
    DestroyImmediate(popup);
    EXPECT_NO_THROW(NetworkHelper::ShowNotNetworkDialog(nullptr));
}

} // namespace
} // namespace Palomir
