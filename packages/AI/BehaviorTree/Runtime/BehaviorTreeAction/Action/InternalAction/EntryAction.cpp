/*
 * Reports the status of the runner it points at instead of one of its own, and reads as Inactive
 * once that weak link is empty.
 */
#include "AI/BehaviorTree/Runtime/BehaviorTreeAction/Action/InternalAction/EntryAction.h"

#include "AI/BehaviorTree/Runtime/BehaviorTreeAction/ActionSystem/ActionRunner.h"
#include "Base/Reflection/Reflect.h"

namespace Palomir::AI::BehaviorTree
{

PMR_REFLECT(EntryAction, BehaviorTreeAction)
{
}

PmrRunningState EntryAction::actionStatus() const
{
    return actionRunner ? actionRunner->actionStatus() : PmrRunningState::Inactive;
}

} // namespace Palomir::AI::BehaviorTree
