#pragma once

#include "Base/Objects/Ref.h"
#include "Engine/Scenes/Transform.h"
#include "SceneSystem/Runtime/GridMap/IHeightMap.h"

#include <cstdint>

namespace Palomir
{

class DynamicObjBase;

namespace SceneSystem::SceneEditor
{
class SEVisibleSphere;
class SETriggerRectData;
} // namespace SceneSystem::SceneEditor

/// The game code's hook into the current map: readiness, streamed spheres and triggered objects, level-of-detail roots,
/// area-trigger events, navigation obstacles and the ground height. The scene system reaches it through
/// `SceneSystemLocator::mapManagerService`.
class IMapManagerService : public virtual Object
{
public:
    /// Area triggers run only while it is true.
    virtual bool isSceneReadyInGameLogic() const = 0;
    virtual void AddSESphere(const Ref<SceneSystem::SceneEditor::SEVisibleSphere>& sphere) = 0;
    virtual void RemoveSESphere(const Ref<SceneSystem::SceneEditor::SEVisibleSphere>& sphere) = 0;
    virtual void AddTriggerredObj(std::int32_t index, const Ref<DynamicObjBase>& obj) = 0;
    virtual void RemoveTriggerredObj(std::int32_t index, const Ref<DynamicObjBase>& obj) = 0;
    virtual void AttachToLODRoot(const Ref<Transform>& transform, std::int32_t LODIndex) = 0;
    virtual void OnAreaTriggerEvent(std::int32_t type, std::int32_t eventID, std::int32_t index) = 0;
    /// Called when a trigger rectangle's active flag is set.
    virtual void ShowNavMeshObstacle(const Ref<SceneSystem::SceneEditor::SETriggerRectData>& data, bool flag) = 0;
    virtual bool isDetectgroundWhenStand() const = 0;
    virtual void setIsDetectgroundWhenStand(bool detect) = 0;
    /// Fills `sample` with the ground height at (x, z); true when there is ground there.
    virtual bool DetectGroundHeight(float x, float z, HeightChunkMap& sample) = 0;
    virtual void Release() = 0;
};

} // namespace Palomir
