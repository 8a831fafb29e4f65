#pragma once

#include "Engine/Rendering/Renderer.h"

namespace Palomir
{

/// Which colour property of a renderer a fade moves, and between which colours. Its user fills it.
class ColorData : public virtual Object
{
public:
    int nameId = 0; ///< A shader property id.
    Color startColor;
    Color endColor;
};

/// A renderer with the colour fade of its property block, which may be none.
class MaterialPropertyBlockColorData : public virtual Object
{
public:
    Ref<Renderer> renderer;
    Ref<ColorData> colorData;
};

} // namespace Palomir
