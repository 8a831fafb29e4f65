#pragma once

#include "Engine/Scenes/Behaviour.h"

namespace Palomir::SceneSystem::TerrainSupport
{

/// The one behaviour that applies the camera's per-layer cull distances and far clip plane. Here it holds the far clip
/// plane that the quality level hands it, and is its own singleton while it exists.
class TerrainMapCameraDistanceLayerGlobalSettings : public Behaviour
{
    PMR_DESCRIBED;

public:
    /// The live instance, or empty.
    static Ref<TerrainMapCameraDistanceLayerGlobalSettings> singleton();

    /// The far clip plane before quality scaling; the quality behaviour sets it on every level change.
    float globalFarClipPlane = 300.0f;

protected:
    void Awake() override;
    void OnDestroy() override;
};

} // namespace Palomir::SceneSystem::TerrainSupport
