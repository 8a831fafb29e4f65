#pragma once

#include "Core/Runtime/Events/PmrEventSystem.h"
#include "Core/Runtime/Expressions/LogicExpressionEvaluator.h"

namespace Palomir
{

/// Evaluators by name, and a channel of messages that each bring an evaluator.
class ILogicExpressionEvaluatorService : public virtual Object
{
public:
    using Listener = Action<const Ref<LogicExpressionEvaluator>&>;

    virtual void SendEvent(const std::string& evtID, const Ref<LogicExpressionEvaluator>& evtData) = 0;
    virtual Ref<Events::IUnRegister> RegisterEvent(const std::string& evtID, Listener onEvent) = 0;
    virtual Ref<LogicExpressionEvaluator> FindGlobal(std::string_view name) = 0;
    virtual void SetGlobal(const std::string& name, Ref<LogicExpressionEvaluator> eval) = 0;
};

/// Each instance has its own listeners; all share the evaluators.
class LogicExpressionEvaluatorService : public ILogicExpressionEvaluatorService
{
public:
    void SendEvent(const std::string& evtID, const Ref<LogicExpressionEvaluator>& evtData) override;
    Ref<Events::IUnRegister> RegisterEvent(const std::string& evtID, Listener onEvent) override;
    /// Logs an error and gives none for an unknown name.
    Ref<LogicExpressionEvaluator> FindGlobal(std::string_view name) override;
    void SetGlobal(const std::string& name, Ref<LogicExpressionEvaluator> eval) override;

private:
    Ref<Events::PmrMessageSystem<std::string>> m_StringEventSystem = New<Events::PmrMessageSystem<std::string>>();
};

/// The game's own scripting, through which an expression becomes a function from an integer to a text.
class IScriptExpressionEvaluatorService : public virtual Object
{
public:
    virtual Func<std::string(int)> GetScriptExpression_ii_ss(std::string_view expression) = 0;
};

/// How the rest of the client reaches the two services. The logic service is a default one until it is replaced.
class PmrExpressionServiceLocator
{
public:
    static Ref<ILogicExpressionEvaluatorService> logicExpressionEvaluatorService();
    static void SetService(Ref<ILogicExpressionEvaluatorService> service);
    static void SetService(Ref<IScriptExpressionEvaluatorService> service);

    /// Registers a new evaluator with a global context under the name "Palomir". The game calls it at start-up.
    static void InitializeDefaultServices();

    static void SendEvent(const std::string& evtID, const Ref<LogicExpressionEvaluator>& evtData);
    static Ref<Events::IUnRegister> RegisterEvent(const std::string& evtID,
                                                  ILogicExpressionEvaluatorService::Listener onEvent);
    static Ref<LogicExpressionEvaluator> FindGlobal(std::string_view name);
    static void SetGlobal(const std::string& name, Ref<LogicExpressionEvaluator> eval);

    /// Raises InvalidOperationError until the game has set a script service.
    static Func<std::string(int)> GetScriptExpression_ii_ss(std::string_view expression);
};

} // namespace Palomir
