#pragma once

#include "Core/Runtime/Commands/PmrCommand.h"
#include "Core/Runtime/GameEntity/IActor.h"

namespace Palomir::ActorSystem
{

/// A command whose context is an actor. That actor's `CommandModule` sets it when the command begins to run, so it is
/// still empty while the command waits or is asked whether it may interrupt.
class PmrActorCommandAbstract : public PmrCommand<Weak<IActor>>
{
};

/// The base of the game's own actor commands.
class PmrActorCommand : public PmrActorCommandAbstract
{
};

/// An actor command that is made of functions. It drops them when it ends, so set them each time it is taken from the
/// pool.
class PmrActorCommandFunction : public PmrActorCommandAbstract
{
public:
    bool CanInterrupt(const Ref<IPmrCommand>& running) override;
    bool CanExecute() override { return true; }

    /// Is given the command, the time and the delta time. Without it the command fails.
    Func<PmrRunningState(const Ref<PmrActorCommandAbstract>&, float, float)> updateFunc;

    /// Its answer is not used.
    Func<bool(const Ref<PmrActorCommandAbstract>&)> startFunc;

    /// Whether this command may interrupt the given one.
    Func<bool(const Ref<IPmrCommand>&)> canInterruptFunc;

    bool canInterrupt = true; ///< The answer when there is no such function. It survives recycling.

protected:
    void OnStart() override;
    PmrRunningState OnExecute(float time, float deltaTime) override;
    void OnStop(const Ref<IPmrCommand>&) override { ClearFunctions(); }
    void OnEnd() override { ClearFunctions(); }
    void OnComplete(PmrRunningState) override {}
    void OnRecycle() override;

private:
    void ClearFunctions();
};

} // namespace Palomir::ActorSystem
