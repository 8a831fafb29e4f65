/*
 * Picks the colour for a running state; those without their own case, such as Start, Stop and
 * Interrupt, come out gray.
 */
#include "Core/Runtime/Commands/PmrInspectorUtils.h"

namespace Palomir
{

Color PmrInspectorUtils::GetRunningStateColor(PmrRunningState runningState)
{
    switch (runningState)
    {
    case PmrRunningState::Failure:
        return Color::red;
    case PmrRunningState::Running:
        return Color::yellow;
    case PmrRunningState::Success:
        return Color::green;
    default:
        return Color::gray;
    }
}

} // namespace Palomir
