#pragma once

#include "Engine/Maths/Color.h"
#include "Engine/Maths/Quaternion.h"
#include "Tween/Internal/TweenCore.h"
#include "Tween/Tweens.h"

namespace Engine
{
/// A tween that reads its start value through a getter and writes through a setter.
template <class T>
class PropertyTween : public TweenCore
{
public:
    PropertyTween(Func<T()> getter, Action<T> setter, float duration)
        : TweenCore(duration, DefaultEase), m_Setter(std::move(setter)), m_Getter(std::move(getter))
    {
        options.target = m_Setter.target();
    }

protected:
    /// The share of the way from the start value to the end value.
    float Progress(const Moment& moment) const
    {
        const float eased = moment.time < 0.0 ? 0.0f : Eased(moment.fraction);
        return loopType() == LoopType::Incremental ? eased + static_cast<float>(moment.loop) : eased;
    }

    // In this order, what an update reads lies together.
    T m_Start{};
    T m_End{};
    Action<T> m_Setter;
    Func<T()> m_Getter;
};

/// Moves a float, vector or colour along a straight line.
template <class T>
class LinearTween final : public PropertyTween<T>
{
public:
    LinearTween(Func<T()> getter, Action<T> setter, T endValue, float duration)
        : PropertyTween<T>(std::move(getter), std::move(setter), duration), m_Goal(endValue)
    {
    }

private:
    using PropertyTween<T>::m_Start;
    using PropertyTween<T>::m_End;

    float Capture() override
    {
        m_Start = this->m_Getter();
        m_End = this->options.isRelative ? m_Start + m_Goal : m_Goal;
        T change = m_End - m_Start;
        float sqrDistance = 0.0f;
        ForEachAxis([&](int axis) { sqrDistance += Component(change, axis) * Component(change, axis); });
        return std::sqrt(sqrDistance);
    }

    [[gnu::flatten]] void Apply(const TweenCore::Moment& moment, bool) override
    {
        const float progress = this->Progress(moment);
        const T value = progress == 1.0f ? m_End : m_Start + (m_End - m_Start) * progress;
        const bool isPlain = this->options.axes == AxisConstraint::None && !this->options.snapping;
        this->m_Setter(isPlain ? value : Constrained(value));
    }

    [[gnu::noinline]] T Constrained(T value) const
    {
        T result = this->m_Getter();
        ForEachAxis([&](int axis) {
            const float exact = Component(value, axis);
            Component(result, axis) = this->options.snapping ? Maths::Round(exact) : exact;
        });
        return result;
    }

    /// Visits the axes that the constraint lets through.
    void ForEachAxis(auto visit) const
    {
        const AxisConstraint axes = this->options.axes;
        for (int axis = 0; axis < AxisCount(); ++axis)
        {
            if (axes == AxisConstraint::None || (ToUnderlying(axes) & (ToUnderlying(AxisConstraint::X) << axis)) != 0)
            {
                visit(axis);
            }
        }
    }

    static constexpr int AxisCount()
    {
        if constexpr (std::is_same_v<T, float>)
        {
            return 1;
        }
        else
        {
            return static_cast<int>(std::size(T::Components));
        }
    }

    static float& Component(float& value, int) { return value; }
    static float& Component(auto& value, int axis) { return value[axis]; }

    T m_Goal; ///< The end value as given, which may be relative.
};

/// Turns a rotation along the shortest arc.
class SlerpTween final : public PropertyTween<Quaternion>
{
public:
    SlerpTween(Func<Quaternion()> getter, Action<Quaternion> setter, Quaternion endValue, float duration);

private:
    float Capture() override;
    void Apply(const Moment& moment, bool withCallbacks) override;

    Quaternion m_Goal;
};

/// Turns a rotation by its Euler angles, which lets it go further than half a turn.
class EulerTween final : public PropertyTween<Quaternion>
{
public:
    EulerTween(Func<Quaternion()> getter, Action<Quaternion> setter, Vector3 degrees, float duration, RotateMode mode);

private:
    float Capture() override;
    void Apply(const Moment& moment, bool withCallbacks) override;

    Vector3 m_StartAngles;
    Vector3 m_Turn;
    Vector3 m_Goal;
    RotateMode m_Mode;
};
} // namespace Engine
