/*
 * Serves the tests as a map manager service that keeps what it is told instead of acting on it.
 * Area-trigger events and obstacle switches are appended in the order of the calls, while the
 * other notifications are ignored.
 */
#pragma once

#include "SceneSystem/Runtime/Services/IMapManagerService.h"

#include <array>
#include <vector>

namespace Palomir::Tests
{

/// A map manager that records the area-trigger events and obstacle switches it is told of.
class RecordingMapManager : public IMapManagerService
{
public:
    // Tests clear `ready` to hold triggers back as if the scene were still loading.
    bool isSceneReadyInGameLogic() const override { return ready; }
    void AddSESphere(const Ref<SceneSystem::SceneEditor::SEVisibleSphere>&) override {}
    void RemoveSESphere(const Ref<SceneSystem::SceneEditor::SEVisibleSphere>&) override {}
    void AddTriggerredObj(std::int32_t, const Ref<DynamicObjBase>&) override {}
    void RemoveTriggerredObj(std::int32_t, const Ref<DynamicObjBase>&) override {}
    void AttachToLODRoot(const Ref<Transform>&, std::int32_t) override {}
    void OnAreaTriggerEvent(std::int32_t type, std::int32_t eventID, std::int32_t index) override
    {
        // Recorded before the handler runs, so the event is kept even when the handler clears the
        // triggers.
        events.push_back({type, eventID, index});
        // Calling an empty `std::function` throws, and most tests set no handler.
        if (onEvent)
        {
            onEvent();
        }
    }
    void ShowNavMeshObstacle(const Ref<SceneSystem::SceneEditor::SETriggerRectData>& data, bool flag) override
    {
        obstacles.push_back({data, flag});
    }
    bool isDetectgroundWhenStand() const override { return true; }
    void setIsDetectgroundWhenStand(bool) override {}
    bool DetectGroundHeight(float, float, HeightChunkMap&) override { return true; }
    void Release() override {}

    bool ready = true;
    std::vector<std::array<std::int32_t, 3>> events;
    std::vector<std::pair<Ref<SceneSystem::SceneEditor::SETriggerRectData>, bool>> obstacles;
    /// Runs inside each event, for handlers that change the triggers.
    std::function<void()> onEvent;
};

} // namespace Palomir::Tests
