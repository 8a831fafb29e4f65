#pragma once

#include "Framework/Runtime/GameLauncher/Procedure/PmrApplicationAction.h"

namespace Palomir
{

/// Sets up the JSON systems and the file system.
class PmrApplicationIntializer final : public PmrApplicationProgressAction
{
public:
    using PmrApplicationProgressAction::PmrApplicationProgressAction;

protected:
    void OnStart() override;
    PmrRunningState OnUpdate() override { return PmrRunningState::Success; }
};

/// Shows the launcher's window, and hides the platform's splash screen once the background has loaded or is overdue.
class PmrApplicationLoadLauncherWindow final : public PmrApplicationProgressAction
{
public:
    using PmrApplicationProgressAction::PmrApplicationProgressAction;

    static constexpr float k_Timeout = 5.0f; ///< Seconds of real time.

protected:
    void OnStart() override;
    PmrRunningState OnUpdate() override;

private:
    void OnBackgroundLoaded() { m_HasBackground = true; }

    float m_StartTime = 0.0f;
    bool m_HasBackground = false;
};

/// Waits until the device is online. A network that comes back behind the dialog is noticed only after its button.
class PmrApplicationCheckNetwork final : public PmrApplicationProgressAction
{
public:
    PmrApplicationCheckNetwork(Ref<PmrApplicationBehaviour> launcher, float value, int textId, float checkInterval);

protected:
    PmrRunningState OnUpdate() override;
    void NotNetworkConfirmBtnAction(Ref<AppCommonPopupWindow> window) override;

private:
    float m_CheckNetworkInterval; ///< Seconds of real time from the button to the next check.
    bool m_WaitForNetworkConfirm = false;
    float m_CheckTime = 0.0f;
};

/// Counts this start in `PmrAppPrefs::appOpenCount`.
class PmrApplicationFirstInstall final : public PmrApplicationProgressAction
{
public:
    using PmrApplicationProgressAction::PmrApplicationProgressAction;

protected:
    void OnStart() override;
    PmrRunningState OnUpdate() override { return PmrRunningState::Success; }
};

} // namespace Palomir
