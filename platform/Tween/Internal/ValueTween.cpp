/*
 * Animates rotations in two ways: between two quaternions, or by adding a growing share of a turn
 * in degrees to the start. Capture returns the angle to cover, from which a speed-based tween gets
 * its duration, and Apply works out each value from the captured start, not from the last value
 * written.
 */
#include "Tween/Internal/ValueTween.h"

namespace Engine
{
SlerpTween::SlerpTween(Func<Quaternion()> getter, Action<Quaternion> setter, Quaternion endValue, float duration)
    : PropertyTween(std::move(getter), std::move(setter), duration), m_Goal(endValue)
{
}

float SlerpTween::Capture()
{
    m_Start = m_Getter();
    m_End = options.isRelative ? m_Start * m_Goal : m_Goal;
    return Quaternion::Angle(m_Start, m_End);
}

void SlerpTween::Apply(const Moment& moment, bool)
{
    m_Setter(Quaternion::SlerpUnclamped(m_Start, m_End, Progress(moment)));
}

EulerTween::EulerTween(Func<Quaternion()> getter, Action<Quaternion> setter, Vector3 degrees, float duration,
                       RotateMode mode)
    : PropertyTween(std::move(getter), std::move(setter), duration), m_Goal(degrees), m_Mode(mode)
{
}

float EulerTween::Capture()
{
    m_Start = m_Getter();
    m_StartAngles = m_Start.eulerAngles();
    m_Turn = m_Goal;
    // Fast takes the short way on each axis: from 350 to 10 degrees it turns by 20, where
    // FastBeyond360 turns by -340.
    if (m_Mode == RotateMode::Fast && !options.isRelative)
    {
        m_Turn = Vector3::Combine(m_StartAngles, m_Goal, Maths::DeltaAngle);
    }
    else if (m_Mode == RotateMode::FastBeyond360 && !options.isRelative)
    {
        m_Turn = m_Goal - m_StartAngles;
    }
    return m_Turn.magnitude();
}

void EulerTween::Apply(const Moment& moment, bool)
{
    const Vector3 turned = m_Turn * Progress(moment);
    switch (m_Mode)
    {
    case RotateMode::WorldAxisAdd:
        return m_Setter(Quaternion::Euler(turned) * m_Start);
    case RotateMode::LocalAxisAdd:
        return m_Setter(m_Start * Quaternion::Euler(turned));
    default:
        return m_Setter(Quaternion::Euler(m_StartAngles + turned));
    }
}
} // namespace Engine
