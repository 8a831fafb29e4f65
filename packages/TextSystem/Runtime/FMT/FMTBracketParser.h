#pragma once

#include "Base/Collections/HashMap.h"
#include "TextSystem/Runtime/FMT/FMTParser.h"

#include <string>
#include <vector>

namespace Engine
{
class MeshText;
}

namespace Palomir
{

/// Receives the keys of the placeholders of a text, and writes what stands for each.
class IFMTBracketParserTokenReader : public virtual Object
{
public:
    virtual void OnTokenRead(std::string_view key, TextBuilder& builder) = 0;
};

/// The placeholder pass: replaces every '{key}' by what its token reader writes for the key, then runs the token pass
/// when a parser is set and the text holds at least two "|". A key the reader does not know leaves nothing; a text
/// whose only "{" is never closed comes back unchanged. The builder is reused from one text to the next, so a reader or
/// a property function that starts another parse on the same parser gets an InvalidOperationError.
class FMTBracketParser : public virtual Object
{
public:
    std::string Parse(std::string_view input);
    /// The same, into the text of a text component.
    void ParseAndWriteTo(std::string_view input, MeshText& textComponent);
    /// The scan alone: fills the builder and both counts.
    void ParseStringBuilder(std::string_view input);

    static bool HasLeftBracket(std::string_view input) { return input.find('{') != std::string_view::npos; }
    /// A "}" stands somewhere after a "{".
    static bool HasBrackets(std::string_view input);

    Ref<IFMTBracketParserTokenReader> tokenReader;
    /// For a reader that owns this parser, in place of `tokenReader`, so that the two form no cycle.
    void SetOwnerTokenReader(Weak<IFMTBracketParserTokenReader> reader) { m_OwnerTokenReader = std::move(reader); }
    Ref<FMTParser> fmtParser;
    Ref<FMTUserContext> fmtParserContext;

    const TextBuilder& stringBuilder() const { return m_StringBuilder; }
    /// The number of "|" in the last text scanned.
    int fmtParserTagCount() const { return m_FMTParserTagCount; }
    /// The number of "{" and of placeholders closed by "}" in the last text scanned.
    int fmtBracketTagCount() const { return m_FMTBracketTagCount; }
    /// True while a parse runs, from the scan to the returned result.
    bool isParsing() const { return m_IsParsing; }

private:
    /// Raises InvalidOperationError while a parse runs; otherwise marks one as running until the result is returned.
    class ParseScope
    {
    public:
        explicit ParseScope(bool& isParsing);
        ~ParseScope() { m_IsParsing = false; }
        ParseScope(const ParseScope&) = delete;
        ParseScope& operator=(const ParseScope&) = delete;

    private:
        bool& m_IsParsing;
    };

    void Scan(std::string_view input);
    std::string ParseScanned(std::string_view input);

    Weak<IFMTBracketParserTokenReader> m_OwnerTokenReader;
    bool m_IsParsing = false;
    TextBuilder m_StringBuilder;
    int m_FMTParserTagCount = 0;
    int m_FMTBracketTagCount = 0;
};

class FMTBracketReplacerProxy;

/// A token reader with a table of texts by key, for texts such as 'Hello {name}!'.
class FMTBracketReplacer : public IFMTBracketParserTokenReader
{
public:
    FMTBracketReplacer();

    std::string Parse(std::string_view fmt, std::string_view key, std::string_view value);
    std::string Parse(std::string_view fmt, std::string_view key1, std::string_view value1, std::string_view key2,
                      std::string_view value2);
    std::string Parse(std::string_view fmt, std::string_view key1, std::string_view value1, std::string_view key2,
                      std::string_view value2, std::string_view key3, std::string_view value3);

    /// Empties the table and keeps the text to format.
    FMTBracketReplacerProxy SetFormat(std::string_view fmt);
    void SetFormat_Internal(std::string_view fmt);

    /// A key set twice keeps the last value.
    void Set(std::string_view key, std::string_view value);
    void Set(std::string_view key1, std::string_view value1, std::string_view key2, std::string_view value2);
    void Set(std::string_view key1, std::string_view value1, std::string_view key2, std::string_view value2,
             std::string_view key3, std::string_view value3);

    std::string Parse() { return m_Parser->Parse(m_CurrentFormat); }
    void ParseAndWriteTo(MeshText& textComponent) { m_Parser->ParseAndWriteTo(m_CurrentFormat, textComponent); }

    void OnTokenRead(std::string_view key, TextBuilder& builder) override;
    void Clear();
    void Test() {}

    const Ref<FMTBracketParser>& parser() const { return m_Parser; }

private:
    struct Replacement
    {
        std::string key;
        std::string text;
    };

    /// The entry of `key` among the set ones, or none.
    Replacement* FindReplacement(std::string_view key);

    /// Up to this many entries a look-up walks them; beyond, `m_ReplaceIndex` finds them, so that a large table is
    /// not searched once for every key set and every placeholder read.
    static constexpr std::size_t k_WalkedReplacements = 16;

    Ref<FMTBracketParser> m_Parser = New<FMTBracketParser>();
    std::string m_CurrentFormat;
    /// The table, in the order its keys were first set: a text holds a handful of placeholders, so a look-up walks
    /// them. Emptying keeps the entries' strings, so that the next format fills them again without allocating.
    std::vector<Replacement> m_ReplaceDictionary;
    std::size_t m_ReplaceCount = 0;                   ///< The entries in use, from the front.
    HashMap<std::string, std::size_t> m_ReplaceIndex; ///< Each key's entry, while more than the walked ones are set.
};

/// One replacer, for chained calls: `replacer->SetFormat("{a}{b}").Set("a", "1").Set("b", "2").ToString()`.
class FMTBracketReplacerProxy
{
public:
    explicit FMTBracketReplacerProxy(Ref<FMTBracketReplacer> replacer) : m_Replacer(std::move(replacer)) {}

    FMTBracketReplacerProxy& Set(std::string_view key, std::string_view value);
    FMTBracketReplacerProxy& Set(std::string_view key1, std::string_view value1, std::string_view key2,
                                 std::string_view value2);
    FMTBracketReplacerProxy& Set(std::string_view key1, std::string_view value1, std::string_view key2,
                                 std::string_view value2, std::string_view key3, std::string_view value3);
    std::string ToString() const { return m_Replacer->Parse(); }
    void WriteTo(MeshText& textComponent) const { m_Replacer->ParseAndWriteTo(textComponent); }

private:
    Ref<FMTBracketReplacer> m_Replacer;
};

} // namespace Palomir
