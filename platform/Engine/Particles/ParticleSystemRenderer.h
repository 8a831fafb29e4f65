#pragma once

#include "Engine/Rendering/Renderer.h"

namespace Engine
{

/// Draws the particles of the `ParticleSystem` beside it. Particles have no places here, so its bounds are a point at
/// its object.
class ParticleSystemRenderer : public Renderer
{
protected:
    Bounds localBounds() const override;
};

} // namespace Engine
