/*
 * Answers both requests for set-up by number without using the arguments: the manager overload
 * raises, and the runner overload returns false.
 */
#include "AI/BehaviorTree/Runtime/BehaviorTreeAction/ActionSystem/ActionSystemConfig.h"

#include "Base/Errors.h"

namespace Palomir::AI::BehaviorTree
{

bool ActionSystemConfig::SetupCommon(const Ref<ActionManager>& proxy, int behaviorid)
{
    throw NotImplementedError("An ActionManager cannot be set up by number.");
}

bool ActionSystemConfig::SetupCommon(const Ref<ActionRunner>& actionRunner, int behaviorid)
{
    return false;
}

} // namespace Palomir::AI::BehaviorTree
