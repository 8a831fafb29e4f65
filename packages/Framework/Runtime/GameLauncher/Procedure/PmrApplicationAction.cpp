#include "Framework/Runtime/GameLauncher/Procedure/PmrApplicationAction.h"

#include "Base/Reflection/Type.h"
#include "Core/Runtime/Logging/PmrDebug.h"
#include "Engine/Log/EngineLog.h"
#include "Framework/Runtime/Windows/AppCommonFullScreenWindow.h"
#include "Framework/Runtime/Windows/GameLauncherLanguageHelper.h"
#include "Framework/Runtime/Windows/NetworkHelper.h"

namespace Palomir
{

using Texts = GameLauncherLanguageHelper;

void PmrApplicationAction::ErrorHandling(const std::string& error, Action<> retryAction) const
{
    ErrorHandling(error, std::move(retryAction), Texts::Get(Texts::k_Retry));
}

void PmrApplicationAction::ErrorHandling(const std::string& error, Action<> retryAction, std::string retryBtnText) const
{
    LogFailure(*this, error);
    const Ref<AppCommonPopupWindow> popup = AppCommonPopupWindow::singleton();
    if (!popup)
    {
        return;
    }
    if (!retryAction)
    {
        popup->ShowNotice(error, std::move(retryBtnText));
        return;
    }
    popup->ShowWin(error, std::move(retryBtnText), [retryAction](const Ref<AppCommonPopupWindow>& window) {
        window->SetVisible(false);
        retryAction();
    });
}

void PmrApplicationAction::LogFailure(const Object& source, std::string_view error)
{
    PmrDebug::LogErrorFormat("UpdatePackageInitializer ErrorHandling:{0},{1}", source.GetType(), error);
}

void PmrApplicationAction::StartStepRoutine(Routine work)
{
    application->StartRoutine(RunOrFail(std::move(work)));
}

Routine PmrApplicationAction::RunOrFail(Routine work)
{
    try
    {
        co_await std::move(work);
    }
    catch (const std::exception& error)
    {
        application->ReportFatalError(Format("{0} : {1}", GetType(), EngineLog::Describe(error)));
        m_ActionStatus = PmrRunningState::Failure;
    }
}

void PmrApplicationAction::RequestRetry()
{
    OnStart();
}

void PmrApplicationAction::OfferRetry(int textId)
{
    ErrorHandling(Texts::Get(textId), Bind(this, &PmrApplicationAction::RequestRetry));
}

void PmrApplicationAction::ShowNotNetworkDialog()
{
    NetworkHelper::ShowNotNetworkDialog(Bind(this, &PmrApplicationAction::NotNetworkConfirmBtnAction));
}

void PmrApplicationAction::NotNetworkConfirmBtnAction(Ref<AppCommonPopupWindow> window)
{
    window->SetVisible(false);
    RequestRetry();
}

PmrApplicationProgressAction::PmrApplicationProgressAction(Ref<PmrApplicationBehaviour> launcher, float value,
                                                           int textId)
    : PmrApplicationAction(std::move(launcher)), progressValue(value), progressTextId(textId)
{
}

void PmrApplicationProgressAction::OnStart()
{
    AppCommonFullScreenWindow::singleton()->SetProgressText(Texts::Get(progressTextId));
}

void PmrApplicationProgressAction::OnEnd()
{
    AppCommonFullScreenWindow::singleton()->SetProgress(progressValue);
}

} // namespace Palomir
