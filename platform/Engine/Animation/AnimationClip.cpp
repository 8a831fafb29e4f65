/*
 * Finds the events that a forward step through a clip passes, unrolling a looping clip into laps.
 */
#include "Engine/Animation/AnimationClip.h"

#include "Base/Reflection/Reflect.h"
#include "Engine/Maths/Maths.h"

#include <algorithm>

namespace Engine
{

PMR_REFLECT(AnimationEvent)
{
    PMR_FIELD(time);
    PMR_FIELD(functionName);
    PMR_FIELD(stringParameter);
    PMR_FIELD(floatParameter);
    PMR_FIELD(intParameter);
}

PMR_REFLECT(AnimationClip, Asset)
{
    PMR_FIELD(length);
    PMR_FIELD(isLooping);
    PMR_FIELD(events);
}

void AnimationClip::ForEachEventBetween(float from, float to, FunctionRef<void(const AnimationEvent&)> visit) const
{
    // Bounds the work of one huge step through a tiny clip.
    constexpr int k_MostLapsPerStep = 100;

    // Written as a negation, this also turns away a NaN, as well as a step backwards or of no
    // length.
    if (events.empty() || !(to > from))
    {
        return;
    }
    const bool repeats = isLooping && length > 0.0f;
    const int firstLap = repeats ? std::max(0, Maths::FloorToInt(from / length)) : 0;
    const int moreLaps = repeats ? std::min(Maths::FloorToInt(to / length) - firstLap, k_MostLapsPerStep) : 0;
    for (int lap = 0; lap <= moreLaps; ++lap)
    {
        for (const AnimationEvent& event : events)
        {
            // For a looping clip of 2 seconds with an event at 0.5, a step from 1.5 to 4.6 tries
            // laps 0 to 2. The event falls at 0.5, 2.5 and 4.5, and the last two are visited.
            const float time = static_cast<float>(firstLap + lap) * length + event.time;
            if ((time > from || (time == 0.0f && from == 0.0f)) && time <= to)
            {
                visit(event);
            }
        }
    }
}

} // namespace Engine
