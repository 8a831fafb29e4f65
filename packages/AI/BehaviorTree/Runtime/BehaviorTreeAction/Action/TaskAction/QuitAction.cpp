/*
 * Hands a stored status to the runner as the result of the whole run.
 */
#include "AI/BehaviorTree/Runtime/BehaviorTreeAction/Action/TaskAction/QuitAction.h"

#include "AI/BehaviorTree/Runtime/BehaviorTreeAction/ActionSystem/ActionRunner.h"
#include "AI/BehaviorTree/Runtime/BehaviorTreeAction/ActionSystem/RootActionData.h"
#include "Base/Reflection/Reflect.h"

namespace Palomir::AI::BehaviorTree
{

PMR_REFLECT(QuitAction, TaskAction)
{
    PMR_FIELD(quitRunningState);
}

PmrRunningState QuitAction::OnUpdate()
{
    // The run's result travels through the runner, not through the return value: with
    // `quitRunningState` at Failure, this leaf still returns Success.
    m_ActionRunner->SetQuit(quitRunningState);
    return PmrRunningState::Success;
}

void QuitAction::WriteActionData(RootActionData& data) const
{
    data.Write(quitRunningState);
}

void QuitAction::ReadActionData(RootActionData& data)
{
    data.Read(quitRunningState);
}

} // namespace Palomir::AI::BehaviorTree
