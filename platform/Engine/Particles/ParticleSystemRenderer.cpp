/*
 * Registers the renderer for reflection without fields and gives it default, empty bounds.
 */
#include "Engine/Particles/ParticleSystemRenderer.h"

#include "Base/Reflection/Reflect.h"

namespace Engine
{

PMR_REFLECT(ParticleSystemRenderer, Renderer)
{
}

Bounds ParticleSystemRenderer::localBounds() const
{
    return Bounds();
}

} // namespace Engine
