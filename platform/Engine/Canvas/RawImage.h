#pragma once

#include "Engine/Canvas/Graphic.h"
#include "Engine/Rendering/Texture.h"

namespace Engine
{

/// A graphic that shows a whole texture, which it holds.
class RawImage : public Graphic
{
public:
    Ref<Texture> texture;

    void SetNativeSize() override;
};

} // namespace Engine
