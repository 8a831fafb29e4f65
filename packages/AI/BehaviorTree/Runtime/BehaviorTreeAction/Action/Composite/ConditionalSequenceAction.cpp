/*
 * A sequence behind a condition that is asked once, when the node starts. A false result fails
 * every tick without touching the children; a true one holds while the sequence runs, even if the
 * condition would change meanwhile.
 */
#include "AI/BehaviorTree/Runtime/BehaviorTreeAction/Action/Composite/ConditionalSequenceAction.h"

#include "AI/BehaviorTree/Runtime/BehaviorTreeAction/ActionSystem/RootActionData.h"
#include "Base/Reflection/Reflect.h"

namespace Palomir::AI::BehaviorTree
{

PMR_REFLECT(ConditionalSequenceAction, SequenceAction)
{
    PMR_FIELD(childrenAlwaysSuccess);
}

void ConditionalSequenceAction::OnStart()
{
    SequenceAction::OnStart();
    m_ConditionFuncResult = condtionFunc();
}

PmrRunningState ConditionalSequenceAction::OnUpdateChildrenInternal()
{
    return m_ConditionFuncResult ? UpdateSequence(childrenAlwaysSuccess) : PmrRunningState::Failure;
}

void ConditionalSequenceAction::OnResetSelf()
{
    // The condition goes, but `childrenAlwaysSuccess` is a setting and survives the reset.
    condtionFunc = nullptr;
    SequenceAction::OnResetSelf();
}

void ConditionalSequenceAction::WriteActionData(RootActionData& data) const
{
    data.Write(childrenAlwaysSuccess);
}

void ConditionalSequenceAction::ReadActionData(RootActionData& data)
{
    data.Read(childrenAlwaysSuccess);
}

} // namespace Palomir::AI::BehaviorTree
