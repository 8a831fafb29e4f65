/*
 * Keeps a list of scales by id and sets the engine's time scale to their product. Push and pop
 * edit a copy of the list and pass it to `Apply`, which stores it after the engine has taken the
 * new value.
 */
#include "Core/Runtime/Clocks/PmrTimeUtils.h"

#include "Base/Objects/Lifetime.h"
#include "Engine/Frame/Time.h"

#include <algorithm>
#include <vector>

namespace Palomir
{

namespace
{

struct TimeScale
{
    int id = 0;
    float timeScale = 1.0f;
};

std::vector<TimeScale>& s_TimeScales()
{
    return Immortal<std::vector<TimeScale>>();
}

/// The scales are kept only once the engine has accepted their product.
void Apply(std::vector<TimeScale> scales)
{
    // An empty list gives 1, so popping the last scale restores normal speed. Multiplying afresh,
    // rather than dividing one scale out, also lets a scale of 0 be popped: 0 and 0.5 give 0, then
    // 0.5.
    float product = 1.0f;
    for (const TimeScale& scale : scales)
    {
        product *= scale.timeScale;
    }
    Time::setTimeScale(product);
    s_TimeScales() = std::move(scales);
}

} // namespace

void PmrTimeUtils::PushTimeScale(int id, float timeScale)
{
    // This must be a copy: if the engine refuses the product, the stored list is still the old
    // one.
    std::vector<TimeScale> scales = s_TimeScales();
    const auto found = std::ranges::find(scales, id, &TimeScale::id);
    (found != scales.end() ? *found : scales.emplace_back()) = {id, timeScale};
    Apply(std::move(scales));
}

void PmrTimeUtils::PopTimeScale(int id)
{
    std::vector<TimeScale> scales = s_TimeScales();
    // Without a match `Apply` is skipped, so a scale set on the engine directly is not
    // overwritten.
    if (std::erase_if(scales, [&](const TimeScale& scale) { return scale.id == id; }) > 0)
    {
        Apply(std::move(scales));
    }
}

bool PmrTimeUtils::GetTimeScale(int id, float& timeScale)
{
    const auto found = std::ranges::find(s_TimeScales(), id, &TimeScale::id);
    const bool isFound = found != s_TimeScales().end();
    timeScale = isFound ? found->timeScale : 0.0f;
    return isFound;
}

float PmrTimeUtils::smoothDeltaTime()
{
    return Time::smoothDeltaTime();
}

} // namespace Palomir
