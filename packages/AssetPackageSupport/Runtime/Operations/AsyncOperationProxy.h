#pragma once

#include "AssetPackage/Operations/PackageOperation.h"
#include "Engine/Routines/RunningRoutine.h"

#include <string>

namespace Palomir
{

/// Runs one operation of the asset package and reports it through callbacks. It lives until it has reported, whether
/// or not anyone keeps it. No failure is raised: each reaches the finish callback.
class AsyncOperationProxy : public virtual Object
{
public:
    /// Is given the status, then `result` on success or else the error's text, then `extraResult`.
    using FinishAction = Action<int, const std::string&, const std::string&>;
    using ProgressAction = Action<float>;

    static constexpr int k_Succeeded = static_cast<int>(OperationStatus::Succeed);
    static constexpr int k_Failed = static_cast<int>(OperationStatus::Failed);

    /// Either callback may be empty. A failure to start is reported within the call, unless there is a delay. A run
    /// that has not finished yet is stopped, and its operation reports to nobody.
    void Run(std::string packageName, FinishAction onFinishAction, ProgressAction progressAction = nullptr);

    float delay = 0.0f;                     ///< Seconds before the start; 1/30 or less is no wait at all.
    float progressCallbackInterval = 0.25f; ///< Seconds between looks at the progress; only a change is reported.
    std::string error;
    std::string result;
    std::string extraResult;
    std::string packageName;

protected:
    /// Starts the operation. An error, and an empty result, count as its failure.
    virtual Ref<PackageOperation> GetAsyncOperation() = 0;
    /// The place to fill `result` and `extraResult` from the finished operation.
    virtual void OnMainRoutineFinish(const Ref<PackageOperation>& /*operation*/) {}

private:
    Routine MainRoutine();
    Routine ProgressRoutine(Ref<PackageOperation> operation);

    /// Empty, with `error` set, when the operation could not be started.
    Ref<PackageOperation> TryStartOperation();
    void Finish(int status);

    RoutineHandle m_MainRoutine;
    RoutineHandle m_ProgressRoutine;
    ProgressAction m_ProgressAction;
    FinishAction m_OnFinishAction;
};

} // namespace Palomir
