#pragma once

#include "Engine/Rendering/Sprite.h"
#include "Engine/Scenes/Behaviour.h"

namespace Engine
{

/// A sprite that limits where sprite renderers show, kept as state.
class SpriteMask : public Behaviour
{
    PMR_DESCRIBED;

public:
    Ref<Sprite> sprite;
    float alphaCutoff = 0.2f; ///< Pixels of the sprite with less alpha do not mask.
};

} // namespace Engine
