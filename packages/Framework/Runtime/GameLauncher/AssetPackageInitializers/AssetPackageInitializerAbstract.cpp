#include "Framework/Runtime/GameLauncher/AssetPackageInitializers/AssetPackageInitializerAbstract.h"

#include "Base/Reflection/Type.h"
#include "Core/Runtime/Routines/RoutineRunner.h"
#include "Engine/Log/EngineLog.h"
#include "Engine/Routines/RunningRoutine.h"
#include "Framework/Runtime/GameLauncher/Procedure/PmrApplicationAction.h"
#include "Framework/Runtime/LogPoint/LogPointer.h"
#include "Framework/Runtime/Windows/NetworkHelper.h"

namespace Palomir
{

namespace
{

constexpr float k_CheckInterval = 0.1f;

} // namespace

Routine AssetPackageInitializerAbstract::Request(Ref<PmrProcedureGraphContext> launcherContext)
{
    context = std::move(launcherContext);
    Request_Impl();
    while (!success)
    {
        co_await WaitSeconds(k_CheckInterval);
    }
}

void AssetPackageInitializerAbstract::Request_Impl()
{
    EngineLog::Warning(GetType().fullName() + ".Request_Impl");
    LogPointer::Instance()->Log(LogPointDefine::CheckVersion);
    RoutineRunner::StopRoutine(m_Request);
    m_Request = RoutineRunner::StartRoutine(Attempt());
}

Routine AssetPackageInitializerAbstract::Attempt()
{
    try
    {
        co_await RequestRoutine();
    }
    catch (const Error& refusal)
    {
        error = refusal.what();
        ErrorHandling();
        co_return;
    }
    OnRequestFinished();
}

void AssetPackageInitializerAbstract::Adopt(const PackageOperation& operation)
{
    error = operation.error();
    m_InitState = static_cast<int>(operation.status());
    success = operation.hasSucceeded();
}

void AssetPackageInitializerAbstract::ErrorHandling()
{
    if (success)
    {
        return;
    }
    PmrApplicationAction::LogFailure(*this, error);
    if (!NetworkHelper::HasNetwork())
    {
        ShowNotNetworkDialog();
    }
    else if (const Ref<AppCommonPopupWindow> popup = AppCommonPopupWindow::singleton())
    {
        popup->ShowWin(error, Bind(this, &AssetPackageInitializerAbstract::NotNetworkConfirmBtnAction));
    }
}

void AssetPackageInitializerAbstract::ShowNotNetworkDialog()
{
    NetworkHelper::ShowNotNetworkDialog(Bind(this, &AssetPackageInitializerAbstract::NotNetworkConfirmBtnAction));
}

void AssetPackageInitializerAbstract::NotNetworkConfirmBtnAction(Ref<AppCommonPopupWindow> window)
{
    window->SetVisible(false);
    if (!success)
    {
        Request_Impl();
    }
}

} // namespace Palomir
