/*
 * Reads the tokens of the logic language for `ParseTokens`, which calls `ReadToken` at each
 * character that starts one. Operands go to `expressionStack`, operators and "(" to
 * `operatorStack`, and the base class joins them into nodes as precedence allows. Each reader must
 * leave the index on its token's last character.
 */
#include "Core/Runtime/Expressions/LogicExpressionEvaluator.h"

#include "Base/Text/Parse.h"
#include "Base/Text/Unicode.h"

namespace Palomir
{
namespace
{

using Operator = LogicExpressionOperation;

bool IsComparison(char32_t ch)
{
    return ch == '<' || ch == '=' || ch == '>';
}

const Operator* FindKeyword(std::string_view name)
{
    for (const Operator* keyword : {&Operator::And, &Operator::Or, &Operator::Unary})
    {
        // The match is exact and on the complete name, so "android" and "And" are ordinary names.
        if (keyword->Name == name)
        {
            return keyword;
        }
    }
    return nullptr;
}

} // namespace

Ref<LogicExpression> LogicExpressionEvaluator::Parse(std::string_view text)
{
    return ParseTokens(text, [this](Text characters, int& index) { ReadToken(characters, index); });
}

void LogicExpressionEvaluator::ReadToken(Text text, int& index)
{
    const char32_t ch = ReadChar(text, index);
    if (ch == '(')
    {
        operatorStack.push_back(&ExpressionParentheses::Left);
    }
    else if (ch == ')')
    {
        CloseParenthesis();
    }
    else if (IsComparison(ch))
    {
        ReadCompareOp(text, ch, index);
    }
    else if (IsDigit(ch))
    {
        // The "-" was passed over as a token of its own, so the digit looks one character back:
        // "a<-5" compares with -5.
        const bool isUnaryMinus = index > 0 && ReadChar(text, index - 1) == '-';
        expressionStack.push_back(ReadOperand(text, isUnaryMinus, index));
    }
    else if (ExpressionUtils::IsVariable(ch))
    {
        ReadParameter(text, index);
    }
    else if (ch != '-')
    {
        ThrowInvalidCharacter(ch);
    }
}

void LogicExpressionEvaluator::ReadCompareOp(Text text, char32_t c0, int& index)
{
    // A comparison at the very end of the text raises RangeError here, as no character follows.
    const char32_t c1 = ReadChar(text, index + 1);
    const bool orEqual = c1 == '=';
    index += IsComparison(c1) ? 1 : 0;
    if (c0 == '<')
    {
        PushBinary(orEqual ? Operator::LEqual : Operator::Less);
    }
    else if (c0 == '>')
    {
        PushBinary(orEqual ? Operator::GEqual : Operator::Greater);
    }
    else if (orEqual)
    {
        PushBinary(Operator::Equal);
    }
    else
    {
        // Counted in UTF-16 units, where a character beyond U+FFFF counts as two. For "a=5" the
        // position is 1.
        const size_t position = Utf16Length(ToUtf8(text.substr(0, static_cast<size_t>(index))));
        throw NotImplementedError(Format("expected \"=\" at {0}", position));
    }
}

Ref<LogicExpression> LogicExpressionEvaluator::ReadOperand(Text text, bool isUnaryMinus, int& index)
{
    // The digits must fit an int before the sign is applied, so -2147483647 is the lowest literal.
    const int magnitude = Engine::Parse<int>(ReadDigits(text, index));
    return LogicExpression::Constant(isUnaryMinus ? -magnitude : magnitude);
}

void LogicExpressionEvaluator::ReadParameter(Text text, int& index)
{
    const int start = index;
    const Name name = ReadName(text, index);
    const Operator* keyword = FindKeyword(name.name);
    if (keyword == nullptr)
    {
        PushName(name);
        return;
    }

    // A keyword is never a call: the parentheses of "not(a)" are a group.
    index = start + static_cast<int>(keyword->Name.size()) - 1;
    if (keyword->NumberOfOperands == 1)
    {
        // Pushed without applying what waits, since its operand is still to come: in "not not a"
        // the first "not" would otherwise find none.
        operatorStack.push_back(keyword);
    }
    else
    {
        PushBinary(*keyword);
    }
}

} // namespace Palomir
