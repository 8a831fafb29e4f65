/*
 * Scans expression text for the parsers and holds the state they share. `BeginParse` decodes the
 * text to code points, and the readers then collect one token at a time in `stringBuilder`, each
 * overwriting the one before. An index passed by reference ends on the token's last character,
 * because the loop in `ParseTokens` steps on from there.
 */
#include "Core/Runtime/Expressions/ExpressionEvaluatorCore.h"

#include "Base/Collections/Lists.h"
#include "Base/Objects/Lifetime.h"
#include "Base/Text/Strings.h"
#include "Base/Text/Unicode.h"
#include "Core/Runtime/Expressions/ExpressionUtils.h"

namespace Palomir
{

Action<const std::string&>& ExpressionEvaluatorCore::logCallback()
{
    return Immortal<Action<const std::string&>, ExpressionEvaluatorCore>();
}

void ExpressionEvaluatorCore::ParseBeginCheck()
{
    debugStringBuilder.clear();
}

void ExpressionEvaluatorCore::Debug_OnIndexChanged(char32_t ch)
{
    AppendCodePoint(debugStringBuilder, ch);
}

void ExpressionEvaluatorCore::ParseEndCheck(std::string_view text) const
{
    // The whole text is compared, so spaces must be reported too: "ab" reported for "a b" raises.
    if (debugStringBuilder != text)
    {
        throw Error(Format("expression parse miss match {0} != {1}", debugStringBuilder, text));
    }
}

void ExpressionEvaluatorCore::DebugLog(std::string_view message)
{
    AppendLine(evalDebugBuilder, message);
}

void ExpressionEvaluatorCore::FlushDebugLog()
{
    // The lines are taken out before the callback runs, so they are gone even when none is set,
    // and a line logged from inside it starts a new batch.
    logCallback().InvokeIfSet(std::exchange(evalDebugBuilder, {}));
}

char32_t ExpressionEvaluatorCore::ReadChar(Text text, int index)
{
    return At(text, index);
}

void ExpressionEvaluatorCore::ReadParameter(Text text, int& index, int& openFuncArg, int& closeFuncArg)
{
    stringBuilder = ToUtf8(ReadChar(text, index));
    openFuncArg = -1;
    closeFuncArg = -1;
    for (int position = index + 1; position < CountOf(text); ++position)
    {
        const char32_t ch = ReadChar(text, position);
        if (ch == '(')
        {
            openFuncArg = position;
            ++index;
        }
        else if (openFuncArg < 0)
        {
            if (ch != '.' && !ExpressionUtils::IsVariable(ch))
            {
                return;
            }
            AppendCodePoint(stringBuilder, ch);
            ++index;
        }
        else if (ch == ')')
        {
            closeFuncArg = position;
            index = position;
            return;
        }
    }
}

ExpressionEvaluatorCore::Name ExpressionEvaluatorCore::ReadName(Text text, int& index)
{
    int open = 0;
    int close = 0;
    ReadParameter(text, index, open, close);
    if (close < 0)
    {
        return {stringBuilder, std::nullopt};
    }
    // "f(1,2)" has open 1 and close 5, which gives "1,2". For "f()" the arguments are empty but
    // present, so `PushName` still builds a call and not a variable.
    return {stringBuilder, ToUtf8(Text(text.begin() + open + 1, text.begin() + close))};
}

const std::string& ExpressionEvaluatorCore::ReadDigits(Text text, int& index, Text separators)
{
    const auto belongs = [&](char32_t ch) { return IsDigit(ch) || Contains(separators, ch); };
    stringBuilder = ToUtf8(ReadChar(text, index));
    while (index + 1 < CountOf(text) && belongs(ReadChar(text, index + 1)))
    {
        AppendCodePoint(stringBuilder, ReadChar(text, ++index));
    }
    return stringBuilder;
}

std::u32string ExpressionEvaluatorCore::BeginParse(std::string_view text)
{
    if (IsBlank(text))
    {
        throw Error(" Input expression is EMPTY ");
    }
    // Noted before any token is read, since the parser's errors quote it. A blank text has already
    // raised and leaves the former one in place.
    setCurrentExpression(text);
    return ToUtf32(m_CurrentExpression);
}

void ExpressionEvaluatorCore::ThrowInvalidCharacter(char32_t ch)
{
    throw ArgumentError(Format("Encountered invalid character {0}", ToUtf8(ch)));
}

} // namespace Palomir
