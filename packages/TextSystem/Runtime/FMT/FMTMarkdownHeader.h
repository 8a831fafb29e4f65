#pragma once

#include "TextSystem/Runtime/FMT/FMTParser.h"

#include <array>
#include <string>
#include <vector>

namespace Palomir
{

/// Turns markdown header lines ('## Title') into header tags on a parser's output. A scanner of the game code feeds
/// it: `OnHeaderToken` at each "#", `OnHeaderSpace` at a blank, `OnHeaderNewLine` at a line feed, `EndOfHeader` once a
/// line is past its start, `EndOfString` at the end. `startIndex` is where the text not yet written begins.
class FMTMarkdownHeader
{
public:
    static constexpr int k_MaxLevel = 6;

    /// Starts a line afresh; a pending closing tag stays.
    void Reset();
    /// At a "#": counts it while the line is at its start.
    bool OnHeaderToken(int& startIndex, int i, FMTParser& parser);
    /// At a blank after a run of "#" at the line's start: writes the text before the run and opens the header.
    bool OnHeaderSpace(std::string_view input, int& startIndex, int i, FMTParser& parser);
    /// At a line feed: closes an open header after the text up to here; true when one was open.
    bool OnHeaderNewLine(std::string_view input, int startIndex, int i, FMTParser& parser);
    void EndOfHeader();
    /// Writes one pending closing tag and a line feed.
    void EndOfString(FMTParser& parser);
    /// `levelIndex` 0 is level 1. Raises RangeError outside 0 to 5.
    void SetHeadXMLTags(int levelIndex, std::string open, std::string close);

    int maxHashCount() const { return m_MaxHashCount; }
    /// Raises RangeError outside 1 to 6.
    void setMaxHashCount(int count);
    int firstTokenIndex() const { return m_FirstTokenIndex; }

private:
    std::array<std::string, 2 * k_MaxLevel> m_HeadXMLTags = {"<h1>", "</h1>", "<h2>", "</h2>", "<h3>", "</h3>",
                                                             "<h4>", "</h4>", "<h5>", "</h5>", "<h6>", "</h6>"};
    int m_MaxHashCount = k_MaxLevel;
    int m_HashCount = 0;
    bool m_HashCountNewLine = true;
    bool m_HeaderOpen = false;
    std::vector<std::string> m_OpenXMLStack;
    int m_FirstTokenIndex = 0;
};

} // namespace Palomir
