#pragma once

#include "Engine/Maths/Vector3.h"

namespace Engine
{
/// A rotation. Euler angles are in degrees and are applied about z, then x, then y. The default is no rotation.
struct Quaternion
{
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;

    constexpr Quaternion() = default;
    constexpr Quaternion(float x, float y, float z, float w) : x(x), y(y), z(z), w(w) {}

    static const Quaternion identity;

    static Quaternion Euler(Vector3 degrees);
    static Quaternion Euler(float x, float y, float z) { return Euler(Vector3(x, y, z)); }

    /// The axis may have any length; a zero axis gives no rotation.
    static Quaternion AngleAxis(float degrees, Vector3 axis);

    /// Points z along `forward` with y as near `up` as it can be. A zero `forward` gives no rotation, and an `up`
    /// parallel to it the shortest turn.
    static Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3::up);

    /// The shortest turn from one direction to another; no rotation when either is zero.
    static Quaternion FromToRotation(Vector3 from, Vector3 to);

    /// The opposite of a unit rotation.
    static constexpr Quaternion Inverse(Quaternion q) { return {-q.x, -q.y, -q.z, q.w}; }

    static constexpr float Dot(Quaternion a, Quaternion b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }

    /// Whether two unit rotations turn alike to within about a sixth of a degree. `==` compares components exactly.
    static bool Approximately(Quaternion a, Quaternion b);

    /// The turn between two rotations, in [0, 180] degrees.
    static float Angle(Quaternion a, Quaternion b);

    /// All three go the short way round and give a unit result. Lerp is cheaper, but its speed is uneven.
    static Quaternion Lerp(Quaternion a, Quaternion b, float t);
    static Quaternion Slerp(Quaternion a, Quaternion b, float t);
    static Quaternion SlerpUnclamped(Quaternion a, Quaternion b, float t);

    /// Turns towards the target without passing it.
    static Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegrees);

    /// Each angle is in [0, 360). Looking straight up or down, z reads 0 and y takes the whole turn.
    Vector3 eulerAngles() const;

    /// Scaled to length 1; no rotation when all components are zero.
    Quaternion normalized() const;

    /// The rotation that applies `other` first, then this one.
    Quaternion operator*(Quaternion other) const;
    Quaternion& operator*=(Quaternion other) { return *this = *this * other; }
    Vector3 operator*(Vector3 v) const;

    constexpr bool operator==(const Quaternion&) const = default;
    std::string ToString() const;
};

inline constexpr Quaternion Quaternion::identity{};
} // namespace Engine
