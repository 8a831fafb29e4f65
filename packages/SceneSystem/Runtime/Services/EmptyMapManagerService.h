#pragma once

#include "SceneSystem/Runtime/Services/IMapManagerService.h"

namespace Palomir
{

/// The map manager in place until the game code installs its own: never ready, does nothing, and answers every
/// ground-height request with true, leaving the sample as it was.
class EmptyMapManagerService final : public IMapManagerService
{
public:
    bool isSceneReadyInGameLogic() const override { return false; }
    void AddSESphere(const Ref<SceneSystem::SceneEditor::SEVisibleSphere>&) override {}
    void RemoveSESphere(const Ref<SceneSystem::SceneEditor::SEVisibleSphere>&) override {}
    void AddTriggerredObj(std::int32_t, const Ref<DynamicObjBase>&) override {}
    void RemoveTriggerredObj(std::int32_t, const Ref<DynamicObjBase>&) override {}
    void AttachToLODRoot(const Ref<Transform>&, std::int32_t) override {}
    void OnAreaTriggerEvent(std::int32_t, std::int32_t, std::int32_t) override {}
    void ShowNavMeshObstacle(const Ref<SceneSystem::SceneEditor::SETriggerRectData>&, bool) override {}
    bool isDetectgroundWhenStand() const override { return m_IsDetectgroundWhenStand; }
    void setIsDetectgroundWhenStand(bool detect) override { m_IsDetectgroundWhenStand = detect; }
    bool DetectGroundHeight(float, float, HeightChunkMap&) override { return true; }
    void Release() override {}

private:
    bool m_IsDetectgroundWhenStand = true;
};

} // namespace Palomir
