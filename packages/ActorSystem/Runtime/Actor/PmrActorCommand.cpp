/*
 * Runs a command through the functions set on it, with a fixed answer where the interrupt or
 * update function is missing.
 */
#include "ActorSystem/Runtime/Actor/PmrActorCommand.h"

namespace Palomir::ActorSystem
{

bool PmrActorCommandFunction::CanInterrupt(const Ref<IPmrCommand>& running)
{
    return canInterruptFunc ? canInterruptFunc(running) : canInterrupt;
}

void PmrActorCommandFunction::OnStart()
{
    startFunc.InvokeIfSet(this);
}

PmrRunningState PmrActorCommandFunction::OnExecute(float time, float deltaTime)
{
    return updateFunc ? updateFunc(this, time, deltaTime) : PmrRunningState::Failure;
}

void PmrActorCommandFunction::OnRecycle()
{
    // Lets go of the functions, and of whatever they captured, before the base class recycles the
    // command.
    ClearFunctions();
    PmrActorCommandAbstract::OnRecycle();
}

void PmrActorCommandFunction::ClearFunctions()
{
    updateFunc = nullptr;
    startFunc = nullptr;
    canInterruptFunc = nullptr;
}

} // namespace Palomir::ActorSystem
