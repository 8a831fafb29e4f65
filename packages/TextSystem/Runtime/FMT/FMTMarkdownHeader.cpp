/*
 * Counts a run of "#" at the start of a line and rewrites it as an opening tag, keeping the
 * matching closing tag on a stack until the line or the text ends. The count and the line-start
 * flag carry the state between calls: a line feed arms them and EndOfHeader disarms them.
 * OnHeaderSpace leaves both set, so EndOfHeader has to come before a later blank in the same line.
 */
#include "TextSystem/Runtime/FMT/FMTMarkdownHeader.h"

#include "Base/Errors.h"

#include <algorithm>

namespace Palomir
{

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
    // The length takes the full run, before the clamp below, so surplus "#" are dropped as well.
    // For '## Title' the blank is at 2: the length is 2 - 2 - 0 = 0, the tags are slots 2 and 3,
    // and the text resumes at 3.
    parser.AppendPart(input, startIndex, i - m_HashCount - startIndex);
    m_HashCount = std::min(m_HashCount, m_MaxHashCount);
    const std::size_t level = static_cast<std::size_t>(m_HashCount - 1);
    parser.Append(m_HeadXMLTags[2 * level]);
    m_OpenXMLStack.push_back(m_HeadXMLTags[2 * level + 1]);
    m_HeaderOpen = true;
    startIndex = i + 1;
    return true;
}

// `startIndex` is a copy here, so the caller has to move its own past the line feed.
bool FMTMarkdownHeader::OnHeaderNewLine(std::string_view input, int startIndex, int i, FMTParser& parser)
{
    m_HashCount = 0;
    m_HashCountNewLine = true;
    if (!m_HeaderOpen)
    {
        return false;
    }
    m_HeaderOpen = false;
    parser.AppendPart(input, startIndex, i - startIndex);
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

// Writes no remaining text, so the caller appends that first; otherwise it would land after the
// closing tag.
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
    const std::size_t level = static_cast<std::size_t>(levelIndex);
    m_HeadXMLTags[2 * level] = std::move(open);
    m_HeadXMLTags[2 * level + 1] = std::move(close);
}

void FMTMarkdownHeader::setMaxHashCount(int count)
{
    if (count < 1 || count > k_MaxLevel)
    {
        throw RangeError("A header level lies between 1 and 6");
    }
    m_MaxHashCount = count;
}

} // namespace Palomir
