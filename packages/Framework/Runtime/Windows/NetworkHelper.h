#pragma once

#include "Engine/Application/Application.h"
#include "Framework/Runtime/Windows/AppCommonPopupWindow.h"

namespace Palomir
{

/// Whether the device is online, and the launcher's dialog for when it is not.
class NetworkHelper
{
public:
    static bool HasNetwork();
    static NetworkReachability GetNetworkMode();

    /// Whether the address is an http or https one. A web request takes any other for a local file.
    static bool IsHttpAddress(std::string_view url);

    /// Offers to retry, with an action that must hide the popup, or to quit. Without a popup nothing happens.
    static void ShowNotNetworkDialog(AppCommonPopupWindow::ButtonAction confirmBtnAction);
    static void NotNetworkCancleBtnAction(Ref<AppCommonPopupWindow> popup);
};

/// What the launcher's dialogs ask of the application.
class AppHelper
{
public:
    /// Only quits: the user starts the application again.
    static void Reboot();
};

} // namespace Palomir
