#pragma once

#include "Base/Callbacks/Event.h"
#include "Core/Runtime/Application/PmrApplicationBehaviourAbstract.h"

namespace Palomir
{

/// The way to the application component, whose operations of the same names it forwards to. While there is none they
/// raise `InvalidOperationError`, except the two that remove a listener, which have nothing to do. Main thread only.
class PmrApplication
{
public:
    /// The customary places among the low-memory listeners.
    static inline int gameLogicLowMemoryExecuteOrder = 0;
    static inline int UISystemLowMemoryExecuteOrder = 100;
    static inline int poolSystemLowMemoryExecuteOrder = 2000;

    /// The customary places within an update phase.
    static inline int mainSocketTickExecuteOrder = -20000;
    static inline int firstExecuteOrder = -10000;
    static inline int defaultExecuteOrder = 0;
    static inline int lastExecuteOrder = 10000;
    static inline int objectPoolReleaseTickExecuteOrder = 20000;
    static inline int delayDisposeQueueTickExecuteOrder = 30000;
    static inline int assetSystemMemoryTickExecuteOrder = 40000;
    static inline int mainThreadGCTickExecuteOrder = 50000;

    /// From the application component's `Awake` until it quits.
    static inline bool isGameModePlaying = false;

    /// Empty until the application component has woken.
    static Ref<PmrApplicationBehaviourAbstract> Instance();

    /// Each is raised after the ordered listeners of its notification.
    static Event<>& onApplicationQuit();
    static Event<bool>& onApplicationPause();
    static Event<bool>& onApplicationFocus();

    static void ListenApplicationEvent(const Ref<IPmrApplicationEvent>& evt);
    static void ListenLowMemoryEvent(int executeOrder, Action<> action, std::string actionName);
    static void ListenApplicationQuitEvent(int executeOrder, Action<> action, std::string actionName);
    static void ListenUpdateEvent(int executeOrder, Action<> action, std::string actionName,
                                  UpdatePhase updatePhase = UpdatePhase::Default);
    static void ListenLateUpdateEvent(int executeOrder, Action<> action, std::string actionName,
                                      UpdatePhase updatePhase = UpdatePhase::Default);
    static void RemoveUpdateEvent(const Action<>& action);
    static void AddApplicationAsset(Ref<IDisposable> handle);
    static void GCAndUnloadUnusedAssets();

    template <class T>
    static Ref<Events::IUnRegister> RegisterEvent(const AppEventId auto& evtId, const Action<const T&>& action)
    {
        return RequireInstance()->RegisterEvent<T>(evtId, action);
    }

    template <class T>
    static void UnRegisterEvent(const AppEventId auto& evtId, const Action<const T&>& action)
    {
        if (const auto instance = Instance())
        {
            instance->UnRegisterEvent<T>(evtId, action);
        }
    }

    template <class T = PmrEmptyMessage>
    static void SendEvent(const AppEventId auto& evtId, const T& evtData = {})
    {
        RequireInstance()->SendEvent(evtId, evtData);
    }

    static void SendProgressEvent(PmrAppEventEnum evtId, int inputProgressCount);

private:
    friend class PmrApplicationBehaviourAbstract;

    static void OnApplicationAwake(Ref<PmrApplicationBehaviourAbstract> instance);
    static void OnApplicationFocus(bool focused);
    static void OnApplicationPause(bool paused);
    static void OnApplicationQuit();

    static Ref<PmrApplicationBehaviourAbstract> RequireInstance();
};

} // namespace Palomir
