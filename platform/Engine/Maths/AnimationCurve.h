#pragma once

#include "Base/Reflection/Described.h"

#include <initializer_list>
#include <vector>

namespace Engine
{
/// What a curve or a clip does outside its time range. All but Loop and PingPong hold the nearest end.
enum class WrapMode
{
    Default = 0,
    Once = 1,
    Loop = 2,
    PingPong = 4,
    ClampForever = 8,
};

/// Which of a key's two weights count; one that does not is taken as a third.
enum class WeightedMode
{
    None = 0,
    In = 1,
    Out = 2,
    Both = 3,
};

/// A point of an AnimationCurve.
struct Keyframe
{
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;  ///< The slope on arrival. An infinite slope makes the segment a step.
    float outTangent = 0.0f; ///< The slope on leaving.
    float inWeight = 0.0f;   ///< How far the tangent reaches into its segment, in [0, 1].
    float outWeight = 0.0f;
    WeightedMode weightedMode = WeightedMode::None;

    bool operator==(const Keyframe&) const = default;
};

/// A value over time: cubic segments between keys, which it keeps in order of time. Copies are independent.
class AnimationCurve
{
    PMR_DESCRIBED;

public:
    WrapMode preWrapMode = WrapMode::ClampForever;
    WrapMode postWrapMode = WrapMode::ClampForever;

    AnimationCurve() = default;
    AnimationCurve(std::initializer_list<Keyframe> keys);
    explicit AnimationCurve(std::vector<Keyframe> keys);

    static AnimationCurve Constant(float timeStart, float timeEnd, float value);
    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);

    /// 0 for a curve without keys.
    float Evaluate(float time) const;

    const std::vector<Keyframe>& keys() const { return m_Keys; }
    void setKeys(std::vector<Keyframe> keys);
    int length() const { return static_cast<int>(m_Keys.size()); }

    /// The time of the last key; 0 without keys.
    float endTime() const { return m_Keys.empty() ? 0.0f : m_Keys.back().time; }

    /// Raises RangeError for a key that does not exist.
    const Keyframe& operator[](int index) const;

    /// Gives the new key's index, or -1 when there already is a key at that time.
    int AddKey(const Keyframe& key);

    /// As above, and smooths the tangents of the new key and its neighbours.
    int AddKey(float time, float value);

    void RemoveKey(int index);

    /// Puts keys that were read from a file in order.
    void OnAfterDeserialize() { setKeys(std::move(m_Keys)); }

    bool operator==(const AnimationCurve&) const = default;

private:
    float WrapTime(float time) const;
    void SmoothTangents(int index);

    std::vector<Keyframe> m_Keys;
};
} // namespace Engine
