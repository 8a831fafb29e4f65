/*
 * Dispatches tokens to named style groups and keeps the state of one parse in a context.
 * BeginParse stores the source and the user context, Parse runs per token and records a match, and
 * EndParse writes a pending closing text and resets everything for the next parse. GlobalFMT adds
 * a replaceable shared instance, and LocalFMT adds fallbacks that write into its own context.
 */
#include "TextSystem/Runtime/FMT/FMT.h"

#include "Base/Objects/Lifetime.h"
#include "TextSystem/Runtime/FMT/FMTObjectPatternParser.h"
#include "TextSystem/Runtime/FMT/FMTUserContext.h"

namespace Palomir
{

FMTParserContext::FMTParserContext(Weak<FMT> currentFMT)
    : m_CurrentFMT(std::move(currentFMT)), m_SharedVariables(New<FMTSharedVariable>())
{
}

void FMTParserContext::PushPostfix(std::string_view postfix)
{
    if (m_PostfixCount == m_PostfixParserStack.size())
    {
        m_PostfixParserStack.emplace_back();
    }
    // The count never exceeds the vector's size, and a slot below the size is reused. After a push
    // and a pop, the next push assigns into the same string and keeps its memory.
    m_PostfixParserStack[m_PostfixCount++].assign(postfix);
}

void FMTParserContext::TryPopPostfix(FMTOutput& output)
{
    if (m_PostfixCount > 0)
    {
        output.Append(m_PostfixParserStack[--m_PostfixCount]);
    }
}

void FMTParserContext::Clear()
{
    // Resetting the count is enough to empty the stack; the strings stay as spare slots. The link
    // to the formatter is kept as well, since it outlasts a parse.
    m_PostfixCount = 0;
    m_SharedVariables->Clear();
    m_PartialParseResult.clear();
    m_SourceString.clear();
    m_CurrentStyle = nullptr;
    m_UserContext = nullptr;
    m_IsMatched = false;
}

// The formatter owns its context, so the context refers back weakly; two strong references would
// keep both alive for ever.
FMT::FMT() : m_ParserContext(New<FMTParserContext>(Weak<FMT>(this)))
{
}

void FMT::Parse(FMTOutput& output, FMTParsedTags& tags)
{
    if (ParseInternal(tags.styleName, *m_ParserContext, output, tags))
    {
        m_IsMatched = true;
    }
    if (AskGlobalReplacer(output, tags))
    {
        m_IsMatched = true;
    }
}

bool FMT::AskGlobalReplacer(FMTOutput& output, const FMTParsedTags& tags)
{
    // Holds its own reference, so a replacer that swaps the global one during the call stays alive
    // until it returns.
    const Ref<IFMTStringReplacing> replacer = globalStringReplacing();
    return replacer && replacer->Replace(tags.argName, output);
}

void FMT::RegisterReplaceFunc(const std::string& key, Ref<FMTObjectPatternParser> parser)
{
    m_FMTParseObject.Set(key, std::move(parser));
}

const Ref<FMTObjectPatternParser>& FMT::GetParser(std::string_view key) const
{
    return m_FMTParseObject.At(key);
}

void FMT::BeginParse(std::string_view input, const Ref<FMTUserContext>& userContext)
{
    m_ParserContext->setUserContext(userContext);
    m_ParserContext->SetSourceString(input);
}

void FMT::EndParse(FMTOutput& output)
{
    // Without a match nothing is written. With two closing texts pending, the newest is written
    // and the reset drops the other.
    if (m_IsMatched && m_ParserContext->HasPostPostfix())
    {
        m_ParserContext->TryPopPostfix(output);
    }
    EndParse();
}

void FMT::EndParse()
{
    m_IsMatched = false;
    m_ParserContext->Clear();
}

bool FMT::ParseInternal(std::string_view styleName, FMTParserContext& context, FMTOutput& output, FMTParsedTags& tags)
{
    // When both the given and the default name are empty, the lookup uses the empty name like any
    // other.
    const std::string_view groupName = styleName.empty() ? std::string_view(m_DefaultSytleName) : styleName;
    const Ref<FMTObjectPatternParser>* found = m_FMTParseObject.Find(groupName);
    if (found == nullptr)
    {
        return false;
    }
    // The group's functions may register groups, which moves the map's entries: hold the group over the call.
    const Ref<FMTObjectPatternParser> group = *found;
    return group->Parse(groupName, context, output, tags);
}

bool FMT::ParseInternal(FMTParserContext& context, FMTOutput& output, FMTParsedTags& tags)
{
    return ParseInternal(tags.styleName, context, output, tags);
}

Ref<IFMTStringReplacing>& FMT::globalStringReplacing()
{
    return Immortal<Ref<IFMTStringReplacing>, FMT>();
}

Ref<GlobalFMT>& GlobalFMT::s_Instance()
{
    return Immortal<Ref<GlobalFMT>, GlobalFMT>();
}

const Ref<GlobalFMT>& GlobalFMT::Instance()
{
    // Also true after SetInstance was given null, so the next call makes a new formatter.
    if (!s_Instance())
    {
        s_Instance() = New<GlobalFMT>();
    }
    return s_Instance();
}

void GlobalFMT::SetInstance(Ref<GlobalFMT> instance)
{
    s_Instance() = std::move(instance);
}

// Stops at the first answer: own groups, then the fallbacks, then the global replacer. Unlike the
// base class, it does not ask the replacer once a group has matched.
void LocalFMT::Parse(FMTOutput& output, FMTParsedTags& tags)
{
    if (ParseInternal(tags.styleName, *m_ParserContext, output, tags))
    {
        m_IsMatched = true;
        return;
    }
    for (std::size_t index = 0; index < m_Fallbacks.size(); ++index)
    {
        // A property function may change the fallbacks during the call. The index is compared with
        // the current size each round, and the copied reference keeps this fallback alive.
        const Ref<FMT> fallback = m_Fallbacks[index];
        // Passes this formatter's context, so closing texts pushed by the fallback's styles are
        // written by this formatter's EndParse. An empty style name means the fallback's own
        // default group here.
        if (fallback && fallback->ParseInternal(tags.styleName, *m_ParserContext, output, tags))
        {
            m_IsMatched = true;
            return;
        }
    }
    if (AskGlobalReplacer(output, tags))
    {
        m_IsMatched = true;
    }
}

} // namespace Palomir
