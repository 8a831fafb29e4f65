/*
 * Describes the per-camera pipeline settings for reflection and fetches them from the camera's
 * object. `Of` may add the component, so asking for the data can change the object; the camera
 * must not be empty.
 */
#include "Engine/Rendering/PipelineCameraData.h"

#include "Base/Reflection/Reflect.h"

namespace Engine
{

PMR_REFLECT_ENUM(CameraRenderType, Base, Overlay);
PMR_REFLECT_ENUM(AntialiasingMode, None, FastApproximate, SubpixelMorphological, Temporal);

PMR_REFLECT(PipelineCameraData, Component)
{
    PMR_FIELD(renderType);
    PMR_FIELD(cameraStack);
    PMR_FIELD(renderPostProcessing);
    PMR_FIELD(renderShadows);
    PMR_FIELD(requiresDepthTexture);
    PMR_FIELD(requiresOpaqueTexture);
    PMR_FIELD(antialiasing);
    PMR_FIELD(m_RendererIndex);
}

Ref<PipelineCameraData> PipelineCameraData::Of(const Ref<Camera>& camera)
{
    return camera->GetOrAddComponent<PipelineCameraData>();
}

} // namespace Engine
