/*
 * Defines the four-float vector by giving its bases what they ask for: Dot for lengths and angles,
 * Combine and Components for arithmetic and indexing.
 */
#pragma once

#include "Engine/Maths/Vector3.h"

#include <string>

namespace Engine
{
/// Four floats: a homogeneous point, a tangent or a shader value.
struct Vector4 : VectorOperations<Vector4>
{
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 0.0f;

    constexpr Vector4() = default;
    constexpr Vector4(float x, float y, float z, float w) : x(x), y(y), z(z), w(w) {}
    // With the default w of 0 a translation in a 4x4 matrix leaves the result unmoved, as suits a
    // direction; a point needs w = 1.
    constexpr explicit Vector4(Vector3 xyz, float w = 0.0f) : x(xyz.x), y(xyz.y), z(xyz.z), w(w) {}

    static const Vector4 zero, one;

    constexpr Vector2 xy() const { return {x, y}; }
    constexpr Vector3 xyz() const { return {x, y, z}; }

    static constexpr float Dot(Vector4 a, Vector4 b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }

    constexpr bool operator==(const Vector4&) const = default;
    std::string ToString() const;

    // The order fixes what an index means, so v[3] is w.
    static constexpr float Vector4::* Components[] = {&Vector4::x, &Vector4::y, &Vector4::z, &Vector4::w};

    // Runs the operation once per field pair; the inherited operators are built on it.
    static constexpr Vector4 Combine(Vector4 a, Vector4 b, auto operation)
    {
        return {operation(a.x, b.x), operation(a.y, b.y), operation(a.z, b.z), operation(a.w, b.w)};
    }
};

inline constexpr Vector4 Vector4::zero{0, 0, 0, 0};
inline constexpr Vector4 Vector4::one{1, 1, 1, 1};
} // namespace Engine

template <>
struct std::hash<Engine::Vector4>
{
    std::size_t operator()(Engine::Vector4 v) const { return Engine::Detail::HashComponents({v.x, v.y, v.z, v.w}); }
};
