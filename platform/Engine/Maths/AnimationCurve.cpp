/*
 * Evaluates a value over time from keys joined by cubic Bezier segments. Evaluate and AddKey both
 * find their place in `m_Keys` by binary search, so the keys must stay sorted by time. Evaluate
 * first brings the time into the curve's range through WrapTime, then either holds an end key or
 * hands the two keys around the time to EvaluateSegment. Tangents come with the key, except that
 * adding a bare time and value derives them through SmoothTangents.
 */
#include "Engine/Maths/AnimationCurve.h"

#include "Base/Reflection/Reflect.h"
#include "Engine/Maths/Maths.h"
#include "Engine/Maths/VectorOperations.h"
#include <algorithm>

namespace Engine
{
PMR_REFLECT_ENUM(WrapMode, Default, Once, Loop, PingPong, ClampForever);
PMR_REFLECT_ENUM(WeightedMode, None, In, Out, Both);

PMR_REFLECT(Keyframe)
{
    PMR_FIELD(time);
    PMR_FIELD(value);
    PMR_FIELD(inTangent);
    PMR_FIELD(outTangent);
    PMR_FIELD(inWeight);
    PMR_FIELD(outWeight);
    PMR_FIELD(weightedMode);
}

PMR_REFLECT(AnimationCurve)
{
    // Keys loaded straight into this field bypass setKeys, so OnAfterDeserialize sends them
    // through it.
    PMR_FIELD(m_Keys);
    PMR_FIELD(preWrapMode);
    PMR_FIELD(postWrapMode);
}

namespace
{
constexpr float NeutralWeight = 1.0f / 3.0f;

float Bezier(float p0, float p1, float p2, float p3, float t)
{
    const float u = 1.0f - t;
    // Written as offsets from p0, so four equal points give exactly that value and t = 0 gives
    // exactly p0.
    return p0 + 3.0f * u * t * (u * (p1 - p0) + t * (p2 - p0)) + t * t * t * (p3 - p0);
}

float EffectiveWeight(const Keyframe& key, WeightedMode side, float weight)
{
    // The clamp is what keeps time from running backwards in ParameterAt.
    return key.weightedMode == side || key.weightedMode == WeightedMode::Both ? Maths::Clamp01(weight) : NeutralWeight;
}

/// The parameter at which a weighted segment has used that fraction of its time. Time never runs backwards along a
/// segment, so bisection finds it.
float ParameterAt(float fraction, float outWeight, float inWeight)
{
    float low = 0.0f;
    float high = 1.0f;
    // Each step halves the interval, so a float's 24 digits narrow it to 2^-24.
    for (int step = 0; step < std::numeric_limits<float>::digits; ++step)
    {
        const float middle = (low + high) * 0.5f;
        (Bezier(0.0f, outWeight, 1.0f - inWeight, 1.0f, middle) < fraction ? low : high) = middle;
    }
    return low;
}

float EvaluateSegment(const Keyframe& from, const Keyframe& to, float time)
{
    // An infinite slope at either end holds the first value right up to the next key; in the
    // Bezier it would make the inner points infinite.
    if (std::isinf(from.outTangent) || std::isinf(to.inTangent))
    {
        return from.value;
    }
    // Above zero, because Evaluate picks a `to` that is strictly later than the time and a `from`
    // that is not.
    const float duration = to.time - from.time;
    const float fraction = (time - from.time) / duration;
    const float outWeight = EffectiveWeight(from, WeightedMode::Out, from.outWeight);
    const float inWeight = EffectiveWeight(to, WeightedMode::In, to.inWeight);
    // With both weights a third, time advances evenly with the parameter and no search is needed.
    const bool isEven = outWeight == NeutralWeight && inWeight == NeutralWeight;
    // The inner points lie on the tangents: keys (0, 0) and (2, 10) with slopes of 5 put them at
    // 3.33 and 6.67, a straight line.
    return Bezier(from.value, from.value + from.outTangent * outWeight * duration,
                  to.value - to.inTangent * inWeight * duration, to.value,
                  isEven ? fraction : ParameterAt(fraction, outWeight, inWeight));
}
} // namespace

AnimationCurve::AnimationCurve(std::initializer_list<Keyframe> keys) : AnimationCurve(std::vector(keys))
{
}

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys)
{
    setKeys(std::move(keys));
}

AnimationCurve AnimationCurve::Constant(float timeStart, float timeEnd, float value)
{
    return EaseInOut(timeStart, value, timeEnd, value);
}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd)
{
    AnimationCurve curve = EaseInOut(timeStart, valueStart, timeEnd, valueEnd);
    // Equal times leave a single key, and the slope would divide by zero.
    if (curve.length() == 2)
    {
        curve.m_Keys[0].outTangent = curve.m_Keys[1].inTangent = (valueEnd - valueStart) / (timeEnd - timeStart);
    }
    return curve;
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd)
{
    AnimationCurve curve;
    // The braces build a Keyframe with zero tangents, so nothing is smoothed and the curve is flat
    // at both ends.
    curve.AddKey({timeStart, valueStart});
    curve.AddKey({timeEnd, valueEnd});
    return curve;
}

float AnimationCurve::Evaluate(float time) const
{
    if (m_Keys.empty())
    {
        return 0.0f;
    }
    time = WrapTime(time);
    // The first key strictly after the time, so a time exactly on a key starts the segment leaving
    // it.
    const auto next = std::ranges::upper_bound(m_Keys, time, {}, &Keyframe::time);
    if (next == m_Keys.begin())
    {
        return next->value;
    }
    return next == m_Keys.end() ? m_Keys.back().value : EvaluateSegment(*(next - 1), *next, time);
}

void AnimationCurve::setKeys(std::vector<Keyframe> keys)
{
    // NaN has no place in an ordering and would break the sort and the searches.
    std::erase_if(keys, [](const Keyframe& key) { return std::isnan(key.time); });
    // Keys with equal times are kept in the order given, unlike in AddKey, which refuses them.
    std::ranges::stable_sort(keys, {}, &Keyframe::time);
    m_Keys = std::move(keys);
}

const Keyframe& AnimationCurve::operator[](int index) const
{
    return m_Keys[Detail::CheckComponentIndex(index, length())];
}

int AnimationCurve::AddKey(const Keyframe& key)
{
    const auto place = std::ranges::lower_bound(m_Keys, key.time, {}, &Keyframe::time);
    if (std::isnan(key.time) || (place != m_Keys.end() && place->time == key.time))
    {
        return -1;
    }
    const auto index = static_cast<int>(place - m_Keys.begin());
    m_Keys.insert(place, key);
    return index;
}

int AnimationCurve::AddKey(float time, float value)
{
    const int index = AddKey({time, value});
    if (index >= 0)
    {
        // Overwrites the neighbours' tangents too, even ones set by hand, since their slopes
        // depend on the new key.
        for (int near = std::max(index - 1, 0); near <= std::min(index + 1, length() - 1); ++near)
        {
            SmoothTangents(near);
        }
    }
    return index;
}

void AnimationCurve::RemoveKey(int index)
{
    m_Keys.erase(m_Keys.begin() + Detail::CheckComponentIndex(index, length()));
}

float AnimationCurve::WrapTime(float time) const
{
    // Needs at least one key; Evaluate has returned before this for an empty curve.
    const float start = m_Keys.front().time;
    const float duration = endTime() - start;
    if (duration <= 0.0f || (time >= start && time <= endTime()))
    {
        return time;
    }
    switch (time < start ? preWrapMode : postWrapMode)
    {
    case WrapMode::Loop:
        // With keys from 1 to 3, time 3.5 loops to 1.5 and ping-pongs to 2.5. The end time itself
        // returned above, so it does not loop to the start.
        return start + Maths::Repeat(time - start, duration);
    case WrapMode::PingPong:
        return start + Maths::PingPong(time - start, duration);
    default:
        return time;
    }
}

void AnimationCurve::SmoothTangents(int index)
{
    const Keyframe& before = m_Keys[std::max(index - 1, 0)];
    const Keyframe& after = m_Keys[std::min(index + 1, length() - 1)];
    // The slope between the two neighbours, or to the only neighbour at an end. A lone key has
    // itself on both sides and gets 0.
    const float slope = after.time > before.time ? (after.value - before.value) / (after.time - before.time) : 0.0f;
    m_Keys[index].inTangent = slope;
    m_Keys[index].outTangent = slope;
}
} // namespace Engine
