/*
 * Makes, blends and reads back rotations held as unit quaternions. The constructions from
 * directions end in AngleAxis or in a matrix of axes, and the blends normalise their result.
 * Because q and -q are the same rotation, comparisons take the absolute dot product and blends
 * flip one side when it is negative. GLM does the products and conversions.
 */
#include "Engine/Maths/Quaternion.h"

#include "Base/Reflection/Reflect.h"
#include "Engine/Maths/Elementary.h"
#include "Engine/Maths/GlmConversions.h"
#include <algorithm>
#include <fmt/format.h>
#include <limits>

namespace Engine
{
PMR_REFLECT(Quaternion)
{
    PMR_FIELD(x);
    PMR_FIELD(y);
    PMR_FIELD(z);
    PMR_FIELD(w);
}

namespace
{
/// Degrees in [0, 360). Rounding noise just below zero reads as 0 rather than as almost 360.
float ToPositiveDegrees(double radians)
{
    constexpr double Noise = 1e-4;
    const double degrees = glm::degrees(radians);
    // A turn of -90 becomes 270, while -0.00005 becomes 0.
    return static_cast<float>(degrees < -Noise ? degrees + 360.0 : std::max(0.0, degrees));
}

// Expects a unit direction. The projection of up shrinks to nothing as the direction nears the
// vertical, so within about 6 degrees of it right is used instead. The result is not normalised,
// which AngleAxis allows.
Vector3 AnyPerpendicular(Vector3 direction)
{
    const Vector3 candidate = Vector3::ProjectOnPlane(Vector3::up, direction);
    return candidate.sqrMagnitude() > 0.01f ? candidate : Vector3::ProjectOnPlane(Vector3::right, direction);
}
} // namespace

Quaternion Quaternion::Euler(Vector3 degrees)
{
    return AngleAxis(degrees.y, Vector3::up) * AngleAxis(degrees.x, Vector3::right) *
           AngleAxis(degrees.z, Vector3::forward);
}

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis)
{
    const float length = axis.magnitude();
    if (length == 0.0f)
    {
        return identity;
    }
    // A quaternion holds half the angle: 90 degrees about up gives about (0, 0.707, 0, 0.707).
    const float half = degrees * Maths::Deg2Rad * 0.5f;
    const Vector3 sineAxis = axis / length * Elementary::Sin(half);
    return {sineAxis.x, sineAxis.y, sineAxis.z, Elementary::Cos(half)};
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up)
{
    const Vector3 zAxis = forward.normalized();
    const Vector3 xAxis = Vector3::Cross(up.normalized(), zAxis).normalized();
    // The cross product vanishes when `up` is parallel to `forward` or either is zero, which
    // leaves no x axis to build on.
    if (xAxis == Vector3::zero)
    {
        return FromToRotation(Vector3::forward, zAxis);
    }
    // The y axis is derived again from the other two, so the matrix is orthonormal even when `up`
    // leans towards `forward`.
    return FromGlm(glm::quat_cast(glm::mat3(ToGlm(xAxis), ToGlm(Vector3::Cross(zAxis, xAxis)), ToGlm(zAxis))));
}

Quaternion Quaternion::FromToRotation(Vector3 from, Vector3 to)
{
    from.Normalize();
    to.Normalize();
    const Vector3 axis = Vector3::Cross(from, to);
    const float sine = axis.magnitude();
    const float cosine = Vector3::Dot(from, to);
    // Opposite directions have no cross product to serve as an axis, so any perpendicular does for
    // the half turn. Equal directions also give a zero axis, which AngleAxis turns into no
    // rotation.
    if (cosine < 0.0f && sine < Vector3::Tolerance)
    {
        return AngleAxis(180.0f, AnyPerpendicular(from));
    }
    return AngleAxis(Elementary::Atan2(sine, cosine) * Maths::Rad2Deg, axis);
}

bool Quaternion::Approximately(Quaternion a, Quaternion b)
{
    return std::abs(Dot(a, b)) > 1.0f - 1e-6f;
}

float Quaternion::Angle(Quaternion a, Quaternion b)
{
    // Rounding can lift the dot product of equal rotations above 1, where the arc cosine is
    // undefined; the first test catches that.
    return Approximately(a, b) ? 0.0f : Elementary::Acos(std::abs(Dot(a, b))) * 2.0f * Maths::Rad2Deg;
}

Quaternion Quaternion::Lerp(Quaternion a, Quaternion b, float t)
{
    t = Maths::Clamp01(t);
    return FromGlm(glm::normalize(ToGlm(a) * (1.0f - t) + ToGlm(b) * (t * Maths::Sign(Dot(a, b)))));
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t)
{
    return SlerpUnclamped(a, b, Maths::Clamp01(t));
}

Quaternion Quaternion::SlerpUnclamped(Quaternion a, Quaternion b, float t)
{
    // The short way round; close to each other the two blend linearly, where the sine of the angle vanishes.
    float cosine = Dot(a, b);
    if (cosine < 0.0f)
    {
        b = {-b.x, -b.y, -b.z, -b.w};
        cosine = -cosine;
    }
    float weightA = 1.0f - t;
    float weightB = t;
    if (cosine <= 1.0f - std::numeric_limits<float>::epsilon())
    {
        const float angle = Elementary::Acos(cosine);
        const float sine = Elementary::Sin(angle);
        // With t = 0.5 and 60 degrees between the quaternions, both weights are sin(30) / sin(60),
        // about 0.577.
        weightA = Elementary::Sin(weightA * angle) / sine;
        weightB = Elementary::Sin(weightB * angle) / sine;
    }
    return FromGlm(glm::normalize(ToGlm(a) * weightA + ToGlm(b) * weightB));
}

Quaternion Quaternion::RotateTowards(Quaternion from, Quaternion to, float maxDegrees)
{
    const float angle = Angle(from, to);
    // With 90 degrees to go and a limit of 30, t is 1/3. The test for 0 keeps a negative limit
    // from dividing by zero; otherwise such a limit turns away from the target.
    return angle == 0.0f || angle <= maxDegrees ? to : SlerpUnclamped(from, to, maxDegrees / angle);
}

Vector3 Quaternion::eulerAngles() const
{
    // In double precision, because the angles are ill-conditioned near the poles. GLM indexes [column][row].
    const glm::dmat3 m = glm::mat3_cast(glm::normalize(glm::dquat(w, x, y, z)));
    // The cosine is never negative, so pitch stays within 90 degrees of level: Euler(100, 0, 0)
    // reads back as (80, 180, 180).
    const double cosinePitch = Elementary::Hypot(m[2][0], m[2][2]);
    const float pitch = ToPositiveDegrees(Elementary::Atan2(-m[2][1], cosinePitch));
    // At the poles y and z turn about the same axis, and the elements used below would both be
    // near 0.
    if (cosinePitch < 1e-5)
    {
        return {pitch, ToPositiveDegrees(Elementary::Atan2(-m[0][2], m[0][0])), 0.0f};
    }
    return {pitch, ToPositiveDegrees(Elementary::Atan2(m[2][0], m[2][2])),
            ToPositiveDegrees(Elementary::Atan2(m[0][1], m[1][1]))};
}

Quaternion Quaternion::normalized() const
{
    return FromGlm(glm::normalize(ToGlm(*this)));
}

Quaternion Quaternion::operator*(Quaternion other) const
{
    return FromGlm(ToGlm(*this) * ToGlm(other));
}

Vector3 Quaternion::operator*(Vector3 v) const
{
    return FromGlm(ToGlm(*this) * ToGlm(v));
}

std::string Quaternion::ToString() const
{
    return fmt::format("({:.5f}, {:.5f}, {:.5f}, {:.5f})", x, y, z, w);
}
} // namespace Engine
