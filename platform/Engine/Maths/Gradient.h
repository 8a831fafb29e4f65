#pragma once

#include "Engine/Maths/Color.h"
#include <vector>

namespace Engine
{
struct GradientColorKey
{
    Color color;       ///< Its alpha is ignored.
    float time = 0.0f; ///< In [0, 1].

    bool operator==(const GradientColorKey&) const = default;
};

struct GradientAlphaKey
{
    float alpha = 0.0f;
    float time = 0.0f; ///< In [0, 1].

    bool operator==(const GradientAlphaKey&) const = default;
};

enum class GradientMode
{
    Blend = 0, ///< Interpolates between neighbouring keys.
    Fixed = 1, ///< Takes the first key at or after the time.
};

/// A colour ramp over [0, 1] with separate keys for colour and opacity, each in order of time. It starts opaque white.
struct Gradient
{
    std::vector<GradientColorKey> colorKeys{{Color::white, 0.0f}, {Color::white, 1.0f}};
    std::vector<GradientAlphaKey> alphaKeys{{1.0f, 0.0f}, {1.0f, 1.0f}};
    GradientMode mode = GradientMode::Blend;

    /// Beyond the keys the nearest one holds; missing keys read as white and opaque.
    Color Evaluate(float time) const;

    bool operator==(const Gradient&) const = default;
};
} // namespace Engine
