/*
 * Defines the float and integer vectors of the plane. Each passes itself to a base template for
 * its shared arithmetic, and describes its own layout through Components and Combine so that
 * generic code need not name x and y. Hashes at the end let both serve as keys.
 */
#pragma once

#include "Engine/Maths/VectorOperations.h"

#include <string>

namespace Engine
{
/// A point or direction in a plane. Lengths and interpolation come from VectorOperations.
struct Vector2 : VectorOperations<Vector2>
{
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vector2() = default;
    constexpr Vector2(float x, float y) : x(x), y(y) {}

    // Defined below the struct, since a constexpr member of its own type needs that type to be
    // complete.
    static const Vector2 zero, one, up, down, left, right;

    static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }

    /// The angle in degrees, positive anticlockwise.
    static float SignedAngle(Vector2 from, Vector2 to);

    constexpr bool operator==(const Vector2&) const = default;
    std::string ToString() const;

    // The order matters: InsideUnitBall draws one number per entry, so swapping them would change
    // seeded results.
    static constexpr float Vector2::* Components[] = {&Vector2::x, &Vector2::y};

    // Pairs up matching components: a maximum of (1, 5) and (3, 2) gives (3, 5).
    static constexpr Vector2 Combine(Vector2 a, Vector2 b, auto operation)
    {
        return {operation(a.x, b.x), operation(a.y, b.y)};
    }
};

inline constexpr Vector2 Vector2::zero{0, 0};
inline constexpr Vector2 Vector2::one{1, 1};
inline constexpr Vector2 Vector2::up{0, 1};
inline constexpr Vector2 Vector2::down{0, -1};
inline constexpr Vector2 Vector2::left{-1, 0};
inline constexpr Vector2 Vector2::right{1, 0};

/// A cell or size on a flat grid.
struct Vector2Int : ComponentArithmetic<Vector2Int, int>
{
    int x = 0;
    int y = 0;

    constexpr Vector2Int() = default;
    constexpr Vector2Int(int x, int y) : x(x), y(y) {}

    static const Vector2Int zero, one;

    // Explicit because large values lose precision: 16777217 becomes 16777216.
    constexpr explicit operator Vector2() const { return {static_cast<float>(x), static_cast<float>(y)}; }

    constexpr bool operator==(const Vector2Int&) const = default;
    std::string ToString() const;

    static constexpr int Vector2Int::* Components[] = {&Vector2Int::x, &Vector2Int::y};

    static constexpr Vector2Int Combine(Vector2Int a, Vector2Int b, auto operation)
    {
        return {operation(a.x, b.x), operation(a.y, b.y)};
    }
};

inline constexpr Vector2Int Vector2Int::zero{0, 0};
inline constexpr Vector2Int Vector2Int::one{1, 1};
} // namespace Engine

// Equality is exact, so keys that differ by rounding are separate entries.
template <>
struct std::hash<Engine::Vector2>
{
    std::size_t operator()(Engine::Vector2 v) const { return Engine::Detail::HashComponents({v.x, v.y}); }
};

template <>
struct std::hash<Engine::Vector2Int>
{
    std::size_t operator()(Engine::Vector2Int v) const { return Engine::Detail::HashComponents({v.x, v.y}); }
};
