/*
 * Turns the argument text of a call into pieces and the pieces into numbers.
 * `SplitExcludeQuotation` cuts the text, and the `ParseFunctionArgs` overloads pass the pieces to
 * `ParseArgument`, where the type of the result pointer picks the conversion. The character tests
 * serve the scanners.
 */
#include "Core/Runtime/Expressions/ExpressionUtils.h"

#include "Base/Collections/Lists.h"
#include "Base/Objects/Object.h"
#include "Base/Text/Parse.h"
#include "Base/Text/Strings.h"
#include "Base/Text/Unicode.h"

namespace Palomir
{
namespace
{

/// The text without its last character.
std::string_view DropLast(std::string_view text)
{
    // Walks by code point so that a last character of several bytes is removed whole. An empty
    // text stays empty.
    size_t last = 0;
    for (size_t next = 0; next < text.size(); NextCodePoint(text, next))
    {
        last = next;
    }
    return text.substr(0, last);
}

template <class T>
std::optional<T> TryParseArgument(std::string_view text)
{
    if (std::is_floating_point_v<T> && Contains(text, ","))
    {
        // Commas count as group separators only after the first digit and before any "." or
        // exponent: "1,234.5" becomes 1234.5, while ",5" and "1.5,0" are refused. Without a "." or
        // exponent the search gives `npos`, which lies behind every comma.
        const bool isGrouped =
            text.find_first_of("0123456789") < text.find(',') && text.rfind(',') < text.find_first_of(".eE");
        return isGrouped ? TryParse<T>(Replace(text, ",", "")) : std::nullopt;
    }
    return TryParse<T>(text);
}

template <class T>
void ParseArgument(ExpressionArgs args, int index, T* value)
{
    const std::optional<T> parsed = TryParseArgument<T>(At(args, index));
    if (!parsed)
    {
        throw CastError(Format("{0} of index = {1}", Join(",", args), index));
    }
    *value = *parsed;
}

template <class T>
void ParseFirstTwo(ExpressionArgs args, T* first, T* second)
{
    // The first result is already written when the second argument fails, so a caller that catches
    // the error may see one of them changed.
    ParseArgument(args, 0, first);
    ParseArgument(args, 1, second);
}

} // namespace

bool ExpressionUtils::IsVariable(char32_t ch)
{
    // A "." is not in this class; `ReadParameter` accepts it inside a name by a test of its own.
    return ch == '_' || IsLetterOrDigit(ch);
}

bool ExpressionUtils::IsVariableOrFunction(char32_t ch)
{
    return ch == '(' || ch == ')' || ch == ',' || IsVariable(ch);
}

void ExpressionUtils::SplitExcludeQuotation(std::string_view text, char separator, std::vector<std::string>& output)
{
    size_t start = 0;
    bool inQuote = false;
    bool trimEnd = false;
    bool split = false;
    const auto pieceUpTo = [&](size_t end) {
        const std::string_view piece = text.substr(start, end - start);
        return trimEnd ? DropLast(piece) : piece;
    };

    for (size_t at = 0; at < text.size(); ++at)
    {
        if (text[at] == '"')
        {
            // An opening quote moves the start behind itself, and a closing one marks the piece
            // for `DropLast`. In `a,"b,c"` the second piece starts at 3, runs to the end as `b,c"`
            // and is stored as `b,c`.
            start = inQuote ? start : at + 1;
            trimEnd = trimEnd || inQuote;
            inQuote = !inQuote;
        }
        else if (text[at] == separator && !inQuote)
        {
            output.emplace_back(pieceUpTo(at));
            start = at + 1;
            trimEnd = false;
            split = true;
        }
    }
    // Runs for an empty text too, which gives one empty piece. A trailing separator likewise
    // leaves an empty last piece.
    output.emplace_back(split ? pieceUpTo(text.size()) : text);
}

void ExpressionUtils::ParseFunctionArgs(ExpressionArgs args, int index, int* value)
{
    ParseArgument(args, index, value);
}

void ExpressionUtils::ParseFunctionArgs(ExpressionArgs args, int index, float* value)
{
    ParseArgument(args, index, value);
}

void ExpressionUtils::ParseFunctionArgs(ExpressionArgs args, int index, double* value)
{
    ParseArgument(args, index, value);
}

void ExpressionUtils::ParseFunctionArgs(ExpressionArgs args, int* first)
{
    ParseArgument(args, 0, first);
}

void ExpressionUtils::ParseFunctionArgs(ExpressionArgs args, int* first, int* second)
{
    ParseFirstTwo(args, first, second);
}

void ExpressionUtils::ParseFunctionArgs(ExpressionArgs args, float* first, float* second)
{
    ParseFirstTwo(args, first, second);
}

void ExpressionUtils::ParseFunctionArgs(ExpressionArgs args, double* first, double* second)
{
    ParseFirstTwo(args, first, second);
}

std::string_view ExpressionUtils::GetTabs(int depth)
{
    static constexpr std::string_view s_TabDepth = "\t\t\t\t\t\t\t\t\t";
    // The depth is a length and not a position, hence the + 1: 9 is allowed and returns the whole
    // constant.
    return s_TabDepth.substr(0, CheckIndex(depth, s_TabDepth.size() + 1));
}

} // namespace Palomir
