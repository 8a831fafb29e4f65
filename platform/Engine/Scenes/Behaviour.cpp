/*
 * Turns changes of the enabled flag and of the object's active state into hook calls.
 * `SyncLifecycle` wakes a behaviour the first time it finds it on an active object; after that, it
 * and `setEnabled` both go through `SetLive`, which joins or leaves the frame passes and calls
 * `OnEnable` or `OnDisable` only when the live state changes. `EndLifecycle` moves to a final
 * phase, after which neither can make the behaviour live again.
 */
#include "Engine/Scenes/Behaviour.h"

#include "Base/Reflection/Reflect.h"
#include "Base/Text/Format.h"

#include <algorithm>
#include <bit>
#include <utility>

namespace Engine
{

using Detail::BehaviourPasses;
using Detail::FramePass;

PMR_REFLECT(Behaviour, Component)
{
    PMR_FIELD(m_Enabled);
    PMR_PROPERTY(enabled, setEnabled);
}

namespace
{

/// The function that a call of the hook would run. The language cannot tell without making the call, so this reads the
/// virtual table as the platform ABI lays it out: a pointer to a virtual member begins with its offset in the table
/// (plus one on x86).
const void* FindImplementation(const Behaviour& behaviour, void (Behaviour::*hook)())
{
    const std::size_t offset = std::bit_cast<std::array<std::size_t, 2>>(hook).front();
    const void* const* table = *reinterpret_cast<const void* const* const*>(&behaviour);
    // With 8-byte pointers, an offset of 24 gives entry 3; so does 25, as the division drops the
    // extra one.
    return table[offset / sizeof(void*)];
}

} // namespace

bool Behaviour::hasUpdateHook() const
{
    // A plain instance supplies the base versions; an entry that differs from them is an override.
    const Ref<Behaviour> plain = New<Behaviour>();
    return std::ranges::any_of(
        std::array{&Behaviour::FixedUpdate, &Behaviour::Update, &Behaviour::LateUpdate},
        [&](auto hook) { return FindImplementation(*this, hook) != FindImplementation(*plain, hook); });
}

void Behaviour::setEnabled(bool enabled)
{
    // Outside the awake phase only the flag changes. If `Awake` itself sets it, `SyncLifecycle`
    // reads the new value once the hook has returned.
    if (std::exchange(m_Enabled, enabled) != enabled && m_Phase == Phase::Awake)
    {
        SetLive(m_Enabled && isOnActiveObject());
    }
}

RoutineHandle Behaviour::StartRoutine(Routine routine)
{
    if (m_Phase == Phase::Ended || !isOnActiveObject())
    {
        EngineLog::Error(Format("A routine cannot be started on the inactive object '{0}'", name()));
        return nullptr;
    }
    // Finished handles are cleared out only when the list is full, which spares the other starts
    // the scan and often spares the list from growing.
    if (m_Routines.size() == m_Routines.capacity())
    {
        std::erase_if(m_Routines, [](const RoutineHandle& started) { return started->isDone(); });
    }

    // Listed before its first step, which may deactivate the object.
    RoutineHandle running = m_Routines.emplace_back(New<RunningRoutine>(std::move(routine)));
    // Called through a copy of the handle, as the first step may start or stop other routines and
    // so change the list.
    running->Begin();
    return running;
}

void Behaviour::StopRoutine(const RoutineHandle& routine)
{
    // The copy keeps the routine alive if unwinding its frames clears the handle that was passed
    // in.
    if (const RoutineHandle held = routine)
    {
        held->Stop();
    }
}

void Behaviour::StopAllRoutines()
{
    // Each handle leaves the list before its routine stops, since destructors run by the unwinding
    // may call back into this behaviour and change the list.
    while (!m_Routines.empty())
    {
        const RoutineHandle routine = std::move(m_Routines.back());
        m_Routines.pop_back();
        routine->Stop();
    }
}

void Behaviour::FixedUpdate()
{
    DropHook(FramePass::FixedUpdate);
}

void Behaviour::Update()
{
    DropHook(FramePass::Update);
}

void Behaviour::LateUpdate()
{
    DropHook(FramePass::LateUpdate);
}

void Behaviour::OnGUI()
{
    DropHook(FramePass::GUI);
}

void Behaviour::DropHook(FramePass pass)
{
    BehaviourPasses::Leave(*this, pass);
    m_Slots[ToUnderlying(pass)] = k_HasNoHook;
}

bool Behaviour::isOnActiveObject() const
{
    return sceneObject() && sceneObject()->activeInHierarchy();
}

// Acts on the state as it is now, not on the change that led here, so hooks that change it again cannot confuse it.
void Behaviour::SyncLifecycle()
{
    if (m_Phase == Phase::Asleep && isOnActiveObject())
    {
        // While waking, a nested call can neither run `Awake` a second time nor make the behaviour
        // live before the hook has returned.
        m_Phase = Phase::Waking;
        m_ExecutionOrder = executionOrder();
        Guard([&] { Awake(); });
        // `Awake` may have ended the behaviour, and that phase must then stay.
        m_Phase = m_Phase == Phase::Waking ? Phase::Awake : m_Phase;
    }

    // Asked again, as `Awake` may have deactivated the object.
    const bool isActive = isOnActiveObject();
    if (!isActive)
    {
        StopAllRoutines();
    }
    if (m_Phase == Phase::Awake)
    {
        SetLive(m_Enabled && isActive);
    }
}

void Behaviour::SetLive(bool isLive)
{
    // The flag changes before the hook runs, so a hook that asks for the current state again stops
    // here, and one that reverses it gets the opposite call nested inside its own.
    if (std::exchange(m_IsLive, isLive) == isLive)
    {
        return;
    }
    if (SceneObject* const object = sceneObject().Get())
    {
        object->NoteStructureChanged();
    }
    if (isLive)
    {
        BehaviourPasses::Enqueue(*this);
        Guard([&] { OnEnable(); });
        return;
    }
    for (std::size_t pass = 0; pass < Detail::k_FramePassCount; ++pass)
    {
        BehaviourPasses::Leave(*this, static_cast<FramePass>(pass));
    }
    Guard([&] { OnDisable(); });
}

bool Behaviour::EndLifecycle()
{
    // Set first, so that code run by the stopping routines or the last hooks can neither start a
    // routine nor go live again.
    const Phase phase = std::exchange(m_Phase, Phase::Ended);
    StopAllRoutines();
    // Without `Awake` there is no `OnDestroy`, and a repeated call ends here too.
    if (phase == Phase::Asleep || phase == Phase::Ended)
    {
        return false;
    }
    SetLive(false);
    Guard([&] { OnDestroy(); });
    return true;
}

void Behaviour::NotifyParentChanged()
{
    if (m_Phase == Phase::Awake && isOnActiveObject())
    {
        Guard([&] { OnTransformParentChanged(); });
    }
}

void Behaviour::NotifyChildrenChanged()
{
    if (m_Phase == Phase::Awake && isOnActiveObject())
    {
        Guard([&] { OnTransformChildrenChanged(); });
    }
}

void EditorCalls::Validate(Behaviour& behaviour)
{
    Guard([&] { behaviour.OnValidate(); });
}

void EditorCalls::DrawGizmos(const SceneObject& object, bool isSelected)
{
    object.Send<Behaviour>([](Behaviour& behaviour) { behaviour.OnDrawGizmos(); });
    if (isSelected)
    {
        object.Send<Behaviour>([](Behaviour& behaviour) { behaviour.OnDrawGizmosSelected(); });
    }
}

} // namespace Engine
