#pragma once

#include "Base/Callbacks/Delegate.h"
#include "Core/Runtime/Commands/PmrRunningState.h"

namespace Palomir
{

class IPmrCommand;

/// Is given a command that has ended, and how it ended.
using PmrCommandCompletion = Action<const Ref<IPmrCommand>&, PmrRunningState>;

/// A piece of work that an executor runs over several ticks.
///
/// One that finishes gets `End`, one that is cut short gets `Stop`; then either gets `Complete` and `Recycle`. One that
/// never ran gets at most `Recycle`.
class IPmrCommand : public virtual Object
{
public:
    /// A command can only interrupt one whose priority is not higher.
    virtual int priority() const = 0;
    virtual void setPriority(int priority) = 0;

    /// The seconds it may wait at the head of an input queue; negative for no limit.
    virtual float timeout() const = 0;
    virtual void setTimeout(float seconds) = 0;

    /// Such a command never ends by itself.
    virtual bool alwaysReturnRunning() const = 0;
    virtual void setAlwaysReturnRunning(bool always) = 0;

    virtual PmrRunningState runningState() const = 0;

    /// Called once, and then cleared.
    virtual const PmrCommandCompletion& onComplete() const = 0;
    virtual void setOnComplete(PmrCommandCompletion action) = 0;

    /// Once, when the pool has made the command.
    virtual void OnCreate() = 0;

    /// Adds to the time waited, and answers whether that is now more than the timeout.
    virtual bool IsTimeout(float deltaTime) = 0;
    /// Whether this command may take over from the running `cmd`.
    virtual bool CanInterrupt(const Ref<IPmrCommand>& cmd) = 0;
    /// Whether it may leave its queue now.
    virtual bool CanExecute() = 0;

    /// One tick. Anything but `Running` ends the command.
    virtual PmrRunningState Execute(float time, float deltaTime) = 0;

    /// `interruptCommand` is the command that takes over, if any.
    virtual void Stop(const Ref<IPmrCommand>& interruptCommand) = 0;
    virtual void End() = 0;
    virtual void Complete(PmrRunningState state) = 0;
    virtual void Recycle() = 0;
};

} // namespace Palomir
