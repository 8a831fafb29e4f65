#pragma once

#include "Base/Objects/Object.h"
#include "Core/Runtime/Commands/PmrRunningState.h"
#include "Engine/Maths/Color.h"

namespace Palomir
{

/// How an editor shows run-time state.
class PmrInspectorUtils
{
public:
    static Color GetRunningStateColor(PmrRunningState runningState);
};

} // namespace Palomir
