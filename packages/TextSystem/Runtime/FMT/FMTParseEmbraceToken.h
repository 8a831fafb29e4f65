#pragma once

#include "TextSystem/Runtime/FMT/FMTParser.h"

#include <string>

namespace Palomir
{

/// Turns delimited words ('*word*', '**word**') into the texts around them on a parser's output. A scanner of the game
/// code feeds it: `OnToken` at each delimiter, `OnWord` at each word character, and `OnFinish` after a delimiter.
class FMTParseEmbraceToken
{
public:
    enum class ParsingState
    {
        Open = 0,
        Word = 1,
        Close = 2,
        Finish = 3,
    };

    void Reset();
    /// The number of opening delimiters while in a word, else 0.
    int TokenOffset() const { return parsingState == ParsingState::Word ? m_OpenTokenCount : 0; }
    void OnToken(int i);
    void OnWord(int i);
    void Parse(int i);
    /// After the closing delimiter at `i`: writes the text before the word, then the word between its texts.
    void OnFinish(std::string_view input, int& startIndex, int i, FMTParser& parser);

    ParsingState parsingState = ParsingState::Open;
    int minTokenOpenCount = 1;
    int maxTokenOpenCount = 1;
    std::string prefix_1;
    std::string postfix_1;
    std::string prefix_2;
    std::string postfix_2;

    int openTokenIndex() const { return m_OpenTokenIndex; }
    int openTokenCount() const { return m_OpenTokenCount; }
    int closeTokenCount() const { return m_CloseTokenCount; }

private:
    int m_OpenTokenIndex = 0;
    int m_OpenTokenCount = 0;
    int m_CloseTokenCount = 0;
};

} // namespace Palomir
