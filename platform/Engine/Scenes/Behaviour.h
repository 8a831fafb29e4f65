#pragma once

#include "Engine/Frame/BehaviourPasses.h"
#include "Engine/Routines/RunningRoutine.h"
#include "Engine/Scenes/SceneObject.h"

#include <array>
#include <vector>

namespace Engine
{

/// A component that can be switched on and off, receives the engine's calls and runs routines.
///
/// Every hook runs in a guard that logs an error and goes on, and may add, disable or destroy anything, itself
/// included.
class Behaviour : public Component
{
    PMR_DESCRIBED;

public:
    bool enabled() const { return m_Enabled; }
    void setEnabled(bool enabled);

    /// True between `OnEnable` and `OnDisable`.
    bool isActiveAndEnabled() const { return m_IsLive; }

    /// Whether its class overrides `FixedUpdate`, `Update` or `LateUpdate`.
    bool hasUpdateHook() const;

    /// Runs the routine's first step within the call. It is stopped when the object is deactivated or this component is
    /// destroyed, but not by disabling. On an inactive object it logs an error and gives an empty handle.
    RoutineHandle StartRoutine(Routine routine);

    /// An empty or finished handle is ignored.
    void StopRoutine(const RoutineHandle& routine);
    void StopAllRoutines();

protected:
    /// Once, when the component is first on an active object, enabled or not.
    virtual void Awake() {}
    virtual void OnEnable() {}
    /// Once, before the first per-frame call; put off while disabled.
    virtual void Start() {}
    virtual void OnDisable() {}
    /// After the last `OnDisable`; only when `Awake` has run.
    virtual void OnDestroy() {}

    /// To every behaviour on an active object, enabled or not.
    virtual void OnApplicationFocus(bool focused) {}
    virtual void OnApplicationPause(bool paused) {}
    virtual void OnApplicationQuit() {}

    /// The object, or one of its ancestors, has a new parent.
    virtual void OnTransformParentChanged() {}
    /// The list of the object's direct children has changed.
    virtual void OnTransformChildrenChanged() {}

    /// Made only by editor tools, through `EditorCalls`.
    virtual void OnValidate() {}
    virtual void OnDrawGizmos() {}
    virtual void OnDrawGizmosSelected() {}

private:
    friend class Application;
    friend class EditorCalls;
    friend class Detail::BehaviourPasses;

    // The per-frame hooks; override them as protected. They are private here because an override must not call these
    // versions: they take the behaviour out of the pass for good, so that a hook it does not have costs nothing.
    virtual void FixedUpdate();
    virtual void Update();
    virtual void LateUpdate();
    virtual void OnGUI();

    static constexpr int k_NotListed = -1;
    static constexpr int k_HasNoHook = -2;

    enum class Phase : std::uint8_t
    {
        Asleep,
        Waking,
        Awake,
        Ended,
    };

    void SyncLifecycle() final;
    bool EndLifecycle() final;
    void NotifyParentChanged() final;
    void NotifyChildrenChanged() final;

    bool isOnActiveObject() const;
    void SetLive(bool isLive);
    void DropHook(Detail::FramePass pass);

    bool m_Enabled = true;
    Phase m_Phase = Phase::Asleep;
    bool m_IsLive = false;
    bool m_HasStarted = false;
    bool m_IsQueued = false;
    int m_ExecutionOrder = 0;
    std::array<int, Detail::k_FramePassCount> m_Slots{k_NotListed, k_NotListed, k_NotListed, k_NotListed};
    std::vector<RoutineHandle> m_Routines;
};

/// The calls that only an editor makes. There is no editor, so tools and tests make them here.
class EditorCalls
{
public:
    /// Tells the behaviour that its authored fields have been changed by hand.
    static void Validate(Behaviour& behaviour);

    /// Asks the object's behaviours for their gizmos.
    static void DrawGizmos(const SceneObject& object, bool isSelected);
};

} // namespace Engine
