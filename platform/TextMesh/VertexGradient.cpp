/*
 * Registers the colour modes and the four corner colours for reflection, and has no logic of its
 * own.
 */
#include "TextMesh/VertexGradient.h"

#include "Base/Reflection/Reflect.h"

namespace Engine
{

PMR_REFLECT_ENUM(ColorMode, Single, HorizontalGradient, VerticalGradient, FourCornersGradient);

PMR_REFLECT(VertexGradient)
{
    PMR_FIELD(topLeft);
    PMR_FIELD(topRight);
    PMR_FIELD(bottomLeft);
    PMR_FIELD(bottomRight);
}

} // namespace Engine
