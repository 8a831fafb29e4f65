/*
 * Blends rotations and measures or limits angles. The spherical cubic first brings its rotations
 * to matching signs, then derives a control rotation at each end with SquadTangent, which works
 * through the logarithm and exponential. Three calls of Slerp combine the ends and the controls.
 * Slerp and Nlerp share one weighted sum, and neither normalises its result.
 */
#include "Core/Runtime/Curves/CPMath.h"

#include "Engine/Maths/Elementary.h"

#include <algorithm>

namespace Palomir
{
namespace
{
/// Below this length the vector part of a quaternion equals its angle, and dividing by it would be unsafe.
constexpr double SmallAngle = 1e-6;
constexpr float ParallelTolerance = 1e-5f;

Vector3 VectorPart(Quaternion q)
{
    return {q.x, q.y, q.z};
}

Quaternion FromParts(Vector3 v, float w)
{
    return {v.x, v.y, v.z, w};
}

Quaternion Blend(Quaternion p, float pWeight, Quaternion q, float qWeight)
{
    return FromParts(VectorPart(p) * pWeight + VectorPart(q) * qWeight, p.w * pWeight + q.w * qWeight);
}

/// The same rotation as q, written on the side of the sphere that is nearer the reference.
Quaternion NearestForm(Quaternion q, Quaternion reference)
{
    // A quaternion and its negation describe the same rotation; a negative dot product means the
    // negated one is nearer.
    return Quaternion::Dot(reference, q) < 0.0f ? FromParts(-VectorPart(q), -q.w) : q;
}
} // namespace

Quaternion CPMath::CalculateCubic(Quaternion p, Quaternion a, Quaternion b, Quaternion q, float t)
{
    // Slerp does not flip signs itself, so without this the path from p to q could take the long
    // way round.
    q = NearestForm(q, p);
    const Quaternion leaving = SquadTangent(NearestForm(a, p), p, q);
    const Quaternion arriving = SquadTangent(p, q, NearestForm(b, p));
    // The outer weight is 0 at t = 0 and t = 1, so the curve meets p and q exactly; it peaks at
    // 0.5 halfway.
    return Slerp(Slerp(p, q, t), Slerp(leaving, arriving, t), 2.0f * t * (1.0f - t));
}

Quaternion CPMath::SquadTangent(Quaternion before, Quaternion center, Quaternion after)
{
    // When the turns to both neighbours are equal and opposite, their logarithms cancel, Exp gives
    // the identity, and the control is the center itself.
    return center * Exp(Blend(LnDif(center, before), -0.25f, LnDif(center, after), -0.25f));
}

Quaternion CPMath::LnDif(Quaternion a, Quaternion b)
{
    return Log(Quaternion::Inverse(a) * b);
}

// The vector part becomes the axis times half the turn in radians: 90 degrees about z gives about
// (0, 0, 0.785).
Quaternion CPMath::Log(Quaternion q)
{
    const Vector3 v = VectorPart(q);
    const float length = v.magnitude();
    // Rounding can leave the w of a unit rotation just above 1.
    return FromParts(length < SmallAngle ? v : v * (Elementary::Acos(Maths::Clamp(q.w, -1.0f, 1.0f)) / length), 0.0f);
}

Quaternion CPMath::Exp(Quaternion q)
{
    const Vector3 v = VectorPart(q);
    const float angle = v.magnitude();
    // Near zero, the ratio of sine to angle approaches 1, so the vector is used unscaled.
    return FromParts(angle < SmallAngle ? v : v * (Elementary::Sin(angle) / angle), Elementary::Cos(angle));
}

Quaternion CPMath::Slerp(Quaternion p, Quaternion q, float t)
{
    const float cosine = Quaternion::Dot(p, q);
    if (1.0f + cosine <= ParallelTolerance)
    {
        constexpr float RightAngle = Maths::Pi / 2.0f;
        const Quaternion perpendicular(-p.y, p.x, -p.w, p.z);
        return Blend(p, Elementary::Sin((1.0f - t) * RightAngle), perpendicular, Elementary::Sin(t * RightAngle));
    }
    // For nearly equal rotations the sine below approaches 0 and cannot be divided by. This also
    // catches a cosine that rounding pushed above 1, which Acos could not take.
    if (1.0f - cosine <= ParallelTolerance)
    {
        return Nlerp(p, q, t);
    }
    const float angle = Elementary::Acos(cosine);
    return Blend(p, Elementary::Sin((1.0f - t) * angle) / Elementary::Sin(angle), q,
                 Elementary::Sin(t * angle) / Elementary::Sin(angle));
}

Quaternion CPMath::Nlerp(Quaternion p, Quaternion q, float t)
{
    return Blend(p, 1.0f - t, q, t);
}

float CPMath::SignedAngle(Vector3 from, Vector3 to, Vector3 up)
{
    // The sign tells on which side of from the target lies: with up (0, 1, 0), from (0, 0, 1) and
    // to (1, 0, 0), the result is -90.
    return Vector3::Angle(from, to) * Maths::Sign(Vector3::Dot(from, Vector3::Cross(up, (to - from).normalized())));
}

float CPMath::ClampAngle(float angle, float min, float max)
{
    if (std::abs(angle) > 360.0f)
    {
        angle -= std::copysign(360.0f, angle);
    }
    // With min -30 and max 60 the range is [-60, 30]: an angle of 400 first becomes 40 and is then
    // cut to 30.
    return std::max(std::min(angle, -min), -max);
}

bool CPMath::Approximately(Vector3 v3, float v, float e)
{
    // The comparison is strict, so an e of 0 matches nothing, and neither does a NaN component.
    return std::abs(v3.x - v) < e && std::abs(v3.y - v) < e && std::abs(v3.z - v) < e;
}
} // namespace Palomir
