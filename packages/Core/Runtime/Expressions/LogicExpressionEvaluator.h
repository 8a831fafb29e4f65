#pragma once

#include "Core/Runtime/Expressions/LogicExpression.h"

namespace Palomir
{

/// Evaluates conditions over 32-bit integers, such as `level >= 10 and not HasItem(42)`. Anything but 0 is true.
///
/// The comparisons `<`, `<=`, `==`, `>` and `>=` bind tightest, then `not`, then `and` and `or` together, left to
/// right. There is no arithmetic: a `-` is the sign of digits right after it and is otherwise ignored, so `a-1` is two
/// operands and gives -1. `<>` reads as `<`.
class LogicExpressionEvaluator : public LogicExpressionEvaluatorBase
{
public:
    using ExpressionEvaluator::ExpressionEvaluator;

    Ref<LogicExpression> Parse(std::string_view text) override;

private:
    void ReadToken(Text text, int& index);
    void ReadCompareOp(Text text, char32_t c0, int& index);
    Ref<LogicExpression> ReadOperand(Text text, bool isUnaryMinus, int& index);
    void ReadParameter(Text text, int& index);
};

} // namespace Palomir
