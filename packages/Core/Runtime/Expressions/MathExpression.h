#pragma once

#include "Base/Decimal.h"
#include "Core/Runtime/Expressions/ExpressionEvaluator.h"

#include <cstdint>

namespace Palomir
{

enum class MathExpressionOperationCode : std::uint8_t
{
    None = 0,
    Addition = 1,
    Subtraction = 2,
    Multiplication = 3,
    Division = 4,
    Negation = 5,
    Value = 6,
    Variable = 7,
    Function = 8,
};

class MathExpression;
using MathExpressionEvaluatorBase = ExpressionEvaluator<MathExpression, ExpressionSymbol, Decimal>;

/// An operator of the arithmetic language.
struct MathExpressionOperation : ExpressionOperation
{
    static const MathExpressionOperation Addition;
    static const MathExpressionOperation Subtraction;
    static const MathExpressionOperation Multiplication;
    static const MathExpressionOperation Division;
    static const MathExpressionOperation UnaryMinus;

    MathExpressionOperationCode OperationCode;

    constexpr MathExpressionOperation(int precedence, MathExpressionOperationCode code, std::string_view name,
                                      int numberOfOperands)
        : ExpressionOperation{.Name = name, .NumberOfOperands = numberOfOperands, .Precedence = precedence},
          OperationCode(code)
    {
    }

    constexpr MathExpressionOperation(int precedence, std::string_view name)
        : MathExpressionOperation(precedence, MathExpressionOperationCode::None, name, 2)
    {
    }

    /// Whether the character is a binary operator.
    static bool IsDefined(char32_t ch);
    /// The binary operator written so; raises CastError for any other character.
    static const MathExpressionOperation& FromCharacter(char32_t ch);

    /// The node of this operator over the operands.
    Ref<MathExpression> Apply(std::span<const Ref<MathExpression>> expressions) const;
};

/// A node of an arithmetic expression.
class MathExpression final : public Expression<MathExpression, Decimal>
{
public:
    using Operator = MathExpressionOperation;
    using Expression::Apply;

    MathExpressionOperationCode opCode = MathExpressionOperationCode::None;

    static Ref<MathExpression> Unary(Ref<MathExpression> right);
    /// Turns this node into a negation.
    void Apply(Ref<MathExpression> expression);

    /// Runs the left operand before the right. `depth` is the node's level below the root.
    Decimal Execute(MathExpressionEvaluatorBase& evaluator, int depth) const { return Execute_Impl(evaluator, depth); }

private:
    Decimal Execute_Impl(MathExpressionEvaluatorBase& evaluator, int depth) const;
    std::string_view OperatorText() const override;
};

} // namespace Palomir
