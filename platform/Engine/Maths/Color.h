#pragma once

#include "Engine/Maths/Vector4.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Engine
{
/// Red, green, blue and opacity, nominally in [0, 1]. The default is transparent black.
struct Color : ComponentArithmetic<Color>
{
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 0.0f;

    constexpr Color() = default;
    constexpr Color(float r, float g, float b, float a = 1.0f) : r(r), g(g), b(b), a(a) {}
    constexpr explicit Color(Vector4 v) : r(v.x), g(v.y), b(v.z), a(v.w) {}
    constexpr explicit operator Vector4() const { return {r, g, b, a}; }

    static const Color clear, black, white, gray, red, green, blue, cyan, magenta, yellow;

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    /// Tints one colour by the other.
    friend constexpr Color operator*(Color left, Color right) { return Scale(left, right); }

    static constexpr Color LerpUnclamped(Color from, Color to, float t) { return from + (to - from) * t; }
    static constexpr Color Lerp(Color from, Color to, float t) { return LerpUnclamped(from, to, Maths::Clamp01(t)); }

    static constexpr bool Approximately(Color left, Color right)
    {
        return Vector4::Approximately(Vector4(left), Vector4(right));
    }

    /// Reads "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" or a basic colour name such as "red".
    static std::optional<Color> TryParseHtml(std::string_view text);

    /// Upper-case hexadecimal digits without the '#'.
    std::string ToHtmlStringRGB() const;
    std::string ToHtmlStringRGBA() const;

    constexpr bool operator==(const Color&) const = default;
    std::string ToString() const;

    static constexpr float Color::* Components[] = {&Color::r, &Color::g, &Color::b, &Color::a};

    static constexpr Color Combine(Color x, Color y, auto operation)
    {
        return {operation(x.r, y.r), operation(x.g, y.g), operation(x.b, y.b), operation(x.a, y.a)};
    }
};

inline constexpr Color Color::clear{0, 0, 0, 0};
inline constexpr Color Color::black{0, 0, 0};
inline constexpr Color Color::white{1, 1, 1};
inline constexpr Color Color::gray{0.5f, 0.5f, 0.5f};
inline constexpr Color Color::red{1, 0, 0};
inline constexpr Color Color::green{0, 1, 0};
inline constexpr Color Color::blue{0, 0, 1};
inline constexpr Color Color::cyan{0, 1, 1};
inline constexpr Color Color::magenta{1, 0, 1};
inline constexpr Color Color::yellow{1, 235 / 255.0f, 4 / 255.0f};

/// A colour of one byte per channel, as vertices and pixels store it.
struct Color32
{
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    constexpr Color32() = default;
    constexpr Color32(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a = 255) : r(r), g(g), b(b), a(a) {}

    /// Clamps each channel and rounds it to the nearest byte.
    explicit Color32(Color color);
    constexpr operator Color() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }

    constexpr bool operator==(const Color32&) const = default;
    std::string ToString() const;
};
} // namespace Engine
