#pragma once

#include "Core/Runtime/Expressions/ExpressionEvaluator.h"

#include <cstdint>

namespace Palomir
{

enum class LogicExpressionOperationCode : std::uint8_t
{
    None = 0,
    And = 1,
    Or = 2,
    Not = 3,
    Less = 4,
    LEqual = 5,
    Equal = 6,
    Greater = 7,
    GEqual = 8,
    Value = 9,
    Variable = 10,
    Function = 11,
};

class LogicExpression;
using LogicExpressionEvaluatorBase = ExpressionEvaluator<LogicExpression, ExpressionSymbol, int>;

/// An operator of the logic language.
struct LogicExpressionOperation : ExpressionOperation
{
    static const LogicExpressionOperation Or;
    static const LogicExpressionOperation And;
    static const LogicExpressionOperation Unary; ///< "not"
    static const LogicExpressionOperation Less;
    static const LogicExpressionOperation LEqual;
    static const LogicExpressionOperation Equal;
    static const LogicExpressionOperation Greater;
    static const LogicExpressionOperation GEqual;

    LogicExpressionOperationCode OperationCode = LogicExpressionOperationCode::None;

    /// Also makes the keyword the code's debug text.
    LogicExpressionOperation(int precedence, LogicExpressionOperationCode code, std::string_view keyword,
                             int numberOfOperands);
    LogicExpressionOperation(int precedence, std::string_view keyword);

    /// Raises KeyError for a code that is no operator.
    static std::string_view KeywordOf(LogicExpressionOperationCode code);

    /// The node of this operator over the operands.
    Ref<LogicExpression> Apply(std::span<const Ref<LogicExpression>> expressions) const;
};

/// A node of a logic expression.
class LogicExpression final : public Expression<LogicExpression, int>
{
public:
    using Operator = LogicExpressionOperation;
    using Expression::Apply;

    static inline bool debugLog = false; ///< A switch for the game's own use.

    LogicExpressionOperationCode opCode = LogicExpressionOperationCode::None;

    static Ref<LogicExpression> Not(Ref<LogicExpression> right);
    /// Turns this node into a "not".
    void Apply(Ref<LogicExpression> expression);

    /// "and" and "or" run their right side only when it matters. `depth` is the node's level below the root.
    int Execute(LogicExpressionEvaluatorBase& evaluator, int depth) const
    {
        // Most nodes are leaves, which are answered here without a further call.
        if (opCode == LogicExpressionOperationCode::Value)
        {
            return value;
        }
        return opCode == LogicExpressionOperationCode::Variable ? evaluator.context->GetVariable(key)
                                                                : Execute_Impl(evaluator, depth);
    }

private:
    int Execute_Impl(LogicExpressionEvaluatorBase& evaluator, int depth) const;
    bool Compare(int leftValue, int rightValue) const;
    std::string_view OperatorText() const override;
};

} // namespace Palomir
