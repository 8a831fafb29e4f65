/*
 * Ties the engine's lifecycle callbacks to ordered listener lists and passes the same events on to
 * `PmrApplication`. Focus, pause and quit run their lists straight from the callback, while update
 * actions go to one component per phase, made on demand. Low memory runs its own list and then
 * starts a routine that unloads unused assets over later frames. Interface input is governed by a
 * set of reason bits together with one timed routine. `Awake` must run first, as it subscribes to
 * the low-memory signal that `OnApplicationQuit` gives up.
 */
#include "Core/Runtime/Application/PmrApplicationBehaviourAbstract.h"

#include "Base/Reflection/Reflect.h"
#include "Base/ScopeExit.h"
#include "Core/Runtime/Application/MemoryStatistics.h"
#include "Core/Runtime/Application/PmrApplication.h"
#include "Core/Runtime/Logging/PmrDebug.h"
#include "Core/Runtime/Routines/RoutineRunner.h"
#include "Core/Runtime/Routines/Yielders.h"
#include "Engine/Application/Application.h"
#include "Engine/Canvas/EventSystem.h"

namespace Palomir
{

PMR_REFLECT(PmrApplicationBehaviourAbstract, Behaviour)
{
    PMR_FIELD(eventSystemEnableTime);
    PMR_FIELD(eventSystem);
}

namespace
{

// The type of the field decides which component is added, and with it the engine's execution order
// for that phase. A phase that nobody listens to never gets a component.
template <class Phase>
Ref<PmrUpdateBehaviour> AddOnce(Ref<Phase>& phase, Component& application)
{
    if (!phase)
    {
        phase = application.AddComponent<Phase>();
    }
    return phase;
}

// Nothing is caught here: a listener's error leaves through the caller and skips whatever the
// caller does next.
template <class... Args>
void Notify(const VersionedList<PmrApplicationEventActionOf<Args...>>& listeners, Args... args)
{
    for (const auto& listener : listeners)
    {
        listener.action(args...);
    }
}

void LogMemoryStatistics()
{
    PmrDebug::LogWarning(MemoryStatistics::GetMemoryStatistics(false, false));
}

/// Objects end with their last reference, so there is nothing to collect; the lines keep their place in the log.
void SystemGC()
{
    PmrDebug::LogWarning("\tGC.Collect.Begin");
    PmrDebug::LogWarning("\tGC.Collect.End");
}

} // namespace

void PmrApplicationBehaviourAbstract::ListenApplicationEvent(const Ref<IPmrApplicationEvent>& evt)
{
    // Registration comes first, so an object whose registration throws is not kept.
    evt->OnRegisterApplicationEvent();
    m_ApplicationEvent.push_back(evt);
}

void PmrApplicationBehaviourAbstract::ListenLowMemoryEvent(int executeOrder, Action<> action, std::string actionName)
{
    PmrApplicationEventActionUtils::ListenEvent(m_OnLowMemoryEvent, executeOrder, std::move(action),
                                                std::move(actionName));
}

void PmrApplicationBehaviourAbstract::ListenApplicationQuitEvent(int executeOrder, Action<> action,
                                                                 std::string actionName)
{
    // `Edit()` opens the versioned list for a change, which a `Notify` pass over the same list
    // does not survive. The low-memory list is a plain vector without that check.
    PmrApplicationEventActionUtils::ListenEvent(m_ApplicationQuitEvent.Edit(), executeOrder, std::move(action),
                                                std::move(actionName));
}

void PmrApplicationBehaviourAbstract::ListenApplicationFocusEvent(int executeOrder, Action<bool> action,
                                                                  std::string actionDisplayName)
{
    PmrApplicationEventActionUtils::ListenEvent(m_FocusEvent.Edit(), executeOrder, std::move(action),
                                                std::move(actionDisplayName));
}

void PmrApplicationBehaviourAbstract::ListenApplicationPauseEvent(int executeOrder, Action<bool> action,
                                                                  std::string actionDisplayName)
{
    PmrApplicationEventActionUtils::ListenEvent(m_PauseEvent.Edit(), executeOrder, std::move(action),
                                                std::move(actionDisplayName));
}

void PmrApplicationBehaviourAbstract::ListenUpdateEvent(int executeOrder, Action<> action, std::string actionName,
                                                        UpdatePhase updatePhase)
{
    if (const auto phase = GetPhase(updatePhase))
    {
        phase->ListenUpdateEvent(executeOrder, std::move(action), std::move(actionName));
    }
}

void PmrApplicationBehaviourAbstract::ListenLateUpdateEvent(int executeOrder, Action<> action, std::string actionName,
                                                            UpdatePhase updatePhase)
{
    if (const auto phase = GetPhase(updatePhase))
    {
        phase->ListenLateUpdateEvent(executeOrder, std::move(action), std::move(actionName));
    }
}

void PmrApplicationBehaviourAbstract::RemoveUpdateEvent(const Action<>& action)
{
    // Reads the fields instead of calling `GetPhase`, so that a removal never creates a component.
    const Ref<PmrUpdateBehaviour> phases[] = {m_EarlyUpdateBegin, m_EarlyUpdateEnd, m_DefaultUpdate, m_LaterUpdateBegin,
                                              m_LaterUpdateEnd};
    for (const auto& phase : phases)
    {
        // Each phase looks through both its update and its late list before the next phase is
        // tried. An action of `EarlyBegin` can therefore be removed from within a `Default` pass,
        // because the search ends before it reaches the running phase. An action listed in two
        // phases takes two calls.
        if (phase && phase->RemoveUpdateEvent(action))
        {
            return;
        }
    }
}

Ref<PmrUpdateBehaviour> PmrApplicationBehaviourAbstract::GetPhase(UpdatePhase updatePhase)
{
    switch (updatePhase)
    {
    case UpdatePhase::EarlyBegin:
        return AddOnce(m_EarlyUpdateBegin, *this);
    case UpdatePhase::EarlyEnd:
        return AddOnce(m_EarlyUpdateEnd, *this);
    case UpdatePhase::Default:
        return AddOnce(m_DefaultUpdate, *this);
    case UpdatePhase::LaterBegin:
        return AddOnce(m_LaterUpdateBegin, *this);
    case UpdatePhase::LaterEnd:
        return AddOnce(m_LaterUpdateEnd, *this);
    }
    // Reached only by a number cast to the enum. With no `default` label, compilers can warn when
    // a new phase is not handled above.
    return nullptr;
}

void PmrApplicationBehaviourAbstract::AddApplicationAsset(Ref<IDisposable> handle)
{
    // Entries are never taken out again, so the list holds its reference to each handle for as
    // long as this component lives.
    m_ApplicationAssetList.push_back(std::move(handle));
}

void PmrApplicationBehaviourAbstract::ReportFatalError(std::string_view error)
{
    PmrDebug::LogFatal(error);
}

void PmrApplicationBehaviourAbstract::SendProgressEvent(PmrAppEventEnum evtId, int inputProgressCount)
{
    // Fixes the id's message type to `PmrProgressMessage`, so listeners of such an id must be
    // registered for that type.
    SendEvent(evtId, PmrProgressMessage{inputProgressCount});
}

void PmrApplicationBehaviourAbstract::Awake()
{
    PmrApplication::OnApplicationAwake(this);
    Application::onLowMemory() += Bind(this, &PmrApplicationBehaviourAbstract::OnLowMemory);
}

void PmrApplicationBehaviourAbstract::OnApplicationFocus(bool focused)
{
    Notify(m_FocusEvent, focused);
    PmrApplication::OnApplicationFocus(focused);
}

void PmrApplicationBehaviourAbstract::OnApplicationPause(bool paused)
{
    Notify(m_PauseEvent, paused);
    PmrApplication::OnApplicationPause(paused);
}

void PmrApplicationBehaviourAbstract::OnApplicationQuit()
{
    // Must name the same object and method as the `+=` in `Awake` to find that subscription. It
    // goes first so that a low-memory signal cannot start an unload during shutdown.
    Application::onLowMemory() -= Bind(this, &PmrApplicationBehaviourAbstract::OnLowMemory);
    Notify(m_ApplicationQuitEvent);
    PmrApplication::OnApplicationQuit();
    // Comes last, so quit listeners and `PmrApplication` still find the assets undisposed.
    ReleaseApplicationAssets();
}

void PmrApplicationBehaviourAbstract::ReleaseApplicationAssets()
{
    // By index: disposing of one asset may add another.
    for (std::size_t i = 0; i < m_ApplicationAssetList.size(); ++i)
    {
        // The copied reference keeps the asset alive through its own `Dispose`, even if the list
        // reallocates meanwhile. It is empty for a handle that has already been destroyed.
        if (const Ref<IDisposable> asset = m_ApplicationAssetList[i])
        {
            asset->Dispose();
        }
    }
}

void PmrApplicationBehaviourAbstract::OnLowMemory()
{
    PmrDebug::LogWarning("OnLowMemory.Begin");
    LogMemoryStatistics();
    for (std::size_t i = 0; i < m_OnLowMemoryEvent.size(); ++i)
    {
        // Guarded one by one, so a failing listener holds up neither the others nor the unload
        // below. The name is logged first, which shows whose action was running if the log breaks
        // off.
        Guard([&] {
            PmrDebug::LogWarningFormat("\tOnLowMemory {0}", m_OnLowMemoryEvent[i].name);
            m_OnLowMemoryEvent[i].action();
        });
    }
    GCAndUnloadUnusedAssets();
    // The unload waits for a later frame, so this reading shows what the listeners released. The
    // routine logs its own figures.
    LogMemoryStatistics();
    PmrDebug::LogWarning("OnLowMemory.End");
}

void PmrApplicationBehaviourAbstract::GCAndUnloadUnusedAssets()
{
    // Tests and sets the flag in one step: the first request finds false and starts the routine,
    // and a second one finds true and does nothing.
    if (!std::exchange(m_IsUnloadUnusedAssetsRoutineRunning, true))
    {
        StartRoutine(UnloadUnusedAssetsRoutine());
    }
}

Routine PmrApplicationBehaviourAbstract::UnloadUnusedAssetsRoutine()
{
    // Also when the routine is stopped early, as it is when the object is deactivated: a flag left set would turn away
    // every later request of the run.
    const ScopeExit isOver([self = Weak(this)] {
        // The object is held weakly: if the routine is torn down after its object is gone, there
        // is no flag left to clear.
        if (self)
        {
            self->m_IsUnloadUnusedAssetsRoutineRunning = false;
        }
    });
    PmrDebug::LogWarning("Resources.UnloadUnusedAssets.Begin");
    LogMemoryStatistics();
    SystemGC();
    co_await NextFrame();
    // Waits for the unload to finish; otherwise the closing statistics would be taken while it is
    // still under way.
    co_await Application::UnloadUnusedAssets();
    LogMemoryStatistics();
    PmrDebug::LogWarning("Resources.UnloadUnusedAssets.End");
}

void PmrApplicationBehaviourAbstract::DisableEventSystem(bool enableAfterDelay, int reason)
{
    // `eventSystem` must be set by now, since nothing in this class creates it. Callers that block
    // input independently need different bits, or one would withdraw the other's reason.
    m_DisableEventSystemBit.SetBit(reason, true);
    eventSystem->setEnabled(false);
    // Passing false matters too: it cancels a timer left by an earlier call, which would otherwise
    // end this block.
    ScheduleEventSystemEnable(enableAfterDelay);
}

void PmrApplicationBehaviourAbstract::EnableEventSystem(int reason)
{
    m_DisableEventSystemBit.SetBit(reason, false);
    // With reasons 1 and 3 set, withdrawing 1 leaves input off and starts the timer; withdrawing 3
    // then turns input on at once and stops that timer.
    eventSystem->setEnabled(m_DisableEventSystemBit.isFalse());
    ScheduleEventSystemEnable(!eventSystem->enabled());
}

void PmrApplicationBehaviourAbstract::ScheduleEventSystemEnable(bool isWanted)
{
    // Stopping the old routine first leaves at most one pending, and each new request starts the
    // wait afresh. With a delay of 2 seconds, requests at 0 and 1.5 bring input back at 3.5, not
    // at 2.
    RoutineRunner::StopRoutine(std::exchange(m_EventSystemRoutine, nullptr));
    if (isWanted)
    {
        m_EventSystemRoutine = RoutineRunner::StartRoutine(EnableEventSystemLater());
    }
}

Routine PmrApplicationBehaviourAbstract::EnableEventSystemLater()
{
    co_await Yielders::GetWaitForSeconds(eventSystemEnableTime);
    // The reason bits stay as they are, so the next `EnableEventSystem` judges by them again.
    eventSystem->setEnabled(true);
}

} // namespace Palomir
