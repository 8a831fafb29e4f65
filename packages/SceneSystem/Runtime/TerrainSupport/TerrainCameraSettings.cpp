/*
 * Carries a far clip distance and field of view to the main camera through stored fields:
 * `CopyFromSourceCamera` fills them and `Start` applies them. A second component overwrites the
 * probe and motion vector settings of renderers and keeps no record of the former values.
 */
#include "SceneSystem/Runtime/TerrainSupport/TerrainCameraSettings.h"

#include "Base/Reflection/Reflect.h"
#include "Engine/Rendering/Renderer.h"
#include "Engine/Scenes/Scene.h"

namespace Palomir::SceneSystem::TerrainSupport
{

PMR_REFLECT(TerrainCameraSettings, Behaviour)
{
    PMR_FIELD(sourceCamera);
    PMR_FIELD(farClipPlane);
    PMR_FIELD(fieldOfView);
}

PMR_REFLECT(TerrainClearRendererProbAndMotionVector, Behaviour)
{
}

void TerrainCameraSettings::CopyFromSourceCamera()
{
    if (sourceCamera)
    {
        farClipPlane = sourceCamera->farClipPlane;
        fieldOfView = sourceCamera->fieldOfView;
    }
}

void TerrainCameraSettings::Start()
{
    const Ref<Camera> main = Camera::main();
    // An empty `sourceCamera` does not stop the copy when a main camera exists; the stored fields
    // are used then.
    if (sourceCamera == main || !main)
    {
        return;
    }
    main->farClipPlane = farClipPlane;
    main->fieldOfView = fieldOfView;
}

void TerrainClearRendererProbAndMotionVector::Clear()
{
    for (const Ref<Renderer>& renderer : Scenes::FindAll<Renderer>())
    {
        renderer->reflectionProbeUsage = ReflectionProbeUsage::Off;
        renderer->lightProbeUsage = LightProbeUsage::Off;
        renderer->motionVectorGenerationMode = MotionVectorGenerationMode::ForceNoMotion;
    }
}

} // namespace Palomir::SceneSystem::TerrainSupport
