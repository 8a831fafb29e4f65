/*
 * Turns metres into whole centimetres or tiles, sending both through one rounding function so that
 * they agree on negative and non-finite input.
 */
#include "Core/Runtime/Maths/PmrPos2D.h"

#include "Base/Reflection/Reflect.h"
#include "Core/Runtime/Globals/PmrGlobals.h"

namespace Palomir
{
PMR_REFLECT(PmrPos2D)
{
    PMR_FIELD(x);
    PMR_FIELD(y);
}

PMR_REFLECT(PmrTilePos2D)
{
    PMR_FIELD(x);
    PMR_FIELD(y);
}

namespace
{
constexpr float CentimetersPerMeter = 100.0f;
constexpr float CornerToCenter = 0.5f;

std::int32_t FloorCoordinate(float value)
{
    // Floors instead of truncating, so -0.5 gives -1 and not 0. The finite check comes first
    // because converting NaN or infinity to an integer is undefined.
    return std::isfinite(value) ? Maths::FloorToInt(value) : std::numeric_limits<std::int32_t>::min();
}
} // namespace

PmrPos2D::PmrPos2D(float xx, float yy)
    : x(FloorCoordinate(xx * CentimetersPerMeter)), y(FloorCoordinate(yy * CentimetersPerMeter))
{
}

PmrTilePos2D::PmrTilePos2D(float xx, float yy) : x(FloorCoordinate(xx)), y(FloorCoordinate(yy))
{
}

bool PmrTilePos2D::IsNearCenter() const
{
    return CornerToCenter <= PmrGlobals::TILE_EPSILON;
}

bool PmrTilePos2D::IsAlmostNearCenter() const
{
    return CornerToCenter <= PmrGlobals::TILE_EPSILON_LOOSE;
}
} // namespace Palomir
