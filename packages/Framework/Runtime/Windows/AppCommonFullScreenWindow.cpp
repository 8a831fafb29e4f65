#include "Framework/Runtime/Windows/AppCommonFullScreenWindow.h"

#include "AssetPackage/AssetPackages.h"
#include "Base/Reflection/Reflect.h"
#include "Core/Runtime/Logging/PmrDebug.h"
#include "FileSystem/Runtime/Files/DirectoryTools.h"
#include "Framework/Runtime/Windows/GameLauncherLanguageHelper.h"
#include "Framework/Runtime/Windows/NetworkHelper.h"

namespace Palomir
{

PMR_REFLECT(AppCommonFullScreenWindow, Behaviour)
{
    PMR_FIELD(root);
    PMR_FIELD(progressText);
    PMR_FIELD(progressSlider);
    PMR_FIELD(fixBtn);
    PMR_FIELD(m_RawImageLoader);
}

Ref<AppCommonFullScreenWindow> AppCommonFullScreenWindow::singleton()
{
    return Immortal<Weak<AppCommonFullScreenWindow>>().Lock();
}

void AppCommonFullScreenWindow::Awake()
{
    Immortal<Weak<AppCommonFullScreenWindow>>() = this;
    m_RawImageLoader->loadCompleteCallBack = Bind(this, &AppCommonFullScreenWindow::OnBackgroundImageLoaded);
    fixBtn->onClick += Bind(this, &AppCommonFullScreenWindow::OnFixBtnClick);
}

void AppCommonFullScreenWindow::ShowWindow(Action<> callback)
{
    loadBackgroundImageFinish = std::move(callback);
    VisibleWindow(true);
}

void AppCommonFullScreenWindow::VisibleWindow(bool visible) const
{
    root->SetActive(visible);
}

void AppCommonFullScreenWindow::DestroyWindow() const
{
    Destroy(sceneObject());
}

void AppCommonFullScreenWindow::SetProgressText(std::string text) const
{
    progressText->setText(std::move(text));
}

void AppCommonFullScreenWindow::SetProgress(float value) const
{
    progressSlider->setValue(value);
}

void AppCommonFullScreenWindow::SetProgressPercent(float value) const
{
    SetProgress(value * 100);
}

void AppCommonFullScreenWindow::OnBackgroundImageLoaded() const
{
    loadBackgroundImageFinish.InvokeIfSet();
}

void AppCommonFullScreenWindow::OnFixBtnClick() const
{
    if (const Ref<AppCommonPopupWindow> popup = AppCommonPopupWindow::singleton())
    {
        using Texts = GameLauncherLanguageHelper;
        popup->ShowWin(Texts::Get(Texts::k_ConfirmRepair), &ConfirmFixGame, &CancleFixGame);
    }
}

void AppCommonFullScreenWindow::ConfirmFixGame(Ref<AppCommonPopupWindow> popup)
{
    popup->SetVisible(false);
    const std::string cacheRoot = AssetPackages::defaultCacheRoot();
    PmrDebug::Log(cacheRoot);
    DirectoryTools::DeleteDirectory(cacheRoot);
    AppHelper::Reboot();
}

void AppCommonFullScreenWindow::CancleFixGame(Ref<AppCommonPopupWindow> popup)
{
    popup->SetVisible(false);
}

} // namespace Palomir
