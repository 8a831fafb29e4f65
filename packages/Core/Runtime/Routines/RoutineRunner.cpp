/*
 * Forwards routine starts and stops to the one shared behaviour that hosts them.
 */
#include "Core/Runtime/Routines/RoutineRunner.h"

#include "Base/Reflection/Reflect.h"

namespace Palomir
{

PMR_REFLECT(RoutineRunnerBehaviour, Behaviour)
{
}

RoutineHandle RoutineRunner::StartRoutine(Routine routine)
{
    return RoutineRunnerBehaviour::Instance()->StartRoutine(std::move(routine));
}

void RoutineRunner::StopRoutine(const RoutineHandle& routine)
{
    // Without a host the stop does nothing, and `Instance()` is not called.
    if (RoutineRunnerBehaviour::hasInstance())
    {
        RoutineRunnerBehaviour::Instance()->StopRoutine(routine);
    }
}

} // namespace Palomir
