/*
 * Registers the four fields for reflection and prints them with two decimals each, such as (1.00,
 * 0.00, 0.00, 1.00).
 */
#include "Engine/Maths/Vector4.h"

#include "Base/Reflection/Reflect.h"

#include <fmt/format.h>

namespace Engine
{
PMR_REFLECT(Vector4)
{
    PMR_FIELD(x);
    PMR_FIELD(y);
    PMR_FIELD(z);
    PMR_FIELD(w);
}

std::string Vector4::ToString() const
{
    return fmt::format("({:.2f}, {:.2f}, {:.2f}, {:.2f})", x, y, z, w);
}
} // namespace Engine
