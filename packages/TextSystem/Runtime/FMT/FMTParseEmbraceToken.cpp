/*
 * Recognises a word between equal runs of one delimiter with a small state machine, moving from
 * Open through Word and Close to Finish. OnToken and OnWord choose the state and Parse does the
 * counting; OnFinish writes the result and resets for the next word. OnFinish has to run after a
 * delimiter and before the next word character, because OnWord would turn Finish back into Word.
 */
#include "TextSystem/Runtime/FMT/FMTParseEmbraceToken.h"

namespace Palomir
{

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
        // Reached when fewer than the maximum number of delimiters came first; the last of them is
        // taken to sit directly before this character.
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
        // A word character between closing delimiters restarts their count: in '**a*b**' the
        // single '*' is part of the word.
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
        // The index marks the second opening delimiter, hence the extra 1 here and the 2 below.
        // For '**word**' it is 1 and `i` is 7: nothing comes before, and the word has 7 - 1 - 2 =
        // 4 characters.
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
        // There are texts for one or two delimiters; for other counts `startIndex` stays put, so
        // the passage remains pending as plain text.
        Reset();
        return;
    }
    if (startIndex != m_OpenTokenIndex)
    {
        parser.AppendPart(input, startIndex, beforeLength);
    }
    // An empty word writes nothing, and its delimiters vanish because `startIndex` still moves
    // past them.
    if (wordLength > 0)
    {
        parser.Append(*prefix);
        parser.AppendPart(input, m_OpenTokenIndex + 1, wordLength);
        parser.Append(*postfix);
    }
    startIndex = i + 1;
    Reset();
}

} // namespace Palomir
