/*
 * Reads the clock once per tick and hands its time and delta to the player manager; the two
 * reflected components differ only in the frame callback that calls Tick.
 */
#include "AI/TimeSequence/Runtime/Players/TimeSequenceManagerBehaviour.h"

#include "Base/Reflection/Reflect.h"

namespace Palomir
{

PMR_REFLECT(PmrTimeSequencePlayerManagerUpdateBehaviour, Behaviour)
{
}

PMR_REFLECT(PmrTimeSequencePlayerManagerLateUpdateBehaviour, Behaviour)
{
}

void TimeSequenceManagerBehaviour::Tick() const
{
    const float time = localTime->time();
    playerManager->OnUpdate(time, localTime->deltaTime());
}

} // namespace Palomir
