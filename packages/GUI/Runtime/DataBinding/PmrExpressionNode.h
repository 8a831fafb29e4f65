#pragma once

#include "Core/Runtime/Events/IUnRegister.h"
#include "Core/Runtime/Expressions/LogicExpressionEvaluator.h"
#include "Engine/Maths/Color.h"
#include "Engine/Objects/EngineEvent.h"
#include "GUI/Runtime/DataBinding/PmrDataNodePorts.h"

namespace Palomir
{

/// Waits for a logic-expression message from the game code and, when its expression holds for the evaluator that the
/// message brings, enters the nodes of its success port and then invokes its success event. It is registered from its
/// graph's initialisation until the graph is destroyed, or until a message finds the graph gone.
class PmrExpressionNode : public PmrGraphBaseNode
{
    PMR_DESCRIBED;

public:
    std::string messageId;
    std::string expression;
    PmrDataNodePortOutput successPort{"successPort"};
    EngineEvent<> successEvent;

    std::string styleClass() const override { return "node-enter"; }
    std::string menuPath() const { return "逻辑语句源/语句判断(Logic Expression)"; }
    const AnimationGraphPort* GetMainOutput() const override { return &successPort; }

    /// Registers for the message, once, and unregisters when the graph is destroyed.
    void OnInitializeCompleted() override;
    void OnLogicExpressionEvaluateEvent(const Ref<LogicExpressionEvaluator>& evaluator);
    void UnRegisterEvent();

    /// -1 before any evaluation and after unregistering, 0 after a false result, 1 after a true one.
    int evalResult() const { return m_EvalResult; }
    int evalCount() const { return m_EvalCount; }
    /// White before any evaluation, green after a true result, red after a false one.
    Color GetExprColor() const;

private:
    Ref<Events::IUnRegister> m_EventRegister;
    int m_EvalResult = -1;
    int m_EvalCount = 0;
};

} // namespace Palomir
