/*
 * Forwards static calls to the one application component and keeps that component, with three
 * events, in a shared state. The component is handed over through OnApplicationAwake; before that,
 * calls that go through RequireInstance raise. Focus, pause and quit notices travel the other way,
 * from the private methods at the end out to the events' subscribers.
 */
#include "Core/Runtime/Application/PmrApplication.h"

#include "Base/Errors.h"
#include "Base/Objects/Lifetime.h"

namespace Palomir
{

namespace
{

// The events sit beside the instance, not inside it, so they can be subscribed to before a
// component has woken.
struct ShellState
{
    Ref<PmrApplicationBehaviourAbstract> instance;
    Event<> onQuit;
    Event<bool> onPause;
    Event<bool> onFocus;
};

} // namespace

Ref<PmrApplicationBehaviourAbstract> PmrApplication::Instance()
{
    return Immortal<ShellState>().instance;
}

// Never returns an empty reference, which is why the forwarding methods use the result without
// testing it.
Ref<PmrApplicationBehaviourAbstract> PmrApplication::RequireInstance()
{
    if (!Instance())
    {
        throw InvalidOperationError("There is no application component.");
    }
    return Instance();
}

Event<>& PmrApplication::onApplicationQuit()
{
    return Immortal<ShellState>().onQuit;
}

Event<bool>& PmrApplication::onApplicationPause()
{
    return Immortal<ShellState>().onPause;
}

Event<bool>& PmrApplication::onApplicationFocus()
{
    return Immortal<ShellState>().onFocus;
}

void PmrApplication::ListenApplicationEvent(const Ref<IPmrApplicationEvent>& evt)
{
    RequireInstance()->ListenApplicationEvent(evt);
}

void PmrApplication::ListenLowMemoryEvent(int executeOrder, Action<> action, std::string actionName)
{
    RequireInstance()->ListenLowMemoryEvent(executeOrder, std::move(action), std::move(actionName));
}

void PmrApplication::ListenApplicationQuitEvent(int executeOrder, Action<> action, std::string actionName)
{
    RequireInstance()->ListenApplicationQuitEvent(executeOrder, std::move(action), std::move(actionName));
}

void PmrApplication::ListenUpdateEvent(int executeOrder, Action<> action, std::string actionName,
                                       UpdatePhase updatePhase)
{
    RequireInstance()->ListenUpdateEvent(executeOrder, std::move(action), std::move(actionName), updatePhase);
}

void PmrApplication::ListenLateUpdateEvent(int executeOrder, Action<> action, std::string actionName,
                                           UpdatePhase updatePhase)
{
    RequireInstance()->ListenLateUpdateEvent(executeOrder, std::move(action), std::move(actionName), updatePhase);
}

void PmrApplication::RemoveUpdateEvent(const Action<>& action)
{
    // Uses Instance, not RequireInstance, so that tear-down code may call this when no component
    // exists.
    if (const auto instance = Instance())
    {
        instance->RemoveUpdateEvent(action);
    }
}

void PmrApplication::AddApplicationAsset(Ref<IDisposable> handle)
{
    RequireInstance()->AddApplicationAsset(std::move(handle));
}

void PmrApplication::GCAndUnloadUnusedAssets()
{
    RequireInstance()->GCAndUnloadUnusedAssets();
}

void PmrApplication::SendProgressEvent(PmrAppEventEnum evtId, int inputProgressCount)
{
    RequireInstance()->SendProgressEvent(evtId, inputProgressCount);
}

void PmrApplication::OnApplicationAwake(Ref<PmrApplicationBehaviourAbstract> instance)
{
    // A later call replaces the instance, while the events keep their subscribers.
    Immortal<ShellState>().instance = std::move(instance);
    isGameModePlaying = true;
}

void PmrApplication::OnApplicationFocus(bool focused)
{
    // The first parentheses fetch the event, the second raise it.
    onApplicationFocus()(focused);
}

void PmrApplication::OnApplicationPause(bool paused)
{
    onApplicationPause()(paused);
}

void PmrApplication::OnApplicationQuit()
{
    // Lowered before the event is raised, so quit subscribers already read false. The instance is
    // not cleared here, so they can still reach the component.
    isGameModePlaying = false;
    onApplicationQuit()();
}

} // namespace Palomir
