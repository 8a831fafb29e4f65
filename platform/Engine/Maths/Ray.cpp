/*
 * Lists a ray's fields for reflection and writes the ray as text.
 */
#include "Engine/Maths/Ray.h"

#include "Base/Reflection/Reflect.h"

namespace Engine
{
PMR_REFLECT(Ray)
{
    PMR_FIELD(origin);
    PMR_FIELD(direction);
}

std::string Ray::ToString() const
{
    return "Origin: " + origin.ToString() + ", Dir: " + direction.ToString();
}
} // namespace Engine
