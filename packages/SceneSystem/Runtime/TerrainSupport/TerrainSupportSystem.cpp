/*
 * Holds the map camera transform shared by the terrain support code, and runs a listener's
 * after-load step once per raised flag.
 */
#include "SceneSystem/Runtime/TerrainSupport/TerrainSupportSystem.h"

#include "Base/Objects/Lifetime.h"
#include "Base/Text/Format.h"
#include "Engine/Log/EngineLog.h"

namespace Palomir::SceneSystem::TerrainSupport
{

namespace
{

struct TargetState
{
    Ref<Transform> transform;
};

} // namespace

const Ref<Transform>& TerrainSupportSystem::targetMapCameraTransform()
{
    return Immortal<TargetState>().transform;
}

void TerrainSupportSystem::setTargetMapCameraTransform(Ref<Transform> transform)
{
    // Set before the move, which may leave the parameter empty.
    hasTargetMapCameraTransform = transform != nullptr;
    Immortal<TargetState>().transform = std::move(transform);
}

void TerrainSupportSystem::AfterSceneLoaded(ITerrainSceneLoadedListener& listener, bool isRuntimeScene)
{
    if (listener.isAfterSceneLoaded())
    {
        return;
    }
    // Raised before the activation and the callback, so a nested call for the same listener
    // returns at the check above.
    listener.setIsAfterSceneLoaded(true);
    const Ref<SceneObject> object = listener.sceneObject();
    if (object && !object->activeSelf())
    {
        object->SetActive(true);
    }
    EngineLog::Warning(Format("{0}.AfterSceneLoaded", listener.name()));
    listener.OnAfterSceneLoaded(isRuntimeScene);
}

} // namespace Palomir::SceneSystem::TerrainSupport
