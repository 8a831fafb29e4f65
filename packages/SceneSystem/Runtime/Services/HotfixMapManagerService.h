#pragma once

#include "SceneSystem/Runtime/Services/IMapManagerService.h"

namespace Palomir
{

/// The base of the game code's map managers. It keeps the two flags; the operations that a manager may not support
/// raise `NotImplementedError` here and are not virtual: a derived manager that supports one implements that interface
/// member itself. The ground height and the release are left to the derived class.
class AbstractHotfixMapManagerService : public IMapManagerService
{
public:
    bool isSceneReadyInGameLogic() const override { return m_IsSceneReadyInGameLogic; }
    void setIsSceneReadyInGameLogic(bool ready) { m_IsSceneReadyInGameLogic = ready; }
    bool isDetectgroundWhenStand() const override { return m_IsDetectgroundWhenStand; }
    void setIsDetectgroundWhenStand(bool detect) override { m_IsDetectgroundWhenStand = detect; }

    void AddSESphere(const Ref<SceneSystem::SceneEditor::SEVisibleSphere>& sphere) override;
    void RemoveSESphere(const Ref<SceneSystem::SceneEditor::SEVisibleSphere>& sphere) override;
    void AddTriggerredObj(std::int32_t index, const Ref<DynamicObjBase>& obj) override;
    void RemoveTriggerredObj(std::int32_t index, const Ref<DynamicObjBase>& obj) override;
    void AttachToLODRoot(const Ref<Transform>& transform, std::int32_t LODIndex) override;
    void OnAreaTriggerEvent(std::int32_t type, std::int32_t eventID, std::int32_t index) override;
    void ShowNavMeshObstacle(const Ref<SceneSystem::SceneEditor::SETriggerRectData>& data, bool flag) override;

private:
    bool m_IsSceneReadyInGameLogic = false;
    bool m_IsDetectgroundWhenStand = false;
};

/// A map manager that answers ground heights from a height map, which it releases with itself.
class HotfixMapManagerService : public AbstractHotfixMapManagerService
{
public:
    explicit HotfixMapManagerService(Ref<IHeightMap> heightMap) : m_HeightMap(std::move(heightMap)) {}

    /// The height map's bilinear sample; false without a height map.
    bool DetectGroundHeight(float x, float z, HeightChunkMap& sample) override;
    /// Releases the height map, when there is one.
    void Release() override;
    /// Editor support: lets the height map draw its debug view, when there is one.
    virtual void OnDrawGizmos(const Ref<Transform>& debugTransform);
    virtual void OnDrawGizmosSelected(const Ref<Transform>& debugTransform);

    const Ref<IHeightMap>& heightMap() const { return m_HeightMap; }

private:
    Ref<IHeightMap> m_HeightMap;
};

} // namespace Palomir
