/*
 * Splits, compares and searches text, mostly by handing on to shared text helpers. The splitter
 * that respects quotes does its own walk and tracks where the current piece starts and whether a
 * quote has closed in it. Both splitters finish their pieces before they touch the output, so the
 * text may be a view into its old strings.
 */
#include "Core/Runtime/Extensions/StringExtends.h"

#include "Base/Text/Unicode.h"

namespace Palomir
{

namespace
{

std::string_view WithoutLastCharacter(std::string_view text)
{
    // Steps by code points, since the last character may take several bytes. An empty text stays
    // empty.
    size_t lastStart = 0;
    for (size_t position = 0; position < text.size(); NextCodePoint(text, position))
    {
        lastStart = position;
    }
    return text.substr(0, lastStart);
}

} // namespace

void StringExtends::QSplit(std::string_view selfString, char token, std::vector<std::string>& output)
{
    output = Split(selfString, token);
}

void StringExtends::QSplitExcludeQuotation(std::string_view selfString, char token, std::vector<std::string>& output)
{
    std::vector<std::string> pieces;
    size_t start = 0;
    bool isInQuotes = false;
    bool hasClosedQuote = false;
    const auto pieceUpTo = [&](size_t end) {
        const std::string_view piece = selfString.substr(start, end - start);
        return hasClosedQuote ? WithoutLastCharacter(piece) : piece;
    };

    for (size_t index = 0; index < selfString.size(); ++index)
    {
        if (selfString[index] == '"')
        {
            // An opening quote moves the start past itself; a closing one is cut off when the
            // piece ends. So a,"b,c" split at commas gives a and b,c.
            start = isInQuotes ? start : index + 1;
            hasClosedQuote |= isInQuotes;
            isInQuotes = !isInQuotes;
        }
        else if (selfString[index] == token && !isInQuotes)
        {
            pieces.emplace_back(pieceUpTo(index));
            start = index + 1;
            hasClosedQuote = false;
        }
    }
    // Without an earlier piece no token has split the text, so it goes in whole, quotes included.
    pieces.emplace_back(pieces.empty() ? selfString : pieceUpTo(selfString.size()));
    output = std::move(pieces);
}

bool StringExtends::QEquals(std::string_view a, std::string_view b)
{
    return EqualsIgnoreCase(a, b);
}

std::string StringExtends::QToLower(std::string_view a)
{
    return ToLower(a);
}

bool StringExtends::CheckContainsListValue(std::string_view self, std::span<const std::string> checkList)
{
    return std::ranges::any_of(checkList, [self](std::string_view part) { return Contains(self, part); });
}

} // namespace Palomir
