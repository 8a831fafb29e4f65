#pragma once

#include "Base/Callbacks/Delegate.h"
#include "Base/Collections/OrderedMap.h"
#include "Base/Collections/SnapshotList.h"
#include "Engine/Scenes/Behaviour.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Palomir
{
class DynamicObjBase;
}

namespace Palomir::SceneSystem::SceneEditor
{

class AreaTriggerManager;

/// What a trigger does when the main player enters or leaves it.
enum class TriggerType : std::int32_t
{
    None = 0,
    Script = 1,        ///< Reports to the game code through the map manager.
    BehaviourTree = 2, ///< Switches its dynamic object on.
    CameraEffect = 3,  ///< Carries a camera effect name for the game code.
};

enum class TriggerState : std::int32_t
{
    Enter = 1,
    Inside = 2,
    Leave = 3,
    OutSide = 4,
    Dead = 5,
    Other = 6,
};

class IAreaTrigger : public virtual Object
{
public:
    virtual TriggerState CheckEventState(Vector3 mainPos) = 0;
};

/// A sphere of the scene that reports the main player's entering and leaving, a limited number of times. Its manager
/// checks it every frame; it must be reset to OutSide (by the manager or `ResetTrigger`) before it can fire, and it
/// dies, unsubscribing itself, once its last allowed use has ended.
class AreaTrigger : public Behaviour, public IAreaTrigger
{
    PMR_DESCRIBED;

public:
    /// One step of the trigger's states for the player at `mainPos`; see the class comment.
    TriggerState CheckEventState(Vector3 mainPos) override;
    void ResetTrigger(std::int32_t index);
    /// Unlimited uses.
    void MaxTotalUseCount();
    bool IsTypeBehaviorTree() const { return triggetType == TriggerType::BehaviourTree; }
    /// Switches the dynamic object on; the id is not used.
    void EnableBehavior(std::int32_t id);
    /// Does nothing.
    void DisableBehavior();
    /// Ends an Inside state with a Leave.
    void OnLeaveScene();

    TriggerState triggerState() const { return _triggerState; }
    std::int32_t index() const { return _index; }
    std::int32_t curUseCount() const { return _curUseCount; }

protected:
    void Awake() override;
    void OnDrawGizmos() override;

private:
    friend class AreaTriggerManager;

    /// The Enter and Leave reports, to the dynamic object or the game code.
    void Report(TriggerState state);
    TriggerState Die();

    // What every check reads comes first, so that a pass over many triggers reads few cache lines of each.
    Ref<Transform> this_transform;
    float _triggerSize = 1.0f; ///< Sphere radius, world units.
    TriggerState _triggerState = TriggerState::Other;
    std::int32_t _curUseCount = 0;
    std::int32_t _totalUseCount = 1;
    std::int32_t _index = -1;
    std::int32_t _eventID = -1;
    Ref<AreaTriggerManager> _areaMgr;
    Ref<DynamicObjBase> _dynamicObj;

public:
    TriggerType triggetType = TriggerType::None;
    std::optional<std::string> cameraEffectName; ///< Kept for the game code.
};

/// Gathers the area triggers below its object, checks them all against the main player's position once per frame
/// while the game logic reports the scene ready, and reports their events to the map manager. Trigger roots added at
/// run time become its children and are destroyed by `ClearTrigger`.
class AreaTriggerManager : public Behaviour
{
    PMR_DESCRIBED;

public:
    using CheckEvent = Func<TriggerState(Vector3)>;

    /// Subscribes the triggers of its object and its active children, in the order found, dropping every earlier
    /// subscription first.
    void Init();
    /// Adopts a root of more triggers, numbered after those held.
    void AddTrigger(const Ref<SceneObject>& triggerRoot);
    /// Drops every trigger and destroys the added roots at once.
    void ClearTrigger();
    /// The per-frame check. A subscription removed during a pass is still called in it.
    void AreaCheck();
    /// Removes one subscription; with none left the checks stop.
    void RemoveCheckEventState(const CheckEvent& checkEvent);
    void SendMessageToScript(TriggerState type, std::int32_t eventID, std::int32_t index);
    void EnableBehavior(std::int32_t triggerIndex, std::int32_t behaviorID);
    void DisableBehavior(std::int32_t index);

    bool enableTriggerSys() const { return _enableTriggerSys; }
    bool showTriggers() const { return _showTriggers; }
    size_t subscriptionCount() const { return _onAreaCheck.size(); }
    /// The trigger stored under the index, or none.
    Ref<AreaTrigger> FindTrigger(std::int32_t index) const;

protected:
    void Update() override;

private:
    void Subscribe(const Ref<AreaTrigger>& trigger, std::int32_t index);
    /// Asks the memory for the triggers that the pass is about to check; see the definition.
    void PrefetchAhead(std::size_t index) const;

    static constexpr std::size_t k_PrefetchDistance = 12;
    /// From the counts in front of a trigger or a transform, what a check reads of it: its first 128 bytes.
    static constexpr std::size_t k_PrefetchedBytes = 160;
    static constexpr std::size_t k_CacheLineBytes = 64;

    std::optional<OrderedMap<std::int32_t, Ref<AreaTrigger>>> _areaTriggerMaps;
    bool _enableTriggerSys = false;
    bool _showTriggers = false;
    /// A pass walks a snapshot, which a change during the pass leaves as it was.
    SnapshotList<CheckEvent> _onAreaCheck;
    std::vector<Ref<SceneObject>> _addtionTriggerNode;
};

} // namespace Palomir::SceneSystem::SceneEditor
