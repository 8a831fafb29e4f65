/*
 * Builds one log line per tick from settings that can be bound to shared variables, and succeeds
 * at once. The settings are tied to the runner on binding, reset on unbinding, and carried through
 * the tree data by the write and read methods.
 */
#include "AI/BehaviorTree/Runtime/BehaviorTreeAction/Action/TaskAction/LogAction.h"

#include "AI/BehaviorTree/Runtime/BehaviorTreeAction/ActionSystem/RootActionData.h"
#include "Base/Reflection/Reflect.h"
#include "Base/Text/Format.h"
#include "Engine/Frame/Time.h"
#include "Engine/Log/EngineLog.h"

namespace Palomir::AI::BehaviorTree
{

PMR_REFLECT(LogAction, TaskAction)
{
    PMR_FIELD(text);
    PMR_FIELD(logError);
    PMR_FIELD(logTime);
}

PmrRunningState LogAction::OnUpdate()
{
    const std::string value = text.sharedValue();
    // With `logTime` on, a time of 12.5 and the text "hit" give "12.5: hit".
    const std::string message = logTime.sharedValue() ? Format("{0}: {1}", Time::time(), value) : value;
    EngineLog::Write(logError.sharedValue() ? LogType::Error : LogType::Log, message);
    return PmrRunningState::Success;
}

void LogAction::BindSharedVariables()
{
    text.Bind(m_ActionRunner);
    logError.Bind(m_ActionRunner);
    logTime.Bind(m_ActionRunner);
}

void LogAction::UnBindSharedVariables()
{
    text.Reset();
    logError.Reset();
    logTime.Reset();
}

void LogAction::RestoreDefaults()
{
    TaskAction::RestoreDefaults();
    text = {};
    logError = false;
    logTime = false;
}

void LogAction::WriteActionData(RootActionData& data) const
{
    // `logError` and `logTime` have the same type, so swapping them here but not in
    // `ReadActionData` would exchange their values.
    data.Write(text, logError, logTime);
}

void LogAction::ReadActionData(RootActionData& data)
{
    data.Read(text, logError, logTime);
}

} // namespace Palomir::AI::BehaviorTree
