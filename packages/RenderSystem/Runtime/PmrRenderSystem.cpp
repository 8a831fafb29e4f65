/*
 * Starts the package up in one step, the lookup of shader property ids.
 */
#include "RenderSystem/Runtime/PmrRenderSystem.h"

#include "RenderSystem/Runtime/Shaders/PmrShaderPropertyID.h"

namespace Palomir
{

void PmrRenderSystem::Initialize()
{
    PmrShaderPropertyID::Initialize();
}

} // namespace Palomir
