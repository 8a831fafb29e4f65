#pragma once

#include "Engine/Maths/Matrix4x4.h"
#include "Engine/Maths/Quaternion.h"

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <fmt/format.h>
#include <initializer_list>
#include <string>

namespace Engine
{
/// A float's bits in hex, for tests that pin a result exactly so that another processor or C library that rounds
/// otherwise fails them. Every NaN reads "nan", because hardware may give it other payload bits.
inline std::string Bits(float value)
{
    return std::isnan(value) ? "nan" : fmt::format("{:08x}", std::bit_cast<std::uint32_t>(value));
}

inline std::string Bits(double value)
{
    return std::isnan(value) ? "nan" : fmt::format("{:016x}", std::bit_cast<std::uint64_t>(value));
}

/// The bits of several floats, such as the components of a vector, separated by spaces.
inline std::string Bits(std::initializer_list<float> values)
{
    std::string text;
    for (const float value : values)
    {
        text += (text.empty() ? "" : " ") + Bits(value);
    }
    return text;
}

template <class V>
    requires requires { V::Components; }
std::string Bits(const V& vector)
{
    std::string text;
    for (const auto component : V::Components)
    {
        text += (text.empty() ? "" : " ") + Bits(vector.*component);
    }
    return text;
}

inline std::string Bits(Quaternion q)
{
    return Bits({q.x, q.y, q.z, q.w});
}

/// Column by column.
inline std::string Bits(const Matrix4x4& m)
{
    std::string text;
    for (const float value : std::bit_cast<std::array<float, 16>>(m))
    {
        text += (text.empty() ? "" : " ") + Bits(value);
    }
    return text;
}
} // namespace Engine
