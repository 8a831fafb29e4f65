/*
 * Reflection, text output and the signed angle for the flat vectors.
 */
#include "Engine/Maths/Vector2.h"

#include "Base/Reflection/Reflect.h"

#include <fmt/format.h>

namespace Engine
{
PMR_REFLECT(Vector2)
{
    PMR_FIELD(x);
    PMR_FIELD(y);
}

PMR_REFLECT(Vector2Int)
{
    PMR_FIELD(x);
    PMR_FIELD(y);
}

float Vector2::SignedAngle(Vector2 from, Vector2 to)
{
    // The cross product's sign gives the side: from right to up it is 1, hence +90.
    return Angle(from, to) * Maths::Sign(from.x * to.y - from.y * to.x);
}

std::string Vector2::ToString() const
{
    return fmt::format("({:.2f}, {:.2f})", x, y);
}

std::string Vector2Int::ToString() const
{
    return fmt::format("({}, {})", x, y);
}
} // namespace Engine
