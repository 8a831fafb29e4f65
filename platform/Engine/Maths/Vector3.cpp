/*
 * Holds the vector functions that need quaternions, reflection or text formatting. Slerp and
 * RotateTowards share one scheme: build the full turn between two directions, take part of it, and
 * treat the length separately. Both fall back to straight-line versions when HasDirection finds a
 * vector too short to turn.
 */
#include "Engine/Maths/Vector3.h"

#include "Base/Reflection/Reflect.h"
#include "Engine/Maths/Quaternion.h"
#include <algorithm>
#include <fmt/format.h>

namespace Engine
{
PMR_REFLECT(Vector3)
{
    PMR_FIELD(x);
    PMR_FIELD(y);
    PMR_FIELD(z);
}

PMR_REFLECT(Vector3Int)
{
    PMR_FIELD(x);
    PMR_FIELD(y);
    PMR_FIELD(z);
}

namespace
{
bool HasDirection(Vector3 v)
{
    return v.magnitude() > Vector3::Tolerance;
}
} // namespace

float Vector3::SignedAngle(Vector3 from, Vector3 to, Vector3 axis)
{
    // Angle is unsigned, so the cross product supplies the side: from right to up it points along
    // +z, so axis forward gives 90 and back gives -90.
    return Angle(from, to) * Maths::Sign(Dot(axis, Cross(from, to)));
}

Vector3 Vector3::Slerp(Vector3 a, Vector3 b, float t)
{
    if (!HasDirection(a) || !HasDirection(b))
    {
        return Lerp(a, b, t);
    }
    const Quaternion turn = Quaternion::Slerp(Quaternion::identity, Quaternion::FromToRotation(a, b), t);
    // Lengths 2 and 4 at t = 0.5 give length 3, halfway through the turn.
    return turn * a.normalized() * Maths::Lerp(a.magnitude(), b.magnitude(), t);
}

Vector3 Vector3::RotateTowards(Vector3 current, Vector3 target, float maxRadians, float maxMagnitudeDelta)
{
    if (!HasDirection(current) || !HasDirection(target))
    {
        return MoveTowards(current, target, maxMagnitudeDelta);
    }
    const Quaternion turn = Quaternion::RotateTowards(Quaternion::identity, Quaternion::FromToRotation(current, target),
                                                      maxRadians * Maths::Rad2Deg);
    return turn * current.normalized() * Maths::MoveTowards(current.magnitude(), target.magnitude(), maxMagnitudeDelta);
}

Vector3 Vector3::SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime, float maxSpeed,
                            float deltaTime)
{
    constexpr float ShortestSmoothTime = 0.0001f;
    // Keeps the division below finite when the time is zero or negative.
    smoothTime = std::max(smoothTime, ShortestSmoothTime);
    const float stiffness = 2.0f / smoothTime;
    const float step = stiffness * deltaTime;
    // A polynomial stands in for exp(-step), so that every processor gives the same result.
    const float decay = 1.0f / (1.0f + step + 0.48f * step * step + 0.235f * step * step * step);

    // Limiting the offset limits the speed: with maxSpeed 10 and smoothTime 0.5, at most 5 units
    // of it count.
    const Vector3 offset = ClampMagnitude(current - target, maxSpeed * smoothTime);
    const Vector3 drift = (velocity + offset * stiffness) * deltaTime;
    const Vector3 next = current - offset + (offset + drift) * decay;
    // Positive once the step lands beyond the target: from 0 towards 10, landing on 11 gives 10 *
    // 1. It then snaps to the target and stops.
    const bool overshoots = Dot(target - current, next - target) > 0.0f;
    velocity = overshoots ? zero : (velocity - drift * stiffness) * decay;
    return overshoots ? target : next;
}

std::string Vector3::ToString() const
{
    return fmt::format("({:.2f}, {:.2f}, {:.2f})", x, y, z);
}

std::string Vector3Int::ToString() const
{
    return fmt::format("({}, {}, {})", x, y, z);
}
} // namespace Engine
