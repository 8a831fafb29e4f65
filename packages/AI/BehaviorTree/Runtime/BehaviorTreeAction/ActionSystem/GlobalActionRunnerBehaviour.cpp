/*
 * Ticks many runners side by side using two lists. `Run` starts a runner and puts it on the
 * pending list, and `Update` moves pending runners to the updating list before ticking each slot.
 * Slots are emptied during the pass and removed only after it, so trees may start or stop runners
 * while they are being ticked.
 */
#include "AI/BehaviorTree/Runtime/BehaviorTreeAction/ActionSystem/GlobalActionRunnerBehaviour.h"

#include "Base/Collections/Lists.h"
#include "Base/Reflection/Reflect.h"
#include "Core/Runtime/Extensions/ListExtends.h"
#include "Engine/Frame/Time.h"

#include <algorithm>
#include <utility>

namespace Palomir::AI::BehaviorTree
{

PMR_REFLECT(GlobalActionRunnerBehaviour, Behaviour, IActionTarget)
{
}

Ref<ActionRunner> GlobalActionRunnerBehaviour::Run(Ref<BehaviorTreeAction> rootTask)
{
    Ref<ActionRunner> runner = GetActionRunner();
    runner->SetRootAction(std::move(rootTask));
    runner->Play();
    m_PendingActionRunners.push_back(runner);
    return runner;
}

Ref<ActionRunner> GlobalActionRunnerBehaviour::GetActionRunner()
{
    Ref<ActionRunner> runner = ActionRunner::Alloc();
    runner->SetOwner(this);
    return runner;
}

void GlobalActionRunnerBehaviour::Stop(std::uint32_t guid)
{
    const auto hasGuid = [guid](const Ref<ActionRunner>& runner) { return runner && runner->guid == guid; };
    if (const auto pending = std::ranges::find_if(m_PendingActionRunners, hasGuid);
        pending != m_PendingActionRunners.end())
    {
        RemoveAt(m_PendingActionRunners, pending - m_PendingActionRunners.begin());
    }
    if (const auto slot = std::ranges::find_if(m_UpdatingActionRunners, hasGuid); slot != m_UpdatingActionRunners.end())
    {
        // The slot is emptied before the runner is stopped, so `UpdateSlot` can tell that this
        // runner has been dealt with and does not recycle it twice.
        const Ref<ActionRunner> runner = std::exchange(*slot, nullptr);
        runner->Stop();
        runner->Recycle();
    }
}

void GlobalActionRunnerBehaviour::Update()
{
    // A runner started during the loop below lands in the pending list, so it gets its first tick
    // in the next update and the updating list does not grow while it is walked.
    m_UpdatingActionRunners.insert(m_UpdatingActionRunners.end(), m_PendingActionRunners.begin(),
                                   m_PendingActionRunners.end());
    m_PendingActionRunners.clear();

    for (std::size_t slot = 0; slot < m_UpdatingActionRunners.size(); ++slot)
    {
        UpdateSlot(slot);
    }
    ListExtends::RemoveNull(m_UpdatingActionRunners);
}

void GlobalActionRunnerBehaviour::UpdateSlot(std::size_t slot)
{
    // This copy keeps the runner alive through its tick, even if `Stop` empties the slot
    // meanwhile.
    const Ref<ActionRunner> runner = m_UpdatingActionRunners[slot];
    if (!runner)
    {
        return;
    }
    // The count tells whether the runner was recycled during the tick: 4 before and 5 after means
    // that it no longer belongs to this slot, whatever status it returned.
    const std::uint32_t recycleCount = runner->recycleCount();
    const PmrRunningState status = runner->OnUpdate(Time::time(), Time::deltaTime());
    const bool wasRecycled = runner->recycleCount() != recycleCount;
    if (status == PmrRunningState::Running && !wasRecycled)
    {
        return;
    }
    // When the tick stopped its own runner, the slot is empty and the runner is in the pool already; when the tree or
    // its callback recycled it, it may be running someone else's tree by now.
    if (std::exchange(m_UpdatingActionRunners[slot], nullptr) && !wasRecycled)
    {
        runner->Recycle();
    }
}

} // namespace Palomir::AI::BehaviorTree
