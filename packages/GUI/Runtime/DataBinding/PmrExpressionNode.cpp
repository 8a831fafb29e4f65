/*
 * Ties an expression to a message: the node registers once its graph is initialised, each message
 * then evaluates the expression against that graph, and a true result runs the port before the
 * event. The registration handle doubles as the registered flag.
 */
#include "GUI/Runtime/DataBinding/PmrExpressionNode.h"

#include "Core/Runtime/Expressions/PmrExpressionServiceLocator.h"
#include "Core/Runtime/Logging/PmrDebug.h"
#include "GUI/Runtime/DataBinding/PmrDataBindingGraphBehaviour.h"

namespace Palomir
{

PMR_REFLECT(PmrExpressionNode, PmrGraphBaseNode)
{
    PMR_FIELD(messageId);
    PMR_FIELD(expression);
    PMR_FIELD(successPort);
    PMR_FIELD(successEvent);
}

void PmrExpressionNode::OnInitializeCompleted()
{
    // An empty id leaves nothing to wait for, and a held handle means that a second initialisation
    // would register twice.
    if (m_EventRegister || messageId.empty())
    {
        return;
    }
    m_EventRegister = PmrExpressionServiceLocator::RegisterEvent(
        messageId, Bind(this, &PmrExpressionNode::OnLogicExpressionEvaluateEvent));
    if (const Ref<PmrDataBindingGraphBehaviour> graph = graphPlayer())
    {
        graph->OnDestroyEvent += Bind(this, &PmrExpressionNode::UnRegisterEvent);
    }
}

void PmrExpressionNode::OnLogicExpressionEvaluateEvent(const Ref<LogicExpressionEvaluator>& evaluator)
{
    // Keeps the node alive to the end of the call, whatever the evaluation, the port or the event
    // releases.
    const Ref self(this);
    const Ref<PmrDataBindingGraphBehaviour> graph = graphPlayer();
    if (!graph)
    {
        PmrDebug::LogErrorFormat("m_GraphPlayer == null where messageId={0} expression={1}", messageId, expression);
        UnRegisterEvent();
        return;
    }
    ++m_EvalCount;
    setPlaying(true);
    // Any non-zero result counts as true, so 2 and -1 are both stored as 1.
    const bool holds = evaluator->Evaluate(expression, graph) != 0;
    m_EvalResult = holds ? 1 : 0;
    if (holds)
    {
        successPort.Perform(*graph);
        successEvent();
    }
}

void PmrExpressionNode::UnRegisterEvent()
{
    // Empties the handle before the call, so a repeated or nested call finds null and does
    // nothing.
    if (const Ref<Events::IUnRegister> registration = std::exchange(m_EventRegister, nullptr))
    {
        registration->UnRegister();
        m_EvalResult = -1;
    }
}

Color PmrExpressionNode::GetExprColor() const
{
    if (m_EvalResult == 1)
    {
        return Color(0.0f, 1.0f, 0.0f, 1.0f);
    }
    if (m_EvalResult == 0)
    {
        return Color(1.0f, 0.0f, 0.0f, 1.0f);
    }
    return Color::white;
}

} // namespace Palomir
