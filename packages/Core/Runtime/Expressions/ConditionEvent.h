#pragma once

#include "Base/Compare.h"
#include "Base/Reflection/Reflect.h"
#include "Core/Runtime/Expressions/LogicExpressionEvaluator.h"
#include "Engine/Objects/EngineEvent.h"

namespace Palomir
{

enum class CompareOpCode
{
    Always = 0,
    Less = 1,
    LEqual = 2,
    Equal = 3,
    Greater = 4,
    GEqual = 5,
};

/// Whether the result of a three-way comparison satisfies the code; false for `Always` and for an unknown code. Inline,
/// since a bound value reaches it once for every condition node that it passes through.
inline bool SatisfiesOrder(CompareOpCode opCode, int order)
{
    switch (opCode)
    {
    case CompareOpCode::Less:
        return order < 0;
    case CompareOpCode::LEqual:
        return order <= 0;
    case CompareOpCode::Equal:
        return order == 0;
    case CompareOpCode::Greater:
        return order > 0;
    case CompareOpCode::GEqual:
        return order >= 0;
    default:
        return false;
    }
}

/// An authored test of a bound value, with the event that its owner raises when the test holds.
/// `T` is `int`, `std::int64_t`, `float` or `std::string`.
template <class T>
struct ConditionEvent
{
    // What a bound value reads first, side by side; the description lists the fields in their authored order.
    T conditionValue{}; ///< The left side of the comparison: `Less` holds when this is less than the bound value.
    CompareOpCode opCode = CompareOpCode::Always;
    EngineEvent<> onSuccess;
    std::string expression; ///< Decides under `Always`, when it is not empty and there is an evaluator.

    bool CanExecute(const T& value, const Ref<LogicExpressionEvaluator>& evaluator, const Ref<Object>& owner) const
    {
        if (opCode == CompareOpCode::Always)
        {
            return expression.empty() || !evaluator || evaluator->Evaluate(expression, owner) != 0;
        }
        return SatisfiesOrder(opCode, CompareValues(conditionValue, value));
    }

    PMR_REFLECT_TEMPLATE(ConditionEvent)
    {
        PMR_FIELD(conditionValue);
        PMR_FIELD(opCode);
        PMR_FIELD(expression);
        PMR_FIELD(onSuccess);
    }
};

} // namespace Palomir
