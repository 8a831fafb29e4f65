/*
 * Builds and executes the nodes of arithmetic expression trees. The reader looks up an operator by
 * its character, and the operator's Apply later turns it and its operands into a node. Executing
 * the root works down the tree: constants return their stored value, while variables and functions
 * are resolved through the evaluator's context.
 */
#include "Core/Runtime/Expressions/MathExpression.h"

#include "Base/Collections/Lists.h"
#include "Base/Reflection/Reflect.h"
#include "Base/Text/Unicode.h"

#include <functional>

namespace Palomir
{

PMR_REFLECT_ENUM(MathExpressionOperationCode, None, Addition, Subtraction, Multiplication, Division, Negation, Value,
                 Variable, Function);

namespace
{

using Code = MathExpressionOperationCode;

// Gives null for any character that is not a binary operator. `-` is always Subtraction here;
// UnaryMinus is out of reach of this lookup, so the reader has to choose it from the position of
// the sign.
const MathExpressionOperation* FindBinary(char32_t ch)
{
    switch (ch)
    {
    case '+':
        return &MathExpressionOperation::Addition;
    case '-':
        return &MathExpressionOperation::Subtraction;
    case '*':
        return &MathExpressionOperation::Multiplication;
    case '/':
        return &MathExpressionOperation::Division;
    default:
        return nullptr;
    }
}

[[noreturn]] void ThrowNoOperator(Code code)
{
    throw NotImplementedError(Format("An arithmetic node cannot have the code {0}.", code));
}

} // namespace

// The first argument is the precedence and the last the number of operands. UnaryMinus ranks with
// multiplication, above addition, so `-2+3` is (-2)+3 = 1 and not -(2+3) = -5.
constinit const MathExpressionOperation MathExpressionOperation::Addition(1, Code::Addition, "Addition", 2);
constinit const MathExpressionOperation MathExpressionOperation::Subtraction(1, Code::Subtraction, "Subtraction", 2);
constinit const MathExpressionOperation MathExpressionOperation::Multiplication(2, Code::Multiplication,
                                                                                "Multiplication", 2);
constinit const MathExpressionOperation MathExpressionOperation::Division(2, Code::Division, "Division", 2);
constinit const MathExpressionOperation MathExpressionOperation::UnaryMinus(2, Code::Negation, "Negation", 1);

bool MathExpressionOperation::IsDefined(char32_t ch)
{
    return FindBinary(ch) != nullptr;
}

const MathExpressionOperation& MathExpressionOperation::FromCharacter(char32_t ch)
{
    // Checked first because FindBinary gives null for other characters and its result is
    // dereferenced below.
    if (!IsDefined(ch))
    {
        throw CastError(Format("\"{0}\" is no arithmetic operator.", ToUtf8(ch)));
    }
    return *FindBinary(ch);
}

// Operands come in written order: for `7-2` the first is 7 and becomes the left side. With one
// operand the code is not consulted, so every such operator becomes a negation, and another unary
// operator would need a case of its own.
Ref<MathExpression> MathExpressionOperation::Apply(std::span<const Ref<MathExpression>> expressions) const
{
    switch (NumberOfOperands)
    {
    case 1:
        return MathExpression::Unary(At(expressions, 0));
    case 2:
        return MathExpression::Operation(OperationCode, At(expressions, 0), At(expressions, 1));
    default:
        throw NotImplementedError(Format("The arithmetic operator \"{0}\" cannot be applied.", Name));
    }
}

Ref<MathExpression> MathExpression::Unary(Ref<MathExpression> right)
{
    return Make(std::move(right));
}

void MathExpression::Apply(Ref<MathExpression> expression)
{
    // A negation has no left operand; Execute_Impl reads only the right one for this code.
    Apply(Code::Negation, nullptr, std::move(expression));
}

Decimal MathExpression::Execute_Impl(MathExpressionEvaluatorBase& evaluator, int depth) const
{
    // The left value is stored before the right side runs, because C++ does not fix the order in
    // which the two arguments of a call are evaluated, and functions in the operands may have
    // effects.
    const auto combine = [&](auto operation) {
        const Decimal leftValue = left->Execute(evaluator, depth + 1);
        return operation(leftValue, right->Execute(evaluator, depth + 1));
    };
    switch (opCode)
    {
    case Code::Addition:
        return combine(std::plus());
    case Code::Subtraction:
        return combine(std::minus());
    case Code::Multiplication:
        return combine(std::multiplies());
    case Code::Division:
        return combine(std::divides());
    case Code::Negation:
        return -right->Execute(evaluator, depth + 1);
    case Code::Value:
        return value;
    case Code::Variable:
        return evaluator.context->GetVariable(key);
    case Code::Function:
        // Holds its own Ref to the context during the call, so the context stays alive even if the
        // invoked function gives the evaluator another one.
        return Ref(evaluator.context)->Invoke(key, args);
    default:
        ThrowNoOperator(opCode);
    }
}

// Only for operator nodes: a value, variable or function has no operator and raises
// NotImplementedError.
std::string_view MathExpression::OperatorText() const
{
    switch (opCode)
    {
    case Code::Addition:
        return "+";
    case Code::Subtraction:
    case Code::Negation:
        return "-";
    case Code::Multiplication:
        return "*";
    case Code::Division:
        return "/";
    default:
        ThrowNoOperator(opCode);
    }
}

} // namespace Palomir
