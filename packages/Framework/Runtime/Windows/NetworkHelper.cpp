#include "Framework/Runtime/Windows/NetworkHelper.h"

#include "Base/Text/Strings.h"
#include "Framework/Runtime/Windows/GameLauncherLanguageHelper.h"

namespace Palomir
{

bool NetworkHelper::HasNetwork()
{
    return GetNetworkMode() != NetworkReachability::NotReachable;
}

NetworkReachability NetworkHelper::GetNetworkMode()
{
    return Application::environment().internetReachability;
}

bool NetworkHelper::IsHttpAddress(std::string_view url)
{
    return StartsWithIgnoreCase(url, "http://") || StartsWithIgnoreCase(url, "https://");
}

void NetworkHelper::ShowNotNetworkDialog(AppCommonPopupWindow::ButtonAction confirmBtnAction)
{
    if (const Ref<AppCommonPopupWindow> popup = AppCommonPopupWindow::singleton())
    {
        using Texts = GameLauncherLanguageHelper;
        popup->ShowWin(Texts::Get(Texts::k_NoNetwork), Texts::Get(Texts::k_Retry), std::move(confirmBtnAction),
                       Texts::Get(Texts::k_Quit), &NotNetworkCancleBtnAction);
    }
}

void NetworkHelper::NotNetworkCancleBtnAction(Ref<AppCommonPopupWindow> popup)
{
    popup->SetVisible(false);
    Application::Quit();
}

void AppHelper::Reboot()
{
    Application::Quit();
}

} // namespace Palomir
