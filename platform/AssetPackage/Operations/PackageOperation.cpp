/*
 * Holds the life cycle that operations share: `Advance` makes one guarded step, `Succeed` or
 * `Fail` sets the result, and `Finish` cleans up and then tells the listeners. The first result
 * stands.
 */
#include "AssetPackage/Operations/PackageOperation.h"

#include "Base/Reflection/Reflect.h"
#include "Engine/Log/EngineLog.h"

#include <algorithm>

namespace Engine
{

PMR_REFLECT_ENUM(OperationStatus, None, Processing, Succeed, Failed);

void PackageOperation::RaisePriority(std::uint32_t priority)
{
    m_Priority = std::max(m_Priority, priority);
}

void PackageOperation::OnCompleted(Action<Ref<PackageOperation>> listener)
{
    if (!isDone())
    {
        m_OnCompleted += std::move(listener);
    }
    else if (listener)
    {
        listener(this);
    }
}

void PackageOperation::WaitForCompletion()
{
    const Ref<PackageOperation> self = this;
    // Restored afterwards, so that a nested wait does not end the blocking of an outer one.
    const bool wasBlocking = std::exchange(m_IsBlocking, true);
    while (Advance())
    {
    }
    m_IsBlocking = wasBlocking;
}

void PackageOperation::Succeed()
{
    if (!isDone())
    {
        m_Progress = 1.0f;
        Finish(OperationStatus::Succeed);
    }
}

void PackageOperation::Fail(std::string error)
{
    if (!isDone())
    {
        // Set before `Finish`, whose listeners may read it.
        m_Error = std::move(error);
        Finish(OperationStatus::Failed);
    }
}

bool PackageOperation::Await(PackageOperation& other)
{
    if (m_IsBlocking)
    {
        other.WaitForCompletion();
    }
    if (other.status() == OperationStatus::Failed)
    {
        Fail(other.error());
    }
    // This operation may itself have been ended while the other one ran, so its own state is
    // checked too.
    return other.hasSucceeded() && !isDone();
}

bool PackageOperation::Advance()
{
    try
    {
        return m_Status == OperationStatus::Processing && Step() == StepResult::Continue;
    }
    catch (const std::exception& error)
    {
        Fail(error.what());
        return false;
    }
}

void PackageOperation::Finish(OperationStatus status)
{
    // Keeps the object alive if a listener drops the last other reference.
    const Ref<PackageOperation> self = this;
    // Set first, so that a listener added from here on is called at once.
    m_Status = status;
    Guard([&] { OnFinished(); });
    RaiseGuarded(m_OnCompleted, self);
    m_OnCompleted.Clear();
}

PackageOperation::StepResult CallOperation::Step()
{
    m_Call();
    Succeed();
    return StepResult::Yield;
}

} // namespace Engine
