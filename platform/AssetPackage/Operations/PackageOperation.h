#pragma once

#include "Base/Callbacks/Event.h"
#include "Engine/Routines/Wait.h"

#include <cstdint>
#include <string>

namespace Engine
{

enum class OperationStatus
{
    None = 0,
    Processing = 1,
    Succeed = 2,
    Failed = 3,
};

/// Work of the asset-package manager that takes frames. Once started it is held by the operation queue, and goes on
/// whether or not anyone keeps it. It never raises: an error ends it as `Failed`, with the message in `error()`.
class PackageOperation : public IAwaitable
{
public:
    OperationStatus status() const { return m_Status; }
    bool isDone() const final { return m_Status == OperationStatus::Succeed || m_Status == OperationStatus::Failed; }
    bool hasSucceeded() const { return m_Status == OperationStatus::Succeed; }
    /// From 0 to 1.
    float progress() const { return m_Progress; }
    /// Empty unless it failed.
    const std::string& error() const { return m_Error; }

    /// Higher goes first; among equals, the one that was started first.
    std::uint32_t priority() const { return m_Priority; }
    /// A lower value is ignored.
    virtual void RaisePriority(std::uint32_t priority);

    /// Calls the listener once, when the operation is done: at once if it is already.
    void OnCompleted(Action<Ref<PackageOperation>> listener);

    /// Does the rest of a started operation within the call, blocking on the network if need be. It returns with the
    /// operation unfinished only when that waits for its owner: a paused download, a suspended scene.
    void WaitForCompletion();

protected:
    enum class StepResult
    {
        Continue, ///< There is more to do at once, if the time slice allows.
        Yield,    ///< It is done, or waits for something.
    };

    /// Does a short piece of the work.
    virtual StepResult Step() = 0;
    /// Called once when the operation ends in any way, before the listeners.
    virtual void OnFinished() {}

    /// Both do nothing once the operation is done.
    void Succeed();
    void Fail(std::string error);

    void setProgress(float progress) { m_Progress = progress; }

    /// Whether the step runs inside `WaitForCompletion`, and so should block instead of yielding.
    bool isBlocking() const { return m_IsBlocking; }
    /// Whether an operation that this one needs has succeeded. If it has failed, this one fails with its error.
    bool Await(PackageOperation& other);

private:
    friend class OperationQueue;

    /// One guarded step; answers whether another can follow at once.
    bool Advance();
    void Finish(OperationStatus status);

    OperationStatus m_Status = OperationStatus::None;
    float m_Progress = 0.0f;
    std::string m_Error;
    std::uint32_t m_Priority = 0;
    bool m_IsBlocking = false;
    Event<Ref<PackageOperation>> m_OnCompleted;
};

/// An operation that is one call, made in the next frame. An error that the call raises is the operation's.
class CallOperation final : public PackageOperation
{
public:
    explicit CallOperation(Action<> call) : m_Call(std::move(call)) {}

protected:
    StepResult Step() override;
    void OnFinished() override { m_Call = nullptr; }

private:
    Action<> m_Call;
};

} // namespace Engine
