#pragma once

#include "TextSystem/Runtime/FMT/FMT.h"

namespace Palomir
{

/// The token pass: expands every '|name(args)|' of a text through its formatter's groups, and copies the text around
/// the tokens. A token that nothing answers is dropped; a text in which no token matched comes back unchanged, bars
/// and all. Its tags and output are its own and reused; the parse state is the formatter's.
class FMTParser : public virtual Object
{
public:
    /// Raises NullReferenceError without a formatter.
    explicit FMTParser(Ref<FMT> fmt);

    /// The text with its tokens expanded, for the group `styleName` (empty: the formatter's default). Raises
    /// InvalidOperationError when a parse already runs on the formatter: a property function must not start another.
    std::string Parse(std::string_view input, std::string_view styleName, const Ref<FMTUserContext>& userContext);

    void ResetBeforeParse() { m_Output->Clear(); }
    void Append(std::string_view content) { m_Output->Append(content); }
    void AppendContent(std::string_view content) { m_Output->Append(content); }
    /// Raises RangeError when the part lies outside the text.
    void AppendContent(std::string_view value, std::size_t startIndex, std::size_t count)
    {
        m_Output->Append(value, startIndex, count);
    }
    void AppendLine(std::string_view content) { m_Output->AppendLine(content); }
    /// For the recognisers, which count in signed indices: nothing for a length of 0 or less, and RangeError for a
    /// part outside the text.
    void AppendPart(std::string_view value, int startIndex, int length);

    const Ref<FMT>& currentFMT() const { return m_CurrentFMT; }
    FMTParsedTags& parsedTags() { return m_ParsedTags; }
    const Ref<FMTOutput>& output() const { return m_Output; }
    const Ref<FMTParserContext>& parserContext() const { return m_ParserContext; }

private:
    /// The characters between a pair of bars.
    void OnFMTToken(std::string_view content);
    std::string Finish(std::string_view input, std::size_t literalStart);

    Ref<FMT> m_CurrentFMT;
    FMTParsedTags m_ParsedTags;
    Ref<FMTOutput> m_Output = New<FMTOutput>();
    Ref<FMTParserContext> m_ParserContext;
};

} // namespace Palomir
