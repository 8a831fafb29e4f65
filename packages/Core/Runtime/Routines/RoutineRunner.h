#pragma once

#include "Core/Runtime/Singletons/SingletonBehaviour.h"

namespace Palomir
{

/// Hosts the routines of `RoutineRunner` on the runtime root.
class RoutineRunnerBehaviour : public SingletonBehaviour<RoutineRunnerBehaviour>
{
};

/// Runs routines for code that owns no component. They go on across scene loads.
class RoutineRunner
{
public:
    /// The routine's first step runs within the call.
    static RoutineHandle StartRoutine(Routine routine);
    static void StopRoutine(const RoutineHandle& routine);
};

} // namespace Palomir
