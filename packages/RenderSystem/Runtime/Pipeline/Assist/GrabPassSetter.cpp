/*
 * Collects, per texture name, the flags wanted by the objects being drawn in the current camera.
 * The camera's begin event empties the shared map and remembers the camera; each setter's render
 * callback then adds its names, and the end event forgets the camera. Render callbacks outside
 * that span add nothing.
 */
#include "RenderSystem/Runtime/Pipeline/Assist/GrabPassSetter.h"

#include "Base/Objects/Lifetime.h"
#include "Base/Reflection/Reflect.h"
#include "Engine/Rendering/RenderPipeline.h"

namespace BRASK::RP
{

PMR_REFLECT(GrabPassSetter, Behaviour)
{
    PMR_FIELD(flag);
    PMR_FIELD(textureNames);
}

HashMap<std::string, int>& GrabPassSetter::_featureFlags()
{
    return Immortal<HashMap<std::string, int>, GrabPassSetter>();
}

const HashMap<std::string, int>& GrabPassSetter::featureFlags()
{
    return _featureFlags();
}

void GrabPassSetter::OnEnable()
{
    RenderPipeline::onBeginCameraRendering() += Bind(this, &GrabPassSetter::OnBeginCameraRendering);
    RenderPipeline::onEndCameraRendering() += Bind(this, &GrabPassSetter::OnEndCameraRendering);
}

void GrabPassSetter::OnDisable()
{
    RenderPipeline::onBeginCameraRendering() -= Bind(this, &GrabPassSetter::OnBeginCameraRendering);
    RenderPipeline::onEndCameraRendering() -= Bind(this, &GrabPassSetter::OnEndCameraRendering);
    // It no longer hears the end of the camera it may be in.
    current = nullptr;
}

void GrabPassSetter::OnBeginCameraRendering(const Ref<Camera>& camera)
{
    current = camera;
    _featureFlags().clear();
}

void GrabPassSetter::OnEndCameraRendering(const Ref<Camera>& /*camera*/)
{
    current = nullptr;
}

void GrabPassSetter::OnBeforeObjectRender()
{
    // The renderer tells its disabled components too; a disabled one asks for nothing.
    const Ref<Camera> camera = current.Lock();
    // Scene view cameras never add requests, though their begin still clears the map.
    if (!isActiveAndEnabled() || !camera || camera->cameraType == CameraType::SceneView)
    {
        return;
    }
    HashMap<std::string, int>& flags = _featureFlags();
    for (const std::string& name : textureNames)
    {
        // Flags are merged, so setters sharing a name do not overwrite each other: 4 and 1 combine
        // to 5.
        flags[name] |= flag;
    }
}

} // namespace BRASK::RP
