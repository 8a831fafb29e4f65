#include "TextSystem/Runtime/FMT/FMTMarkdownHeader.h"

#include "Base/Errors.h"

#include <algorithm>

namespace Palomir
{
namespace
{

/// Writes `length` bytes of the input from `start`, when there are any.
void AppendPart(FMTParser& parser, std::string_view input, int start, int length)
{
    if (length <= 0)
    {
        return;
    }
    if (start < 0)
    {
        throw RangeError("The part lies outside the text");
    }
    parser.AppendContent(input, static_cast<std::size_t>(start), static_cast<std::size_t>(length));
}

} // namespace

void FMTMarkdownHeader::Reset()
{
    m_HashCount = 0;
    m_HashCountNewLine = true;
    m_HeaderOpen = false;
    m_FirstTokenIndex = 0;
}

bool FMTMarkdownHeader::OnHeaderToken(int& startIndex, int i, FMTParser& parser)
{
    if (!m_HashCountNewLine)
    {
        return false;
    }
    if (m_HashCount == 0)
    {
        m_FirstTokenIndex = i;
    }
    ++m_HashCount;
    return true;
}

bool FMTMarkdownHeader::OnHeaderSpace(std::string_view input, int& startIndex, int i, FMTParser& parser)
{
    if (!m_HashCountNewLine || m_HashCount <= 0)
    {
        return false;
    }
    AppendPart(parser, input, startIndex, i - m_HashCount - startIndex);
    m_HashCount = std::min(m_HashCount, m_MaxHashCount);
    const std::size_t level = static_cast<std::size_t>(m_HashCount - 1);
    parser.Append(m_HeadXMLTags[2 * level]);
    m_OpenXMLStack.push_back(m_HeadXMLTags[2 * level + 1]);
    m_HeaderOpen = true;
    startIndex = i + 1;
    return true;
}

bool FMTMarkdownHeader::OnHeaderNewLine(std::string_view input, int startIndex, int i, FMTParser& parser)
{
    m_HashCount = 0;
    m_HashCountNewLine = true;
    if (!m_HeaderOpen)
    {
        return false;
    }
    m_HeaderOpen = false;
    AppendPart(parser, input, startIndex, i - startIndex);
    if (!m_OpenXMLStack.empty())
    {
        parser.AppendLine(m_OpenXMLStack.back());
        m_OpenXMLStack.pop_back();
    }
    return true;
}

void FMTMarkdownHeader::EndOfHeader()
{
    m_HashCountNewLine = false;
    m_HashCount = 0;
}

void FMTMarkdownHeader::EndOfString(FMTParser& parser)
{
    if (!m_OpenXMLStack.empty())
    {
        parser.AppendLine(m_OpenXMLStack.back());
        m_OpenXMLStack.pop_back();
    }
}

void FMTMarkdownHeader::SetHeadXMLTags(int levelIndex, std::string open, std::string close)
{
    if (levelIndex < 0 || levelIndex >= k_MaxLevel)
    {
        throw RangeError("A header level lies between 1 and 6");
    }
    m_HeadXMLTags[static_cast<std::size_t>(2 * levelIndex)] = std::move(open);
    m_HeadXMLTags[static_cast<std::size_t>(2 * levelIndex + 1)] = std::move(close);
}

void FMTMarkdownHeader::setMaxHashCount(int count)
{
    if (count < 1 || count > k_MaxLevel)
    {
        throw RangeError("A header level lies between 1 and 6");
    }
    m_MaxHashCount = count;
}

void FMTParseEmbraceToken::Reset()
{
    m_OpenTokenIndex = 0;
    m_OpenTokenCount = 0;
    m_CloseTokenCount = 0;
    parsingState = ParsingState::Open;
}

void FMTParseEmbraceToken::OnToken(int i)
{
    if (parsingState == ParsingState::Word)
    {
        parsingState = ParsingState::Close;
    }
    Parse(i);
}

void FMTParseEmbraceToken::OnWord(int i)
{
    if (parsingState == ParsingState::Open)
    {
        // A word without enough opening delimiters before it is plain text.
        if (m_OpenTokenCount < minTokenOpenCount)
        {
            return;
        }
        m_OpenTokenIndex = i - 1;
    }
    parsingState = ParsingState::Word;
    Parse(i);
}

void FMTParseEmbraceToken::Parse(int i)
{
    switch (parsingState)
    {
    case ParsingState::Open:
        ++m_OpenTokenCount;
        if (m_OpenTokenCount == maxTokenOpenCount)
        {
            m_OpenTokenIndex = i;
            parsingState = ParsingState::Word;
        }
        break;
    case ParsingState::Word:
        m_CloseTokenCount = 0;
        break;
    case ParsingState::Close:
        ++m_CloseTokenCount;
        if (m_CloseTokenCount == m_OpenTokenCount)
        {
            parsingState = ParsingState::Finish;
        }
        break;
    case ParsingState::Finish:
        break;
    }
}

void FMTParseEmbraceToken::OnFinish(std::string_view input, int& startIndex, int i, FMTParser& parser)
{
    if (parsingState != ParsingState::Finish)
    {
        return;
    }
    int beforeLength = 0;
    int wordLength = 0;
    const std::string* prefix = nullptr;
    const std::string* postfix = nullptr;
    if (m_OpenTokenCount == 2)
    {
        beforeLength = m_OpenTokenIndex - startIndex - 1;
        wordLength = i - m_OpenTokenIndex - 2;
        prefix = &prefix_2;
        postfix = &postfix_2;
    }
    else if (m_OpenTokenCount == 1)
    {
        beforeLength = m_OpenTokenIndex - startIndex;
        wordLength = i - m_OpenTokenIndex - 1;
        prefix = &prefix_1;
        postfix = &postfix_1;
    }
    else
    {
        Reset();
        return;
    }
    if (startIndex != m_OpenTokenIndex)
    {
        AppendPart(parser, input, startIndex, beforeLength);
    }
    if (wordLength > 0)
    {
        parser.Append(*prefix);
        AppendPart(parser, input, m_OpenTokenIndex + 1, wordLength);
        parser.Append(*postfix);
    }
    startIndex = i + 1;
    Reset();
}

} // namespace Palomir
