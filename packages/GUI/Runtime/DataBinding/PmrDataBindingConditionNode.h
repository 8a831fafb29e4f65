#pragma once

#include "Core/Runtime/Expressions/ConditionEvent.h"
#include "GUI/Runtime/DataBinding/PmrDataBindingGraphBehaviour.h"
#include "GUI/Runtime/DataBinding/PmrDataNodePorts.h"

#include <typeinfo>

namespace Palomir
{

/// Fires its designer-bound event when a value that reaches it meets its condition. The condition's value is the left
/// side: under `Greater` it fires for values below the condition value. Under `Always` its expression decides, when
/// it has one and the graph has an evaluator.
template <class T>
class PmrDataBindingConditionNode : public PmrGraphBaseNode, public IDataValueTargetNode<T>
{
private:
    // Ahead of the port, so that a value reaches the node's flag and its test on fewer cache lines.
    ConditionEvent<T> m_DataValueConditionEvent;

public:
    PmrDataNodePortInputOf<T> enterPort{"enterPort"};

    std::string title() const override { return std::string("Condition<") + ReadableTypeName<T>() + "> Event"; }
    std::string menuPath() const { return "数据条件(DataCondition)/" + title(); }
    std::string styleClass() const override { return "node-event"; }

    ConditionEvent<T>& conditionEvent() { return m_DataValueConditionEvent; }

    void SetValue(const T& value) override
    {
        if (Holds(value))
        {
            m_DataValueConditionEvent.onSuccess();
        }
    }

    PMR_REFLECT_TEMPLATE(PmrDataBindingConditionNode, PmrGraphBaseNode, IDataValueTargetNode<T>)
    {
        PMR_FIELD(m_DataValueConditionEvent);
        PMR_FIELD(enterPort);
    }

protected:
    using typename IDataValueTargetNode<T>::QuietTest;

    /// The quiet test, for a node whose type is exactly `Exact`: a subclass may enter or take values otherwise.
    template <class Exact>
    static QuietTest QuietTestFor(const Exact& node)
    {
        return typeid(node) == typeid(Exact) ? &TakesQuietly : nullptr;
    }

private:
    /// Entering a node that plays already changes nothing, and a value calls nothing when the success event has
    /// nothing to call or the comparison fails. An expression is left to `SetValue`, since its evaluator is called.
    static bool TakesQuietly(const IDataValueTargetNode<T>& target, const T& value)
    {
        const auto& node = static_cast<const PmrDataBindingConditionNode&>(target);
        if (!node.playing())
        {
            return false;
        }
        const ConditionEvent<T>& condition = node.m_DataValueConditionEvent;
        if (condition.opCode == CompareOpCode::Always)
        {
            return condition.expression.empty() && condition.onSuccess.empty();
        }
        return condition.onSuccess.empty() ||
               !SatisfiesOrder(condition.opCode, CompareValues(condition.conditionValue, value));
    }

    /// Only an expression needs the graph's evaluator and the graph as its context. Inline: a value reaches every
    /// condition node that its port is connected to.
    [[gnu::always_inline]] bool Holds(const T& value) const
    {
        const ConditionEvent<T>& condition = m_DataValueConditionEvent;
        if (condition.opCode != CompareOpCode::Always)
        {
            // What `CanExecute` does for a comparison, without the evaluator and owner that it leaves unread.
            return SatisfiesOrder(condition.opCode, CompareValues(condition.conditionValue, value));
        }
        if (condition.expression.empty())
        {
            return true;
        }
        const Ref<PmrDataBindingGraphBehaviour> graph = graphPlayer();
        return condition.CanExecute(value, graph ? graph->logicExpressionEvaluator() : nullptr, graph);
    }
};

class PmrDataBindingIntConditionNode : public PmrDataBindingConditionNode<int>
{
    PMR_DESCRIBED;

public:
    QuietTest quietTest() const override;
};

class PmrDataBindingLongConditionNode : public PmrDataBindingConditionNode<std::int64_t>
{
    PMR_DESCRIBED;

public:
    QuietTest quietTest() const override;
};

class PmrDataBindingFloatConditionNode : public PmrDataBindingConditionNode<float>
{
    PMR_DESCRIBED;

public:
    QuietTest quietTest() const override;
};

class PmrDataBindingStringConditionNode : public PmrDataBindingConditionNode<std::string>
{
    PMR_DESCRIBED;

public:
    QuietTest quietTest() const override;
};

} // namespace Palomir
