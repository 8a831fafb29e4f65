/*
 * Reads arithmetic text token by token onto two stacks, one of operands and one of operators, from
 * which the base class builds the tree. The main work here is telling a negating `-` from a
 * subtracting one, by the token before it.
 */
#include "Core/Runtime/Expressions/MathExpressionEvaluator.h"

#include "Base/Text/Unicode.h"

namespace Palomir
{

Ref<MathExpression> MathExpressionEvaluator::Parse(std::string_view text)
{
    char32_t previous = 0;
    return ParseTokens(text, [&](Text characters, int& index) { ReadToken(characters, index, previous); });
}

void MathExpressionEvaluator::ReadToken(Text text, int& index, char32_t& previous)
{
    const char32_t ch = ReadChar(text, index);
    const bool mayNegate = previous == '*' || previous == '+' || previous == '/' || expressionStack.empty();
    // Cleared for every token, so only a binary operator leaves its mark for the next one. In
    // `2*--3` the first `-` follows `*` and negates, but the second sees 0 and is taken as a
    // subtraction.
    previous = 0;
    if (ch == '(')
    {
        OpenParenthesis(text, index);
    }
    else if (ch == ')')
    {
        CloseParenthesis();
    }
    else if (IsDigit(ch))
    {
        expressionStack.push_back(ReadOperand(text, index));
    }
    else if (ExpressionUtils::IsVariableOrFunction(ch))
    {
        // Tested before the binary operators below, since `-` is also one of them.
        PushName(ReadName(text, index));
    }
    else if (ch == '-' && mayNegate)
    {
        operatorStack.push_back(&MathExpressionOperation::UnaryMinus);
    }
    else if (MathExpressionOperation::IsDefined(ch))
    {
        PushBinary(ReadOperation(ch));
        previous = ch;
    }
    else
    {
        ThrowInvalidCharacter(ch);
    }
}

// `index` is still at the `(`, so the pattern includes it, and the increment consumes the `-` as
// well. ReadToken could not recognise this sign itself: in `2*(-3)` the operand stack is not empty
// and `previous` is 0 after the parenthesis.
void MathExpressionEvaluator::OpenParenthesis(Text text, int& index)
{
    operatorStack.push_back(&ExpressionParentheses::Left);
    if (text.substr(static_cast<size_t>(index)).starts_with(U"(-"))
    {
        operatorStack.push_back(&MathExpressionOperation::UnaryMinus);
        ++index;
    }
}

Ref<MathExpression> MathExpressionEvaluator::ReadOperand(Text text, int& index)
{
    // Only the first character of each separator counts as part of a number.
    const std::u32string separators =
        ToUtf32(Culture.decimalSeparator).substr(0, 1) + ToUtf32(Culture.groupSeparator).substr(0, 1);
    return MathExpression::Constant(Decimal::Parse(ReadDigits(text, index, separators), Culture));
}

const MathExpressionOperation& MathExpressionEvaluator::ReadOperation(char32_t ch)
{
    return MathExpressionOperation::FromCharacter(ch);
}

} // namespace Palomir
