/*
 * Puts a sequence behind a condition that is asked inside the first tick, not in OnStart, so a
 * false answer becomes that tick's Failure before any child is ticked.
 */
#include "AI/BehaviorTree/Runtime/BehaviorTreeAction/Action/Composite/ContextConditionalSequenceAction.h"

#include "AI/BehaviorTree/Runtime/BehaviorTreeAction/ActionSystem/RootActionData.h"
#include "Base/Reflection/Reflect.h"

#include <utility>

namespace Palomir::AI::BehaviorTree
{

PMR_REFLECT(ContextConditionalSequenceAction, SequenceAction)
{
    PMR_FIELD(childrenAlwaysSuccess);
}

void ContextConditionalSequenceAction::OnStart()
{
    SequenceAction::OnStart();
    m_ConditionFuncCalled = false;
}

PmrRunningState ContextConditionalSequenceAction::OnUpdateChildrenInternal()
{
    // The exchange marks the condition as asked, so later ticks of the same start, such as those
    // that resume a Running child, go straight to the sequence.
    const bool isFirstTick = !std::exchange(m_ConditionFuncCalled, true);
    if (isFirstTick && !condtionFunc(context()))
    {
        return PmrRunningState::Failure;
    }
    return UpdateSequence(childrenAlwaysSuccess);
}

void ContextConditionalSequenceAction::OnResetSelf()
{
    // WriteActionData leaves the condition out, so reading the data back does not restore it.
    condtionFunc = nullptr;
    SequenceAction::OnResetSelf();
}

void ContextConditionalSequenceAction::WriteActionData(RootActionData& data) const
{
    data.Write(childrenAlwaysSuccess);
}

void ContextConditionalSequenceAction::ReadActionData(RootActionData& data)
{
    data.Read(childrenAlwaysSuccess);
}

} // namespace Palomir::AI::BehaviorTree
