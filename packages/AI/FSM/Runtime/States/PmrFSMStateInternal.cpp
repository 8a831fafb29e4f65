/*
 * Takes a state through initialisation, entry and exit, and paces its updates. `Enter` pushes the
 * state on the root's stack and then runs the hooks, while `Leave` pops it and marks it inactive
 * before its hook runs. Both raise a shared counter, by which an entry notices that a hook has
 * already ended it.
 */
#include "AI/FSM/Runtime/States/PmrFSMStateInternal.h"

#include "Base/Objects/Lifetime.h"
#include "Base/Reflection/Type.h"
#include "Engine/Log/EngineLog.h"

namespace Palomir
{

std::string PmrFSMStateInternal::debugLogTag() const
{
    return GetType().name() + "(" + m_DisplayName + ")";
}

const std::vector<Ref<IPmrFSMState>>& PmrFSMStateInternal::children() const
{
    // One shared empty list, so the returned reference stays valid after the call.
    return Immortal<const std::vector<Ref<IPmrFSMState>>>();
}

void PmrFSMStateInternal::Initialize(std::string stateName, const Ref<IPmrFSMMachine>& root,
                                     const Ref<IPmrFSMMachine>& owner, std::string displayName,
                                     Ref<Object> contextObject)
{
    m_DisplayName = std::move(displayName);
    m_StateName = std::move(stateName);
    m_Root = root;
    m_Owner = owner;
    m_ContextObject = std::move(contextObject);
    // Under an owner with the full name "World", a state "Battle" becomes "World/Battle"; an owner
    // with an empty full name adds no leading slash.
    const bool hasPrefix = owner && !owner->fullStateName().empty();
    m_FullStateName = hasPrefix ? owner->fullStateName() + "/" + m_StateName : m_StateName;
    OnInitialize();
    if (root)
    {
        root->RegisterState(this);
    }
}

void PmrFSMStateInternal::Enter()
{
    const Ref<IPmrFSMState> held = this;
    m_Root->Push(held);
    const std::uint32_t entry = ++m_EntriesAndExits;
    Guard([&] {
        // The flag is cleared before the hook runs, so an entry made from within `OnFirstEnter`
        // does not run it twice.
        if (std::exchange(m_FirstEnter, false))
        {
            OnFirstEnter();
        }
        // A first entry may change its owner to another state: this entry is then over, and the state was left.
        if (m_EntriesAndExits == entry)
        {
            OnBeforeEnter();
            OnEnter();
        }
    });
}

void PmrFSMStateInternal::Leave()
{
    ++m_EntriesAndExits;
    m_Root->Pop();
    m_RunningState = PmrRunningState::Inactive;
    Guard([&] { OnLeave(); });
}

void PmrFSMStateInternal::OnBeforeEnter()
{
    m_UpdateTimePass = 0.0f;
    m_RunningState = PmrRunningState::Running;
}

bool PmrFSMStateInternal::IsWaitingForNextTick(float deltaTime, float interval)
{
    // With an interval of 0.5 and ticks of 0.2, the sums 0.2 and 0.4 wait and 0.6 is due. The
    // count then restarts at 0, and the extra 0.1 is not carried over.
    const float timePass = m_UpdateTimePass + deltaTime;
    const bool isWaiting = timePass < interval;
    m_UpdateTimePass = isWaiting ? timePass : 0.0f;
    return isWaiting;
}

void PmrFSMStateInternal::SelfUpdateDebugBegin()
{
    m_RunningState = PmrRunningState::SelfWaiting;
}

void PmrFSMStateInternal::SelfUpdateDebugEnd()
{
    // A state that was left during its own update is `Inactive` by now, and must not be marked as
    // running again.
    if (m_RunningState == PmrRunningState::SelfWaiting)
    {
        m_RunningState = PmrRunningState::Running;
    }
}

} // namespace Palomir
