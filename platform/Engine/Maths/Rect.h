#pragma once

#include "Engine/Maths/Vector2.h"

namespace Engine
{
/// An axis-aligned rectangle, given by its lowest corner and its size.
struct Rect
{
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    constexpr Rect() = default;
    constexpr Rect(float x, float y, float width, float height) : x(x), y(y), width(width), height(height) {}
    constexpr Rect(Vector2 position, Vector2 size) : Rect(position.x, position.y, size.x, size.y) {}

    static const Rect zero;

    static constexpr Rect MinMaxRect(float xMin, float yMin, float xMax, float yMax)
    {
        return {xMin, yMin, xMax - xMin, yMax - yMin};
    }

    constexpr float xMin() const { return x; }
    constexpr float yMin() const { return y; }
    constexpr float xMax() const { return x + width; }
    constexpr float yMax() const { return y + height; }
    constexpr Vector2 position() const { return {x, y}; }
    constexpr Vector2 size() const { return {width, height}; }
    constexpr Vector2 center() const { return position() + size() * 0.5f; }
    constexpr Vector2 min() const { return position(); }
    constexpr Vector2 max() const { return position() + size(); }

    /// Each of these moves one edge and leaves the opposite edge where it is.
    constexpr void setXMin(float edge) { *this = {edge, y, xMax() - edge, height}; }
    constexpr void setYMin(float edge) { *this = {x, edge, width, yMax() - edge}; }
    constexpr void setXMax(float edge) { width = edge - x; }
    constexpr void setYMax(float edge) { height = edge - y; }

    constexpr void setPosition(Vector2 position) { *this = {position, size()}; }
    constexpr void setSize(Vector2 size) { *this = {position(), size}; }
    constexpr void setCenter(Vector2 center) { setPosition(center - size() * 0.5f); }

    /// The lower edges are inside, the upper edges outside.
    constexpr bool Contains(Vector2 point) const
    {
        return point.x >= x && point.x < xMax() && point.y >= y && point.y < yMax();
    }

    /// Rectangles that only touch do not overlap.
    constexpr bool Overlaps(const Rect& other) const
    {
        return other.xMax() > x && other.x < xMax() && other.yMax() > y && other.y < yMax();
    }

    constexpr bool operator==(const Rect&) const = default;
    std::string ToString() const;
};

inline constexpr Rect Rect::zero{};
} // namespace Engine
