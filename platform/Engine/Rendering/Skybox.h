#pragma once

#include "Engine/Rendering/Material.h"
#include "Engine/Scenes/Behaviour.h"

namespace Engine
{
/// The sky box of the camera beside it, drawn in place of the render settings' one when the camera clears to a sky
/// box. Without a material, or while disabled, the render settings' sky box is drawn.
class Skybox : public Behaviour
{
    PMR_DESCRIBED;

public:
    Ref<Material> material;
};
} // namespace Engine
