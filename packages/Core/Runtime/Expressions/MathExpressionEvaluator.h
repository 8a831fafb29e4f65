#pragma once

#include "Core/Runtime/Expressions/MathExpression.h"

namespace Palomir
{

/// Evaluates `+`, `-`, `*` and `/` over exact decimals, such as `price * (1 - discount)`. Numbers are written in the
/// evaluator's culture and begin with a digit.
///
/// A `-` negates before the first operand, after `+`, `*` or `/`, and directly after `(`. Anywhere else it subtracts,
/// so `2--3` is an error where `2-(-3)` is 5.
class MathExpressionEvaluator : public MathExpressionEvaluatorBase
{
public:
    using ExpressionEvaluator::ExpressionEvaluator;

    Ref<MathExpression> Parse(std::string_view text) override;

private:
    /// `previous` is the last token when that was a binary operator, and otherwise 0.
    void ReadToken(Text text, int& index, char32_t& previous);
    void OpenParenthesis(Text text, int& index);
    Ref<MathExpression> ReadOperand(Text text, int& index);
    static const MathExpressionOperation& ReadOperation(char32_t ch);
};

} // namespace Palomir
