/*
 * Owns one shadow caster pass and forwards creation, per-camera setup and disposal to it.
 */
#include "RenderSystem/Runtime/Pipeline/Features/MatrixMainLightShadow.h"

#include "Base/Reflection/Reflect.h"

namespace BRASK::RP
{

PMR_REFLECT(MatrixMainLightShadow, ScriptableRendererFeature)
{
}

void MatrixMainLightShadow::Create()
{
    pass = New<MatrixShadowCasterPass>(RenderPassEvent::AfterRenderingShadows);
}

void MatrixMainLightShadow::AddRenderPasses(ScriptableRenderer& renderer, RenderingData& renderingData)
{
    // Setup runs for each camera, and when it returns false the pass stays out of that camera's
    // queue.
    if (pass && pass->Setup(renderingData))
    {
        renderer.EnqueuePass(pass);
    }
}

void MatrixMainLightShadow::Dispose()
{
    if (pass)
    {
        pass->Dispose();
    }
}

} // namespace BRASK::RP
