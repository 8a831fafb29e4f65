/*
 * Defines the operators of the logic language and runs the trees built from them. The parser
 * compares the precedences given here to decide when a waiting operator is applied;
 * `LogicExpressionOperation::Apply` then makes its node, and `Execute_Impl` later walks the nodes
 * from the root. Values are ints throughout: 0 is false, anything else is true, and the logic and
 * comparison nodes yield 0 or 1.
 */
#include "Core/Runtime/Expressions/LogicExpression.h"

#include "Base/Collections/Lists.h"
#include "Base/Objects/Lifetime.h"
#include "Base/Reflection/Reflect.h"

namespace Palomir
{

PMR_REFLECT_ENUM(LogicExpressionOperationCode, None, And, Or, Not, Less, LEqual, Equal, Greater, GEqual, Value,
                 Variable, Function);

namespace
{

using Code = LogicExpressionOperationCode;

HashMap<Code, std::string_view>& CodeToKeyword()
{
    return Immortal<HashMap<Code, std::string_view>, LogicExpressionOperation>();
}

} // namespace

// "and" and "or" share a precedence on purpose: stored conditions are read left to right.
const LogicExpressionOperation LogicExpressionOperation::Or(1, Code::Or, "or", 2);
// With equal precedence "1 or 0 and 0" is (1 or 0) and 0, which is 0. A tighter "and" would make
// it 1.
const LogicExpressionOperation LogicExpressionOperation::And(1, Code::And, "and", 2);
// Between the other two levels, so "not" covers a comparison but ends before "and": "not 1 < 2" is
// not (1 < 2), which is 0.
const LogicExpressionOperation LogicExpressionOperation::Unary(2, Code::Not, "not", 1);
// The comparisons share one level and chain from the left: "3 > 2 > 1" is (3 > 2) > 1, so 1 > 1,
// which is 0.
const LogicExpressionOperation LogicExpressionOperation::Less(3, Code::Less, "<", 2);
const LogicExpressionOperation LogicExpressionOperation::LEqual(3, Code::LEqual, "<=", 2);
const LogicExpressionOperation LogicExpressionOperation::Equal(3, Code::Equal, "==", 2);
const LogicExpressionOperation LogicExpressionOperation::Greater(3, Code::Greater, ">", 2);
const LogicExpressionOperation LogicExpressionOperation::GEqual(3, Code::GEqual, ">=", 2);

LogicExpressionOperation::LogicExpressionOperation(int precedence, Code code, std::string_view keyword,
                                                   int numberOfOperands)
    : ExpressionOperation{.Name = keyword, .NumberOfOperands = numberOfOperands, .Precedence = precedence},
      OperationCode(code)
{
    CodeToKeyword().Set(code, keyword);
}

// Leaves the code at `None` and the operand count at 2, and does not enter the keyword in the map
// that `KeywordOf` reads.
LogicExpressionOperation::LogicExpressionOperation(int precedence, std::string_view keyword)
    : ExpressionOperation{.Name = keyword, .Precedence = precedence}
{
}

std::string_view LogicExpressionOperation::KeywordOf(Code code)
{
    return CodeToKeyword().At(code);
}

Ref<LogicExpression> LogicExpressionOperation::Apply(std::span<const Ref<LogicExpression>> expressions) const
{
    if (NumberOfOperands == 2)
    {
        // Operands come in text order, since `EvaluateWhile` fills the array from the back: for "3
        // < 5" index 0 holds 3. The array has two slots even for "not", which uses only the first.
        return LogicExpression::Operation(OperationCode, At(expressions, 0), At(expressions, 1));
    }
    if (NumberOfOperands == 1 && OperationCode == Code::Not)
    {
        return LogicExpression::Not(At(expressions, 0));
    }
    throw NotImplementedError(Format("The logic operator \"{0}\" cannot be applied.", Name));
}

Ref<LogicExpression> LogicExpression::Not(Ref<LogicExpression> right)
{
    return Make(std::move(right));
}

void LogicExpression::Apply(Ref<LogicExpression> expression)
{
    // The operand goes to the right side, the one `Execute_Impl` runs for "not"; there is no left
    // child.
    Apply(Code::Not, nullptr, std::move(expression));
}

int LogicExpression::Execute_Impl(LogicExpressionEvaluatorBase& evaluator, int depth) const
{
    const auto run = [&](const Ref<LogicExpression>& child) { return child->Execute(evaluator, depth + 1); };
    switch (opCode)
    {
    case Code::And:
        return run(left) != 0 && run(right) != 0;
    case Code::Or:
        return run(left) != 0 || run(right) != 0;
    case Code::Not:
        return run(right) == 0;
    case Code::Function:
        // The extra reference keeps the context alive through the call, even if the function
        // replaces the evaluator's `context`.
        return Ref(evaluator.context)->Invoke(key, args);
    case Code::None:
        return 0;
    default:
        // A statement of its own fixes the order, left before right. As two arguments of one call
        // the order would be open, which matters when both sides call functions.
        const int leftValue = run(left);
        return Compare(leftValue, run(right));
    }
}

bool LogicExpression::Compare(int leftValue, int rightValue) const
{
    switch (opCode)
    {
    case Code::Less:
        return leftValue < rightValue;
    case Code::LEqual:
        return leftValue <= rightValue;
    case Code::Equal:
        return leftValue == rightValue;
    case Code::Greater:
        return leftValue > rightValue;
    case Code::GEqual:
        return leftValue >= rightValue;
    // `Execute_Impl` does not get here: it handles the other codes itself, and `Execute` has
    // answered values and variables before.
    default:
        return false;
    }
}

std::string_view LogicExpression::OperatorText() const
{
    return Operator::KeywordOf(opCode);
}

} // namespace Palomir
