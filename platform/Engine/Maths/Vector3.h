#pragma once

#include "Engine/Maths/Vector2.h"

#include <string>

namespace Engine
{
/// A point or direction in left-handed space: x right, y up, z forward. Lengths and interpolation come from
/// VectorOperations.
struct Vector3 : VectorOperations<Vector3>
{
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr Vector3() = default;
    constexpr Vector3(float x, float y, float z) : x(x), y(y), z(z) {}
    constexpr explicit Vector3(Vector2 xy, float z = 0.0f) : x(xy.x), y(xy.y), z(z) {}

    static const Vector3 zero, one, up, down, left, right, forward, back;

    constexpr Vector2 xy() const { return {x, y}; }
    constexpr Vector2 xz() const { return {x, z}; } ///< The point seen from above.

    static constexpr float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

    static constexpr Vector3 Cross(Vector3 a, Vector3 b)
    {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }

    static constexpr Vector3 ProjectOnPlane(Vector3 v, Vector3 normal) { return v - Project(v, normal); }

    /// The angle in degrees, negative when the turn runs against the axis.
    static float SignedAngle(Vector3 from, Vector3 to, Vector3 axis);

    /// Turns the direction at a steady rate while the length changes linearly; t is clamped.
    static Vector3 Slerp(Vector3 a, Vector3 b, float t);

    /// Turns by at most `maxRadians` and changes the length by at most `maxMagnitudeDelta`.
    static Vector3 RotateTowards(Vector3 current, Vector3 target, float maxRadians, float maxMagnitudeDelta);

    /// One step of a critically damped spring that never overshoots. The caller keeps `velocity` between steps.
    static Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime, float maxSpeed,
                              float deltaTime);

    constexpr bool operator==(const Vector3&) const = default;
    std::string ToString() const;

    static constexpr float Vector3::* Components[] = {&Vector3::x, &Vector3::y, &Vector3::z};

    static constexpr Vector3 Combine(Vector3 a, Vector3 b, auto operation)
    {
        return {operation(a.x, b.x), operation(a.y, b.y), operation(a.z, b.z)};
    }
};

inline constexpr Vector3 Vector3::zero{0, 0, 0};
inline constexpr Vector3 Vector3::one{1, 1, 1};
inline constexpr Vector3 Vector3::up{0, 1, 0};
inline constexpr Vector3 Vector3::down{0, -1, 0};
inline constexpr Vector3 Vector3::left{-1, 0, 0};
inline constexpr Vector3 Vector3::right{1, 0, 0};
inline constexpr Vector3 Vector3::forward{0, 0, 1};
inline constexpr Vector3 Vector3::back{0, 0, -1};

/// A cell or size on a grid in space.
struct Vector3Int : ComponentArithmetic<Vector3Int, int>
{
    int x = 0;
    int y = 0;
    int z = 0;

    constexpr Vector3Int() = default;
    constexpr Vector3Int(int x, int y, int z) : x(x), y(y), z(z) {}

    static const Vector3Int zero, one;

    constexpr explicit operator Vector3() const
    {
        return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)};
    }

    constexpr bool operator==(const Vector3Int&) const = default;
    std::string ToString() const;

    static constexpr int Vector3Int::* Components[] = {&Vector3Int::x, &Vector3Int::y, &Vector3Int::z};

    static constexpr Vector3Int Combine(Vector3Int a, Vector3Int b, auto operation)
    {
        return {operation(a.x, b.x), operation(a.y, b.y), operation(a.z, b.z)};
    }
};

inline constexpr Vector3Int Vector3Int::zero{0, 0, 0};
inline constexpr Vector3Int Vector3Int::one{1, 1, 1};
} // namespace Engine

template <>
struct std::hash<Engine::Vector3>
{
    std::size_t operator()(Engine::Vector3 v) const { return Engine::Detail::HashComponents({v.x, v.y, v.z}); }
};

template <>
struct std::hash<Engine::Vector3Int>
{
    std::size_t operator()(Engine::Vector3Int v) const { return Engine::Detail::HashComponents({v.x, v.y, v.z}); }
};
