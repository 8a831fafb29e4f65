#pragma once

#include "Engine/Scenes/Transform.h"
#include "SceneSystem/Runtime/TerrainSupport/ITerrainSceneComponent.h"

namespace Palomir::SceneSystem::TerrainSupport
{

/// The once-only call of a scene-loaded listener, and the map camera transform that camera-facing decorations follow.
class TerrainSupportSystem
{
public:
    /// Set by the game code. Setting the transform also sets `hasTargetMapCameraTransform` to whether it is live.
    static const Ref<Transform>& targetMapCameraTransform();
    static void setTargetMapCameraTransform(Ref<Transform> transform);
    static inline bool hasTargetMapCameraTransform = false;

    /// Calls the listener's `OnAfterSceneLoaded` unless it has had its call: sets its once-flag, activates its own
    /// object and writes the warning "<name>.AfterSceneLoaded" first. An error of the listener reaches the caller.
    static void AfterSceneLoaded(ITerrainSceneLoadedListener& listener, bool isRuntimeScene);
};

} // namespace Palomir::SceneSystem::TerrainSupport
