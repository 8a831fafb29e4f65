#pragma once

#include "Engine/Maths/Color.h"

#include <cstdint>

namespace Engine
{

/// How a mesh text colours the corners of its glyphs.
enum class ColorMode : std::int32_t
{
    Single = 0,
    HorizontalGradient = 1,
    VerticalGradient = 2,
    FourCornersGradient = 3,
};

/// The colours of a glyph's four corners, used while a mesh text's vertex gradient is on.
struct VertexGradient
{
    Color topLeft = Color::white;
    Color topRight = Color::white;
    Color bottomLeft = Color::white;
    Color bottomRight = Color::white;
};

} // namespace Engine
