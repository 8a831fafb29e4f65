#pragma once

#include "Base/Collections/HashMap.h"
#include "TextSystem/Runtime/FMT/FMTOutput.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Palomir
{

class FMT;
class FMTObjectPatternParser;
class FMTParser;
class FMTSharedVariable;
class FMTUserContext;

/// The token a parser is on: the group of the whole parse and the token's name and argument. A parser keeps its tags
/// from one token to the next, and each token sets both the name and the argument.
struct FMTParsedTags
{
    std::string styleName; ///< The group for the whole parse; empty for the formatter's default group.
    std::string argName;
    Weak<FMTParser> parser;

    /// The text between the parentheses, or none for a token without them.
    std::optional<std::string_view> argValue() const
    {
        return m_HasArgValue ? std::optional<std::string_view>(m_ArgValue) : std::nullopt;
    }
    void setArgValue(std::optional<std::string_view> value)
    {
        m_HasArgValue = value.has_value();
        m_ArgValue.assign(value.value_or(std::string_view()));
    }

private:
    std::string m_ArgValue; ///< Kept when none, so that its memory serves the next token.
    bool m_HasArgValue = false;
};

/// The parse state of one formatter, shared by every parser built on it. The formatter empties it at the end of every
/// parse.
class FMTParserContext : public virtual Object
{
public:
    explicit FMTParserContext(Weak<FMT> currentFMT);

    /// The closing texts of styles that stay open until the next such style or the end of the parse.
    void PushPostfix(std::string_view postfix);
    /// Pops the newest closing text, if any, into the output.
    void TryPopPostfix(FMTOutput& output);
    bool HasPostPostfix() const { return m_PostfixCount > 0; }
    void Clear();

    const std::string& sourceString() const { return m_SourceString; }
    void SetSourceString(std::string_view s) { m_SourceString.assign(s); }
    /// The formatter of the current parse.
    Ref<FMT> currentFMT() const { return m_CurrentFMT.Lock(); }
    void setCurrentFMT(Weak<FMT> fmt) { m_CurrentFMT = std::move(fmt); }
    const Ref<FMTUserContext>& userContext() const { return m_UserContext; }
    void setUserContext(Ref<FMTUserContext> userContext) { m_UserContext = std::move(userContext); }
    const Ref<FMTSharedVariable>& sharedVariables() const { return m_SharedVariables; }

    // For the game code; the formatter only clears them.
    const std::string& partialParseResult() const { return m_PartialParseResult; }
    void setPartialParseResult(std::string_view result) { m_PartialParseResult.assign(result); }
    const Ref<FMTStyle>& currentStyle() const { return m_CurrentStyle; }
    void setCurrentStyle(Ref<FMTStyle> style) { m_CurrentStyle = std::move(style); }
    bool isMatched() const { return m_IsMatched; }
    void setIsMatched(bool isMatched) { m_IsMatched = isMatched; }

private:
    std::vector<std::string> m_PostfixParserStack; ///< The first `m_PostfixCount` are live; the rest keep memory.
    std::size_t m_PostfixCount = 0;
    std::string m_SourceString;
    Weak<FMT> m_CurrentFMT;
    Ref<FMTUserContext> m_UserContext;
    Ref<FMTSharedVariable> m_SharedVariables;
    std::string m_PartialParseResult;
    Ref<FMTStyle> m_CurrentStyle;
    bool m_IsMatched = false;
};

/// Answers tokens that no group answers, for every formatter at once.
class IFMTStringReplacing : public virtual Object
{
public:
    /// True when it wrote a replacement for the token name `input` into the output.
    virtual bool Replace(std::string_view input, FMTOutput& output) = 0;
};

/// The formatter: named style groups that answer the tokens of a token pass ('|name(args)|') by property name. A
/// parse names its group, or takes the formatter's default one. Main thread only, and not re-entrant: a property
/// function that starts another token pass on the same formatter gets an InvalidOperationError.
class FMT : public virtual Object
{
public:
    FMT();

    /// Dispatches one token: the group's property writes its output and sets the matched flag; then the global replacer
    /// is asked, also when a group matched.
    virtual void Parse(FMTOutput& output, FMTParsedTags& tags);

    /// Sets the group, replacing any of that name.
    void RegisterReplaceFunc(const std::string& key, Ref<FMTObjectPatternParser> parser);
    /// Raises KeyError for a name that is not registered.
    const Ref<FMTObjectPatternParser>& GetParser(std::string_view key) const;
    bool HasParser(std::string_view key) const { return m_FMTParseObject.Contains(key); }

    void BeginParse(std::string_view input, const Ref<FMTUserContext>& userContext);
    /// When the parse matched and a closing text is pending, writes one; then the reset of `EndParse()`.
    void EndParse(FMTOutput& output);
    /// Clears the matched flag and the context.
    void EndParse();

    /// The group lookup of one token: true when the group has the property.
    bool ParseInternal(std::string_view styleName, FMTParserContext& context, FMTOutput& output, FMTParsedTags& tags);
    bool ParseInternal(FMTParserContext& context, FMTOutput& output, FMTParsedTags& tags);

    bool isMatched() const { return m_IsMatched; }
    const std::string& defaultSytleName() const { return m_DefaultSytleName; }
    void setDefaultSytleName(std::string name) { m_DefaultSytleName = std::move(name); }
    const Ref<FMTParserContext>& parserContext() const { return m_ParserContext; }

    /// One replacer for all formatters; none by default.
    static Ref<IFMTStringReplacing>& globalStringReplacing();

protected:
    bool AskGlobalReplacer(FMTOutput& output, const FMTParsedTags& tags);

    HashMap<std::string, Ref<FMTObjectPatternParser>> m_FMTParseObject;
    Ref<FMTParserContext> m_ParserContext;
    bool m_IsMatched = false;
    std::string m_DefaultSytleName;

private:
    friend class FMTParser;
    /// Set while a token pass runs on this formatter, whose context it owns for that time.
    bool m_IsParsing = false;
};

/// The process-wide formatter: the global style groups of the text settings and the built-in groups.
class GlobalFMT : public FMT
{
public:
    /// Made on first use; the game code may replace it.
    static const Ref<GlobalFMT>& Instance();
    static void SetInstance(Ref<GlobalFMT> instance);

private:
    static Ref<GlobalFMT>& s_Instance();
};

/// A formatter of its own that asks its fallbacks, in order, for the tokens its own groups do not answer.
class LocalFMT : public FMT
{
public:
    void SetFallbacks(std::vector<Ref<FMT>> fallbacks) { m_Fallbacks = std::move(fallbacks); }
    void Parse(FMTOutput& output, FMTParsedTags& tags) override;

private:
    std::vector<Ref<FMT>> m_Fallbacks;
};

} // namespace Palomir
