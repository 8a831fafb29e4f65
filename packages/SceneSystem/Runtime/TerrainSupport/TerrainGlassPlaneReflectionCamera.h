#pragma once

#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/ReflectionProbe.h"
#include "Engine/Scenes/Behaviour.h"
#include "SceneSystem/Runtime/TerrainSupport/TerrainGlassPlane.h"

namespace Palomir::SceneSystem::TerrainSupport
{

/// Sits on a glass plane's reflection camera. While that camera draws, the culling order is turned around (the
/// mirrored view reverses every triangle's winding) and the camera targets the plane's texture. When it starts it has
/// its reflection probe captured once and, when the capture is done, gives the probe's texture to the sky box of its
/// object as "_Tex". The culling order is switched before culling, so that the whole turn draws into the texture; a
/// turn cut short by the camera's destruction has it put back at the next turn or when this component goes.
class TerrainGlassPlaneReflectionCamera : public Behaviour, public ICameraReceiver
{
    PMR_DESCRIBED;

public:
    Ref<Camera> sourceCamera;
    Ref<Camera> reflectionCamera;
    Ref<TerrainGlassPlane> glassPlane;

    /// Turns the culling order around and points the camera at the plane's texture.
    void OnCameraBeforeCull() override;
    /// Puts the culling order back as it was.
    void OnCameraAfterRender() override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    Routine RenderProbe();

    Ref<ReflectionProbe> m_ReflectionProbe;
    bool m_InvertCulling = false; ///< The culling order before its camera drew.
    bool m_IsDrawing = false;     ///< Between the two calls, while the culling order is its own.
};

} // namespace Palomir::SceneSystem::TerrainSupport
