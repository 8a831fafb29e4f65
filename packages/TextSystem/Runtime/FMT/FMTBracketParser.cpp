#include "TextSystem/Runtime/FMT/FMTBracketParser.h"

#include "Base/Errors.h"
#include "TextMesh/MeshText.h"

#include <bit>
#include <cstdint>
#include <cstring>

namespace Palomir
{

namespace
{

/// Whether a byte is one the placeholder pass acts on: "{", "|" or "}", which are 0x7B to 0x7D.
bool IsMarkByte(char character)
{
    return static_cast<unsigned char>(static_cast<unsigned char>(character) - '{') < 3;
}

/// The position of the first "{", "|" or "}" at or after `from`, or the input's size. Eight bytes are tested at a
/// time: most of a text is literal, and a byte-by-byte walk of it was most of the pass.
std::size_t FindMark(std::string_view input, std::size_t from)
{
    const char* const data = input.data();
    const std::size_t size = input.size();
    if constexpr (std::endian::native == std::endian::little)
    {
        constexpr std::uint64_t k_Ones = 0x0101010101010101ull;
        constexpr std::uint64_t k_Highs = 0x8080808080808080ull;
        for (; from + 8 <= size; from += 8)
        {
            std::uint64_t word = 0;
            std::memcpy(&word, data + from, 8);
            // A byte becomes zero where it is "{", or, with its lowest bit set, where it is "|" or "}". The lowest
            // flagged byte of a zero test is always a real zero, so the first mark is never missed or misplaced.
            const std::uint64_t open = word ^ (k_Ones * '{');
            const std::uint64_t barOrClose = (word | k_Ones) ^ (k_Ones * '}');
            const std::uint64_t found = (((open - k_Ones) & ~open) | ((barOrClose - k_Ones) & ~barOrClose)) & k_Highs;
            if (found != 0)
            {
                return from + static_cast<std::size_t>(std::countr_zero(found)) / 8;
            }
        }
    }
    while (from < size && !IsMarkByte(data[from]))
    {
        ++from;
    }
    return from;
}

/// Whether two keys are the same bytes, compared in place: keys are a few bytes long, and a call to the library's
/// comparison for each entry walked cost more than the comparison.
bool SameKey(std::string_view left, std::string_view right)
{
    if (left.size() != right.size())
    {
        return false;
    }
    const char* a = left.data();
    const char* b = right.data();
    std::size_t count = left.size();
    for (; count >= 8; count -= 8, a += 8, b += 8)
    {
        std::uint64_t x = 0;
        std::uint64_t y = 0;
        std::memcpy(&x, a, 8);
        std::memcpy(&y, b, 8);
        if (x != y)
        {
            return false;
        }
    }
    for (; count > 0; --count, ++a, ++b)
    {
        if (*a != *b)
        {
            return false;
        }
    }
    return true;
}

/// Sets `target` to `text`, which may lie inside it. A text no longer than the one it replaces is moved in place,
/// without the general assignment's set-up: an entry is mostly set again to a text of the same length.
void AssignText(std::string& target, std::string_view text)
{
    if (text.size() <= target.size())
    {
        if (!text.empty())
        {
            std::memmove(target.data(), text.data(), text.size());
        }
        target.resize(text.size());
        return;
    }
    target.assign(text);
}

} // namespace

bool FMTBracketParser::HasBrackets(std::string_view input)
{
    const std::size_t open = input.find('{');
    return open != std::string_view::npos && input.find('}', open + 1) != std::string_view::npos;
}

FMTBracketParser::ParseScope::ParseScope(bool& isParsing) : m_IsParsing(isParsing)
{
    if (m_IsParsing)
    {
        throw InvalidOperationError("A placeholder pass already runs on this parser");
    }
    m_IsParsing = true;
}

void FMTBracketParser::ParseStringBuilder(std::string_view input)
{
    const ParseScope scope(m_IsParsing);
    Scan(input);
}

void FMTBracketParser::Scan(std::string_view input)
{
    m_FMTParserTagCount = 0;
    m_FMTBracketTagCount = 0;
    m_StringBuilder.Clear();
    std::size_t prefixEnd = 0;
    bool isPrefixWritten = false;
    std::optional<std::size_t> keyPosition;
    std::size_t openPosition = 0; ///< The "{" that opened the pending placeholder.
    // Literal text is copied a run at a time: from `runStart` up to the next "{", once a "{" has been met. A "|" is
    // counted and copied like other text, and so is a "}" that closes no placeholder.
    std::size_t runStart = 0;
    const auto copyRun = [&](std::size_t end) {
        if (m_FMTBracketTagCount >= 1 && !keyPosition && end > runStart)
        {
            m_StringBuilder.Append(input.substr(runStart, end - runStart));
        }
    };
    // Only the marks matter to the walk: the literal text between them is copied by runs.
    for (std::size_t index = FindMark(input, 0); index < input.size(); index = FindMark(input, index + 1))
    {
        const char character = input[index];
        if (character == '|')
        {
            ++m_FMTParserTagCount;
        }
        else if (character == '}' && keyPosition)
        {
            // The text before the first "{" is written once, at the first placeholder, however many "{" came before.
            if (!isPrefixWritten)
            {
                m_StringBuilder.Append(input.substr(0, prefixEnd));
                isPrefixWritten = true;
            }
            const Ref<IFMTBracketParserTokenReader> reader = tokenReader ? tokenReader : m_OwnerTokenReader.Lock();
            if (reader)
            {
                reader->OnTokenRead(input.substr(*keyPosition, index - *keyPosition), m_StringBuilder);
            }
            ++m_FMTBracketTagCount;
            keyPosition.reset();
            runStart = index + 1;
        }
        else if (character == '{')
        {
            copyRun(index);
            if (m_FMTBracketTagCount == 0)
            {
                prefixEnd = index;
            }
            if (!keyPosition)
            {
                openPosition = index;
            }
            ++m_FMTBracketTagCount;
            keyPosition = index + 1;
        }
    }
    copyRun(input.size());
    // A "{" left open after a placeholder stays in the result as text; a text in which no placeholder closed stays
    // as it is, however many "{" it holds.
    if (keyPosition && isPrefixWritten)
    {
        m_StringBuilder.Append(input.substr(openPosition));
    }
    else if (!isPrefixWritten && m_FMTBracketTagCount > 0)
    {
        m_StringBuilder.Clear();
        m_StringBuilder.Append(input);
    }
}

std::string FMTBracketParser::Parse(std::string_view input)
{
    const ParseScope scope(m_IsParsing);
    Scan(input);
    return ParseScanned(input);
}

std::string FMTBracketParser::ParseScanned(std::string_view input)
{
    // The token pass may read the builder: nothing may scan into it again until the pass is done.
    const std::string_view working = m_FMTBracketTagCount > 1 ? m_StringBuilder.view() : input;
    if (m_FMTParserTagCount > 1 && fmtParser)
    {
        return fmtParser->Parse(working, "", fmtParserContext);
    }
    return std::string(working);
}

void FMTBracketParser::ParseAndWriteTo(std::string_view input, MeshText& textComponent)
{
    std::string text;
    {
        const ParseScope scope(m_IsParsing);
        Scan(input);
        text = m_FMTBracketTagCount > 1 && m_FMTParserTagCount < 2 ? m_StringBuilder.ToString() : ParseScanned(input);
    }
    // The component may tell others of its new text, and they may format again.
    textComponent.setText(std::move(text));
}

FMTBracketReplacer::FMTBracketReplacer()
{
    m_Parser->SetOwnerTokenReader(Weak<IFMTBracketParserTokenReader>(this));
}

std::string FMTBracketReplacer::Parse(std::string_view fmt, std::string_view key, std::string_view value)
{
    SetFormat_Internal(fmt);
    Set(key, value);
    return Parse();
}

std::string FMTBracketReplacer::Parse(std::string_view fmt, std::string_view key1, std::string_view value1,
                                      std::string_view key2, std::string_view value2)
{
    SetFormat_Internal(fmt);
    Set(key1, value1, key2, value2);
    return Parse();
}

std::string FMTBracketReplacer::Parse(std::string_view fmt, std::string_view key1, std::string_view value1,
                                      std::string_view key2, std::string_view value2, std::string_view key3,
                                      std::string_view value3)
{
    SetFormat_Internal(fmt);
    Set(key1, value1, key2, value2, key3, value3);
    return Parse();
}

FMTBracketReplacerProxy FMTBracketReplacer::SetFormat(std::string_view fmt)
{
    SetFormat_Internal(fmt);
    return FMTBracketReplacerProxy(Ref<FMTBracketReplacer>(this));
}

void FMTBracketReplacer::SetFormat_Internal(std::string_view fmt)
{
    // The running parse reads the current format in place.
    if (m_Parser->isParsing())
    {
        throw InvalidOperationError("The format cannot change while it is being parsed");
    }
    Clear();
    AssignText(m_CurrentFormat, fmt);
}

void FMTBracketReplacer::Clear()
{
    m_ReplaceCount = 0;
    if (!m_ReplaceIndex.empty())
    {
        m_ReplaceIndex.clear();
    }
}

FMTBracketReplacer::Replacement* FMTBracketReplacer::FindReplacement(std::string_view key)
{
    if (m_ReplaceCount > k_WalkedReplacements)
    {
        const std::size_t* index = m_ReplaceIndex.Find(key);
        return index ? &m_ReplaceDictionary[*index] : nullptr;
    }
    for (std::size_t i = 0; i < m_ReplaceCount; ++i)
    {
        if (SameKey(m_ReplaceDictionary[i].key, key))
        {
            return &m_ReplaceDictionary[i];
        }
    }
    return nullptr;
}

void FMTBracketReplacer::Set(std::string_view key, std::string_view value)
{
    if (Replacement* present = FindReplacement(key))
    {
        AssignText(present->text, value);
        return;
    }
    if (m_ReplaceCount == m_ReplaceDictionary.size())
    {
        m_ReplaceDictionary.emplace_back();
    }
    Replacement& added = m_ReplaceDictionary[m_ReplaceCount++];
    AssignText(added.key, key);
    AssignText(added.text, value);
    if (m_ReplaceCount == k_WalkedReplacements + 1)
    {
        for (std::size_t i = 0; i < m_ReplaceCount; ++i)
        {
            m_ReplaceIndex.TryAdd(m_ReplaceDictionary[i].key, i);
        }
    }
    else if (m_ReplaceCount > k_WalkedReplacements + 1)
    {
        m_ReplaceIndex.TryAdd(added.key, m_ReplaceCount - 1);
    }
}

void FMTBracketReplacer::Set(std::string_view key1, std::string_view value1, std::string_view key2,
                             std::string_view value2)
{
    Set(key1, value1);
    Set(key2, value2);
}

void FMTBracketReplacer::Set(std::string_view key1, std::string_view value1, std::string_view key2,
                             std::string_view value2, std::string_view key3, std::string_view value3)
{
    Set(key1, value1);
    Set(key2, value2);
    Set(key3, value3);
}

void FMTBracketReplacer::OnTokenRead(std::string_view key, TextBuilder& builder)
{
    if (const Replacement* replacement = FindReplacement(key))
    {
        builder.Append(replacement->text);
    }
}

FMTBracketReplacerProxy& FMTBracketReplacerProxy::Set(std::string_view key, std::string_view value)
{
    m_Replacer->Set(key, value);
    return *this;
}

FMTBracketReplacerProxy& FMTBracketReplacerProxy::Set(std::string_view key1, std::string_view value1,
                                                      std::string_view key2, std::string_view value2)
{
    m_Replacer->Set(key1, value1, key2, value2);
    return *this;
}

FMTBracketReplacerProxy& FMTBracketReplacerProxy::Set(std::string_view key1, std::string_view value1,
                                                      std::string_view key2, std::string_view value2,
                                                      std::string_view key3, std::string_view value3)
{
    m_Replacer->Set(key1, value1, key2, value2, key3, value3);
    return *this;
}

} // namespace Palomir
