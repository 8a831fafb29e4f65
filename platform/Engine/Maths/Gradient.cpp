/*
 * Evaluates a colour ramp by sampling the colour keys and the alpha keys separately with the same
 * template, then joining the two results. Keys are searched in stored order and never sorted here,
 * so whoever fills them must keep them in order of time.
 */
#include "Engine/Maths/Gradient.h"

#include "Base/Reflection/Reflect.h"

#include <algorithm>

namespace Engine
{
PMR_REFLECT_ENUM(GradientMode, Blend, Fixed);

PMR_REFLECT(GradientColorKey)
{
    PMR_FIELD(color);
    PMR_FIELD(time);
}

PMR_REFLECT(GradientAlphaKey)
{
    PMR_FIELD(alpha);
    PMR_FIELD(time);
}

PMR_REFLECT(Gradient)
{
    PMR_FIELD(colorKeys);
    PMR_FIELD(alphaKeys);
    PMR_FIELD(mode);
}

namespace
{
template <class Key, class T>
T Sample(const std::vector<Key>& keys, T Key::* field, float time, GradientMode mode, T fallback)
{
    const auto next = std::ranges::find_if(keys, [time](const Key& key) { return key.time >= time; });
    if (next == keys.end())
    {
        return keys.empty() ? fallback : keys.back().*field;
    }
    const Key& to = *next;
    // Before the first key there is nothing to blend from. In Fixed mode, keys at 0 and 0.5 give
    // the second key's value at 0.2.
    if (next == keys.begin() || mode == GradientMode::Fixed)
    {
        return to.*field;
    }
    const Key& from = *(next - 1);
    return from.*field + (to.*field - from.*field) * Maths::InverseLerp(from.time, to.time, time);
}
} // namespace

Color Gradient::Evaluate(float time) const
{
    return Sample(colorKeys, &GradientColorKey::color, time, mode, Color::white)
        .WithAlpha(Sample(alphaKeys, &GradientAlphaKey::alpha, time, mode, 1.0f));
}
} // namespace Engine
