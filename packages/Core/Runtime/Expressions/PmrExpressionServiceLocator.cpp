/*
 * Keeps the two expression services and forwards the static calls of the locator to whichever is
 * set. Evaluators are stored by name in one map shared by every LogicExpressionEvaluatorService,
 * whereas event listeners belong to a single service instance. The logic service exists from first
 * use, but the script service must be set before a script expression is requested.
 */
#include "Core/Runtime/Expressions/PmrExpressionServiceLocator.h"

#include "Base/Objects/Lifetime.h"
#include "Engine/Log/EngineLog.h"

namespace Palomir
{
namespace
{

struct Services
{
    Ref<ILogicExpressionEvaluatorService> s_LogicExpressionEvaluatorService = New<LogicExpressionEvaluatorService>();
    Ref<IScriptExpressionEvaluatorService> s_ScriptExpressionEvaluatorService;
};

Services& GetServices()
{
    return Immortal<Services>();
}

HashMap<std::string, Ref<LogicExpressionEvaluator>>& Globals()
{
    return Immortal<HashMap<std::string, Ref<LogicExpressionEvaluator>>, LogicExpressionEvaluatorService>();
}

} // namespace

void LogicExpressionEvaluatorService::SendEvent(const std::string& evtID, const Ref<LogicExpressionEvaluator>& evtData)
{
    m_StringEventSystem->SendEvent(evtID, evtData);
}

Ref<Events::IUnRegister> LogicExpressionEvaluatorService::RegisterEvent(const std::string& evtID, Listener onEvent)
{
    return m_StringEventSystem->RegisterEvent<Ref<LogicExpressionEvaluator>>(evtID, onEvent);
}

// An unknown name is logged and gives a null Ref, so callers have to check the result.
Ref<LogicExpressionEvaluator> LogicExpressionEvaluatorService::FindGlobal(std::string_view name)
{
    if (!Globals().Contains(name))
    {
        EngineLog::Error("Unable to Find LogicExpressionEvaluator");
    }
    return Globals().GetOrDefault(name);
}

// Replaces an evaluator already stored under the name. Those who fetched the former one keep it
// until they look it up again.
void LogicExpressionEvaluatorService::SetGlobal(const std::string& name, Ref<LogicExpressionEvaluator> eval)
{
    Globals().Set(name, std::move(eval));
}

Ref<ILogicExpressionEvaluatorService> PmrExpressionServiceLocator::logicExpressionEvaluatorService()
{
    return GetServices().s_LogicExpressionEvaluatorService;
}

// Must not be null, since the forwarding methods call through it unchecked. Listeners registered
// with the former service do not hear events sent through the new one.
void PmrExpressionServiceLocator::SetService(Ref<ILogicExpressionEvaluatorService> service)
{
    GetServices().s_LogicExpressionEvaluatorService = std::move(service);
}

void PmrExpressionServiceLocator::SetService(Ref<IScriptExpressionEvaluatorService> service)
{
    GetServices().s_ScriptExpressionEvaluatorService = std::move(service);
}

// The evaluator goes to the logic service set at this moment, so a replacement with its own
// storage must be set beforehand to receive it. A second call stores a fresh evaluator under the
// same name.
void PmrExpressionServiceLocator::InitializeDefaultServices()
{
    const auto evaluator = New<LogicExpressionEvaluator>();
    evaluator->context = New<GlobalExpressionContext<int>>();
    SetGlobal("Palomir", evaluator);
}

void PmrExpressionServiceLocator::SendEvent(const std::string& evtID, const Ref<LogicExpressionEvaluator>& evtData)
{
    logicExpressionEvaluatorService()->SendEvent(evtID, evtData);
}

Ref<Events::IUnRegister> PmrExpressionServiceLocator::RegisterEvent(const std::string& evtID,
                                                                    ILogicExpressionEvaluatorService::Listener onEvent)
{
    return logicExpressionEvaluatorService()->RegisterEvent(evtID, std::move(onEvent));
}

Ref<LogicExpressionEvaluator> PmrExpressionServiceLocator::FindGlobal(std::string_view name)
{
    return logicExpressionEvaluatorService()->FindGlobal(name);
}

void PmrExpressionServiceLocator::SetGlobal(const std::string& name, Ref<LogicExpressionEvaluator> eval)
{
    logicExpressionEvaluatorService()->SetGlobal(name, std::move(eval));
}

Func<std::string(int)> PmrExpressionServiceLocator::GetScriptExpression_ii_ss(std::string_view expression)
{
    // A Ref of its own keeps the service alive through the call, even if SetService replaces it
    // meanwhile.
    const Ref service = GetServices().s_ScriptExpressionEvaluatorService;
    if (!service)
    {
        throw InvalidOperationError("No script-expression service has been set.");
    }
    return service->GetScriptExpression_ii_ss(expression);
}

} // namespace Palomir
