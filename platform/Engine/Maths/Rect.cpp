/*
 * Lists a rectangle's fields for reflection and writes them as text with two decimals.
 */
#include "Engine/Maths/Rect.h"

#include "Base/Reflection/Reflect.h"

#include <fmt/format.h>

namespace Engine
{
PMR_REFLECT(Rect)
{
    PMR_FIELD(x);
    PMR_FIELD(y);
    PMR_FIELD(width);
    PMR_FIELD(height);
}

std::string Rect::ToString() const
{
    return fmt::format("(x:{:.2f}, y:{:.2f}, width:{:.2f}, height:{:.2f})", x, y, width, height);
}
} // namespace Engine
