/*
 * One routine waits out the delay, starts the operation, awaits it and finishes, while a second
 * polls its progress if somebody wants it. A failed start and a failed operation both leave their
 * text in `error` and end in `Finish`. The routines and callbacks in the members belong to one run
 * at a time, so `Run` stops the former pair before it stores new ones.
 */
#include "AssetPackageSupport/Runtime/Operations/AsyncOperationProxy.h"

#include "Base/Text/Format.h"
#include "Core/Runtime/Routines/RoutineRunner.h"
#include "Engine/Log/EngineLog.h"
#include "Engine/Maths/Maths.h"

namespace Palomir
{

void AsyncOperationProxy::Run(std::string packageName, FinishAction onFinishAction, ProgressAction progressAction)
{
    // A run that is still going would report its own operation to the new callbacks.
    RoutineRunner::StopRoutine(std::exchange(m_MainRoutine, nullptr));
    RoutineRunner::StopRoutine(std::exchange(m_ProgressRoutine, nullptr));
    this->packageName = std::move(packageName);
    m_OnFinishAction = std::move(onFinishAction);
    m_ProgressAction = std::move(progressAction);
    m_MainRoutine = RoutineRunner::StartRoutine(MainRoutine());
}

Routine AsyncOperationProxy::MainRoutine()
{
    constexpr float k_NegligibleDelay = 1.0f / 30.0f;
    if (delay > k_NegligibleDelay)
    {
        co_await WaitSeconds(delay);
    }

    const Ref<PackageOperation> operation = TryStartOperation();
    if (!operation)
    {
        Finish(k_Failed);
        co_return;
    }

    if (m_ProgressAction)
    {
        m_ProgressRoutine = RoutineRunner::StartRoutine(ProgressRoutine(operation));
    }
    co_await operation;
    RoutineRunner::StopRoutine(m_ProgressRoutine);

    if (!operation->hasSucceeded())
    {
        error = operation->error();
    }
    // Runs after `error` is set and before `Finish` reads the texts, so an override has the last
    // word on what is reported.
    OnMainRoutineFinish(operation);
    Finish(static_cast<int>(operation->status()));
}

Routine AsyncOperationProxy::ProgressRoutine(Ref<PackageOperation> operation)
{
    // Differs from a progress of 0, so that is reported too: looks at 0, 0 and 0.4 report 0 and
    // 0.4.
    float reported = -1.0f;
    // An operation that is done before this first wait ends reports no progress.
    co_await WaitSeconds(progressCallbackInterval);
    while (!operation->isDone())
    {
        if (!Maths::Approximately(operation->progress(), reported))
        {
            reported = operation->progress();
            m_ProgressAction(reported);
        }
        co_await WaitSeconds(progressCallbackInterval);
    }
}

Ref<PackageOperation> AsyncOperationProxy::TryStartOperation()
{
    try
    {
        if (Ref<PackageOperation> operation = GetAsyncOperation())
        {
            return operation;
        }
        error = Format("The package '{0}' has no such operation in this play mode.", packageName);
    }
    catch (const std::exception& failure)
    {
        EngineLog::Exception(failure);
        error = failure.what();
    }
    return nullptr;
}

void AsyncOperationProxy::Finish(int status)
{
    // Cleared before the callback, since a `Run` from there would otherwise stop the routine that
    // is calling it.
    m_MainRoutine = nullptr;
    m_ProgressRoutine = nullptr;
    // Dropped, since a callback that reads the proxy holds it.
    m_ProgressAction = nullptr;
    // Emptied before the call, so callbacks set by a `Run` from inside it are kept.
    std::exchange(m_OnFinishAction, nullptr).InvokeIfSet(status, status == k_Succeeded ? result : error, extraResult);
}

} // namespace Palomir
