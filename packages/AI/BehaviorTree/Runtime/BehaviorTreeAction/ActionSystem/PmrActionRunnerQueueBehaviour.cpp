/*
 * Appended trees wait in a deque. Each Update makes the front runner current when there is none,
 * ticks the current one and retires it once it has ended. A tree can call back into the queue
 * during its own tick, so Update compares m_ActionRunner with its own reference before it changes
 * anything. A retired runner goes back to the pool or onto the executed list.
 */
#include "AI/BehaviorTree/Runtime/BehaviorTreeAction/ActionSystem/PmrActionRunnerQueueBehaviour.h"

#include "Base/Reflection/Reflect.h"
#include "Engine/Frame/Time.h"

#include <utility>

namespace Palomir::AI::BehaviorTree
{

PMR_REFLECT(PmrActionRunnerQueueBehaviour, Behaviour, IActionTarget)
{
    PMR_FIELD(m_RecycleActionRunner);
    PMR_FIELD(m_StopOnFailure);
    PMR_RUNTIME_FIELD(m_ExecutedActionRunnerList);
}

Ref<ActionRunner> PmrActionRunnerQueueBehaviour::Append(Ref<BehaviorTreeAction> root)
{
    Ref<ActionRunner> runner = ActionRunner::Alloc(this);
    runner->SetRootAction(std::move(root));
    m_ActionRunnerQueue.push_back(runner);
    return runner;
}

void PmrActionRunnerQueueBehaviour::StopCurrent()
{
    // The member is emptied before Stop, so code that Stop calls back into already finds no
    // current runner.
    if (const Ref<ActionRunner> runner = std::exchange(m_ActionRunner, nullptr))
    {
        runner->Stop();
    }
}

void PmrActionRunnerQueueBehaviour::Awake()
{
    // Retiring reads this copy, so changing m_RecycleActionRunner after Awake does not affect the
    // queue.
    m_RuntimeRecycleActionRunner = m_RecycleActionRunner;
}

void PmrActionRunnerQueueBehaviour::OnEnable()
{
    if (const Ref<ActionRunner> runner = m_ActionRunner)
    {
        runner->Play();
    }
}

void PmrActionRunnerQueueBehaviour::OnDisable()
{
    if (const Ref<ActionRunner> runner = m_ActionRunner)
    {
        runner->Stop();
    }
}

void PmrActionRunnerQueueBehaviour::Update()
{
    if (!m_ActionRunner && !m_ActionRunnerQueue.empty())
    {
        PlayNext();
    }
    const Ref<ActionRunner> runner = m_ActionRunner;
    if (!runner)
    {
        return;
    }
    // Taken before the tick, because a different count afterwards is the sign of a recycling.
    const std::uint32_t recycleCount = runner->recycleCount();
    const PmrRunningState status = runner->OnUpdate(Time::time(), Time::deltaTime());
    const bool isStillCurrent = m_ActionRunner == runner; // The tree may have called StopCurrent.
    if (isStillCurrent && runner->recycleCount() != recycleCount)
    {
        // The tree or its callback recycled its own runner: it is the pool's now, and is let go of as by StopCurrent.
        m_ActionRunner = nullptr;
        return;
    }
    // A failed runner that does not move on stays current and is ticked again next frame.
    const bool movesOn = status == PmrRunningState::Success || (status == PmrRunningState::Failure && !m_StopOnFailure);
    if (movesOn && isStillCurrent)
    {
        RetireCurrent();
    }
}

void PmrActionRunnerQueueBehaviour::PlayNext()
{
    const Ref<ActionRunner> runner = m_ActionRunnerQueue.front();
    m_ActionRunnerQueue.pop_front();
    // Current before Play, so that a StopCurrent made during Play reaches this runner.
    m_ActionRunner = runner;
    runner->Play();
}

void PmrActionRunnerQueueBehaviour::RetireCurrent()
{
    const Ref<ActionRunner> runner = std::exchange(m_ActionRunner, nullptr);
    if (m_RuntimeRecycleActionRunner)
    {
        runner->Recycle();
    }
    else
    {
        m_ExecutedActionRunnerList.push_back(runner);
    }
}

} // namespace Palomir::AI::BehaviorTree
