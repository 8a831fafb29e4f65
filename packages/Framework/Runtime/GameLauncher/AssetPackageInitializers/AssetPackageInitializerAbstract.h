#pragma once

#include "AssetPackage/Operations/PackageOperation.h"
#include "Engine/Routines/Routine.h"
#include "Framework/Runtime/GameLauncher/PmrProcedureGraphContext.h"
#include "Framework/Runtime/Windows/AppCommonPopupWindow.h"

namespace Palomir
{

/// One stage of bringing the asset package up, which makes attempts until one succeeds. It is used once, and lives for
/// as long as its `Request` routine. Without a popup, a failure is only logged and the stage never ends.
class AssetPackageInitializerAbstract : public virtual Object
{
public:
    /// Makes the first attempt, and ends when one has succeeded.
    virtual Routine Request(Ref<PmrProcedureGraphContext> launcherContext);

    /// Abandons the attempt under way, if any, and makes a new one.
    void RequestRetry() { Request_Impl(); }

    Ref<PmrProcedureGraphContext> context;
    std::string error; ///< Of the last attempt.
    bool success = false;

protected:
    static constexpr int k_TimeoutSeconds = 60;

    /// One attempt, which sets `success` or `error`. What it raises is its error too.
    virtual Routine RequestRoutine() = 0;
    /// Called after every attempt, also a successful one.
    virtual void OnRequestFinished() { ErrorHandling(); }

    /// Takes over the outcome of a finished operation.
    void Adopt(const PackageOperation& operation);
    /// Unless the stage has succeeded: logs the error, and shows it or the no-network dialog.
    void ErrorHandling();
    void ShowNotNetworkDialog();

    int m_InitState = 0; ///< The `OperationStatus` of the last operation.

private:
    void Request_Impl();
    Routine Attempt();
    /// Also the button of the error popup.
    void NotNetworkConfirmBtnAction(Ref<AppCommonPopupWindow> window);

    RoutineHandle m_Request;
};

} // namespace Palomir
