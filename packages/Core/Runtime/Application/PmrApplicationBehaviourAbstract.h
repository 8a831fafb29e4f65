#pragma once

#include "Base/Collections/VersionedList.h"
#include "Core/Runtime/Application/PmrAppEventEnum.h"
#include "Core/Runtime/Application/PmrUpdateBehaviour.h"
#include "Core/Runtime/Bits/BitFlag.h"
#include "Core/Runtime/Events/PmrEventSystem.h"
#include "Core/Runtime/Objects/CoreMessages.h"

#include <string>
#include <string_view>

namespace Engine
{
class EventSystem;
}

namespace Palomir
{

/// An object that registers its own listeners with `PmrApplication`.
class IPmrApplicationEvent : public virtual Object
{
public:
    virtual void OnRegisterApplicationEvent() = 0;
};

/// What names an application message: a `PmrAppEventEnum` or a text. The two kinds never meet.
template <class Id>
concept AppEventId = std::same_as<Id, PmrAppEventEnum> || TextLike<Id>;

/// The base of the one application component, which ties the framework to the engine's lifecycle. The launcher derives
/// from it and places it in its scene; everyone else goes through `PmrApplication`.
///
/// Listeners run in execute order, lowest first. The focus, pause and quit listeners are not guarded: the first error
/// ends that notification, and so does adding to its list while it runs.
class PmrApplicationBehaviourAbstract : public Behaviour
{
    PMR_DESCRIBED;

public:
    /// Has the object register its listeners, then keeps it alive.
    void ListenApplicationEvent(const Ref<IPmrApplicationEvent>& evt);
    void ListenLowMemoryEvent(int executeOrder, Action<> action, std::string actionName);
    void ListenApplicationQuitEvent(int executeOrder, Action<> action, std::string actionName);
    void ListenApplicationFocusEvent(int executeOrder, Action<bool> action, std::string actionDisplayName);
    void ListenApplicationPauseEvent(int executeOrder, Action<bool> action, std::string actionDisplayName);

    /// A value that is no phase is ignored.
    void ListenUpdateEvent(int executeOrder, Action<> action, std::string actionName,
                           UpdatePhase updatePhase = UpdatePhase::Default);
    void ListenLateUpdateEvent(int executeOrder, Action<> action, std::string actionName,
                               UpdatePhase updatePhase = UpdatePhase::Default);

    /// Removes the first equal action, searching the phases in order. Raises `NotSupportedError` when the search comes
    /// to a phase that is running.
    void RemoveUpdateEvent(const Action<>& action);

    /// Disposes of the handle when the application quits, unless it has been destroyed by then.
    void AddApplicationAsset(Ref<IDisposable> handle);

    /// Gives unused memory back over the next frames. A request made meanwhile is dropped; one made after a run was cut
    /// short, by deactivating this object, starts anew.
    void GCAndUnloadUnusedAssets();

    /// Logs the text as fatal; it stops nothing.
    void ReportFatalError(std::string_view error);

    /// The first use of an id fixes its message type; see `PmrEventSystem`.
    template <class T>
    Ref<Events::IUnRegister> RegisterEvent(const AppEventId auto& evtId, const Action<const T&>& action)
    {
        return MessagesFor(evtId).template RegisterEvent<T>(evtId, action);
    }

    template <class T>
    void UnRegisterEvent(const AppEventId auto& evtId, const Action<const T&>& action)
    {
        MessagesFor(evtId).template UnRegisterEvent<T>(evtId, action);
    }

    template <class T = PmrEmptyMessage>
    void SendEvent(const AppEventId auto& evtId, const T& evtData = {})
    {
        MessagesFor(evtId).SendEvent(evtId, evtData);
    }

    void SendProgressEvent(PmrAppEventEnum evtId, int inputProgressCount);

    const Ref<EventSystem>& singleEventSystem() const { return eventSystem; }

    /// Blocks interface input for a reason, a bit number. With `enableAfterDelay`, input comes back after
    /// `eventSystemEnableTime` whatever reasons remain.
    void DisableEventSystem(bool enableAfterDelay, int reason);

    /// Withdraws a reason. Input comes back at once when none is left, and otherwise after `eventSystemEnableTime`.
    void EnableEventSystem(int reason);

    float eventSystemEnableTime = 0.0f; ///< Seconds of game time.
    Ref<EventSystem> eventSystem;

protected:
    PmrApplicationBehaviourAbstract() = default;

    /// Overrides call these.
    void Awake() override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    Events::PmrMessageSystem<PmrAppEventEnum>& MessagesFor(PmrAppEventEnum) { return *m_EventSystem; }
    Events::PmrMessageSystem<std::string>& MessagesFor(std::string_view) { return *m_StringEventSystem; }

    /// Made on first use; empty for a value that is no phase.
    Ref<PmrUpdateBehaviour> GetPhase(UpdatePhase updatePhase);

    void OnLowMemory();
    Routine UnloadUnusedAssetsRoutine();
    void ReleaseApplicationAssets();
    void ScheduleEventSystemEnable(bool isWanted);
    Routine EnableEventSystemLater();

    std::vector<Ref<IPmrApplicationEvent>> m_ApplicationEvent;
    std::vector<PmrApplicationEventAction> m_OnLowMemoryEvent;
    VersionedList<PmrApplicationEventActionOf<bool>> m_FocusEvent;
    VersionedList<PmrApplicationEventActionOf<bool>> m_PauseEvent;
    VersionedList<PmrApplicationEventAction> m_ApplicationQuitEvent;
    std::vector<Ref<IDisposable>> m_ApplicationAssetList;

    Ref<PmrUpdateEarlyUpdateBeginBehaviour> m_EarlyUpdateBegin;
    Ref<PmrUpdateEarlyUpdateEndBehaviour> m_EarlyUpdateEnd;
    Ref<PmrUpdateDefaultUpdateBehaviour> m_DefaultUpdate;
    Ref<PmrUpdateLaterUpdateBeginBehaviour> m_LaterUpdateBegin;
    Ref<PmrUpdateLaterUpdateEndBehaviour> m_LaterUpdateEnd;
    bool m_IsUnloadUnusedAssetsRoutineRunning = false;

    Ref<Events::PmrMessageSystem<PmrAppEventEnum>> m_EventSystem = New<Events::PmrMessageSystem<PmrAppEventEnum>>();
    Ref<Events::PmrMessageSystem<std::string>> m_StringEventSystem = New<Events::PmrMessageSystem<std::string>>();

    RoutineHandle m_EventSystemRoutine;
    BitFlag m_DisableEventSystemBit;
};

} // namespace Palomir
