#pragma once

#include "Engine/Rendering/Camera.h"
#include "Engine/Scenes/Behaviour.h"

namespace Palomir::SceneSystem::TerrainSupport
{

/// Gives the main camera a map's far clip distance and field of view when it starts, unless its source camera is the
/// main camera itself.
class TerrainCameraSettings : public Behaviour
{
    PMR_DESCRIBED;

public:
    /// Copies the source camera's far clip distance and field of view into the fields, when it is live (an editor
    /// action).
    void CopyFromSourceCamera();

    Ref<Camera> sourceCamera;
    float farClipPlane = 300.0f;
    float fieldOfView = 30.0f;

protected:
    void Start() override;
};

/// Switches probes and motion vectors off for every renderer of the loaded scenes, on request.
class TerrainClearRendererProbAndMotionVector : public Behaviour
{
public:
    /// Every renderer of an active object: no reflection probes, no light probes, no motion vectors.
    void Clear();
};

} // namespace Palomir::SceneSystem::TerrainSupport
