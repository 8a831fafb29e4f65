#pragma once

#include "Base/Objects/Object.h"
#include "Engine/Maths/Vector3.h"

#include <cstdint>

namespace Palomir
{
/// A ground position in whole centimetres. Metres are rounded down; what is not finite becomes the smallest integer.
struct PmrPos2D
{
    std::int32_t x = 0;
    std::int32_t y = 0; ///< World z.

    constexpr PmrPos2D() = default;

    /// From centimetres.
    constexpr PmrPos2D(int i_x, int i_y) : x(i_x), y(i_y) {}

    /// From metres.
    PmrPos2D(float xx, float yy);
    explicit PmrPos2D(Vector2 v2) : PmrPos2D(v2.x, v2.y) {}

    constexpr bool operator==(const PmrPos2D&) const = default;
};

/// The one-metre tile that covers world x in [x, x + 1) and world z in [y, y + 1). It rounds as PmrPos2D does.
struct PmrTilePos2D
{
    std::int32_t x = 0;
    std::int32_t y = 0;

    constexpr PmrTilePos2D() = default;
    constexpr PmrTilePos2D(int xx, int yy) : x(xx), y(yy) {}
    PmrTilePos2D(float xx, float yy);
    explicit PmrTilePos2D(Vector2 v2) : PmrTilePos2D(v2.x, v2.y) {}
    explicit PmrTilePos2D(Vector3 v3) : PmrTilePos2D(v3.xz()) {}

    void Set(Vector3 v3) { *this = PmrTilePos2D(v3); }

    constexpr bool IsSame(int xx, int yy) const { return x == xx && y == yy; }
    constexpr bool IsSame(PmrTilePos2D pos) const { return *this == pos; }

    /// Whether the position lies within PmrGlobals::TILE_EPSILON, or TILE_EPSILON_LOOSE, of its tile's centre on both
    /// axes. Whole coordinates name a corner, half a tile away, so with the default tolerances both are always false.
    bool IsNearCenter() const;
    bool IsAlmostNearCenter() const;

    constexpr bool operator==(const PmrTilePos2D&) const = default;
};
} // namespace Palomir
