/*
 * Makes one skybox pass in Create and enqueues that same pass at each collection, so Create has to
 * run first.
 */
#include "RenderSystem/Runtime/Pipeline/Features/SkyboxDraw.h"

#include "Base/Reflection/Reflect.h"

namespace BRASK::RP
{

PMR_REFLECT(SkyboxDraw, ScriptableRendererFeature)
{
}

void SkyboxDraw::Create()
{
    sky = New<DrawSkyboxPass>(RenderPassEvent::BeforeRenderingSkybox);
}

void SkyboxDraw::AddRenderPasses(ScriptableRenderer& renderer, RenderingData& /*renderingData*/)
{
    renderer.EnqueuePass(sky);
}

} // namespace BRASK::RP
