/*
 * Maps property names to a style and a function, and writes a token by looking its name up and
 * handing it the argument. A style, when present, takes control and receives the function as a
 * parameter; otherwise the function writes directly. The registration overloads differ in where
 * the style comes from and all end in the one that takes a style. Styles and default functions are
 * resolved at registration, so a later change of the group's style or of a style's parse type does
 * not reach properties already registered.
 */
#include "TextSystem/Runtime/FMT/FMTObjectPatternParser.h"

#include "Base/Objects/Lifetime.h"
#include "Base/Text/Parse.h"
#include "Core/Runtime/Extensions/StringExtends.h"
#include "Core/Runtime/Pools/TempList.h"
#include "TextSystem/Runtime/FMT/FMT.h"
#include "TextSystem/Runtime/FMT/FMTSytleGroupAsset.h"
#include "TextSystem/Runtime/FMT/PmrTextSettings.h"

namespace Palomir
{
namespace
{

// One list shared by the echo functions of all groups, so its content lasts just until the next
// echo call.
std::vector<std::string>& s_SplitResult()
{
    return Immortal<std::vector<std::string>, FMTObjectPatternParser>();
}

// Null when there are no text settings; a property made with it then relies on its bare function.
Ref<FMTStyle> DefaultStyle()
{
    const Ref<PmrTextSettings> settings = PmrTextSettings::Instance();
    return settings ? settings->GetDefaultStyle() : nullptr;
}

} // namespace

void FMTPropertyParser::Parse(std::string_view k_arg, std::optional<std::string_view> v_arg, FMTParserContext& context,
                              FMTOutput& output)
{
    if (style)
    {
        // The local reference keeps the style alive through the call, even if the code it runs
        // replaces this property's style.
        const Ref<FMTStyle> held = style;
        held->Parse(v_arg, parserFunc, context, output);
    }
    else if (parserFunc)
    {
        parserFunc(v_arg, context, output);
    }
}

void FMTPropertyParser::setStyleGroup(Ref<FMTSytleGroupAsset> group)
{
    m_HasStyleGroup = group != nullptr;
    m_StyleGroup = std::move(group);
}

// The prefix and postfix are written for an unknown name too, so a false result does not mean that
// the output is unchanged.
bool FMTObjectPatternParser::Parse(std::string_view keyFunc, FMTParserContext& context, FMTOutput& output,
                                   FMTParsedTags& tags)
{
    output.Append(prefixString);
    const Ref<FMTPropertyParser>* found = m_PropertyParserLookup.Find(tags.argName);
    if (found != nullptr)
    {
        // A copy of the reference, because the function that runs may register properties and so
        // change the lookup that `found` points into. After the call `found` is just compared with
        // null, not read through.
        const Ref<FMTPropertyParser> property = *found;
        property->Parse(keyFunc, tags.argValue(), context, output);
    }
    output.Append(postfixString);
    return found != nullptr;
}

bool FMTObjectPatternParser::Parse(std::string_view keyFunc, std::string_view args, FMTParserContext& context,
                                   FMTOutput& output)
{
    FMTParsedTags tags;
    const std::size_t equals = args.find('=');
    // Without "=" the position is npos and `substr` takes the whole text as the name. 'size=a=b'
    // gives the name 'size' and the value 'a=b'; 'size=' gives an empty value, which differs from
    // no value.
    tags.argName.assign(args.substr(0, equals));
    tags.setArgValue(equals != std::string_view::npos ? std::optional(args.substr(equals + 1)) : std::nullopt);
    return Parse(keyFunc, context, output, tags);
}

const Ref<FMTPropertyParser>& FMTObjectPatternParser::GetPropertyParser(std::string_view key) const
{
    return m_PropertyParserLookup.At(key);
}

const Ref<FMTPropertyParser>& FMTObjectPatternParser::GetOrCreatePropertyParser(const std::string& key)
{
    if (const Ref<FMTPropertyParser>* found = m_PropertyParserLookup.Find(key))
    {
        return *found;
    }
    const Ref<FMTPropertyParser> property = New<FMTPropertyParser>();
    property->style = DefaultStyle();
    m_PropertyParserLookup.TryAdd(key, property);
    // Looked up again because the result is a reference: it has to point at the entry in the
    // lookup, not at the local that ends here.
    return *m_PropertyParserLookup.Find(key);
}

void FMTObjectPatternParser::AddPropertyParser(const std::string& key, Ref<FMTPropertyParser> parser)
{
    m_PropertyParserLookup.Add(key, std::move(parser));
}

void FMTObjectPatternParser::RegisterReplaceFunc(const std::string& key, Ref<FMTStyle> style, FMTParserFunc parserFunc,
                                                 FMTEvalFunc evalFunc)
{
    const Ref<FMTPropertyParser> property = New<FMTPropertyParser>();
    // The default function is chosen while `style` is still set; the move two lines below empties
    // it, so this order matters.
    property->parserFunc = parserFunc ? std::move(parserFunc) : RegisterDefaultParseFunc(style);
    property->evalFunc = std::move(evalFunc);
    property->style = std::move(style);
    m_PropertyParserLookup.Set(key, property);
}

// A null group leaves the style null. Without a function as well, the property writes nothing
// itself, yet it still counts as found when a token names it.
void FMTObjectPatternParser::RegisterReplaceFunc(const Ref<FMTSytleGroupAsset>& inputStyleGroup, const std::string& key,
                                                 FMTParserFunc func, FMTEvalFunc evalFunc)
{
    RegisterReplaceFunc(key, inputStyleGroup ? inputStyleGroup->GetStyle(key) : nullptr, std::move(func),
                        std::move(evalFunc));
}

void FMTObjectPatternParser::RegisterReplaceFunc(const std::string& key, FMTParserFunc func, FMTEvalFunc evalFunc)
{
    RegisterReplaceFunc(key, style(), std::move(func), std::move(evalFunc));
}

void FMTObjectPatternParser::RegisterReplaceFunc(std::string_view groupName, const std::string& key, FMTParserFunc func,
                                                 FMTEvalFunc evalFunc)
{
    Ref<FMTStyle> found;
    Ref<FMTSytleGroupAsset> group;
    const Ref<PmrTextSettings> settings = PmrTextSettings::Instance();
    if (settings && settings->TryGetFMTSytleGroupAsset(groupName, group))
    {
        found = group->GetStyle(key);
    }
    // The default style covers three cases: no settings, no group of that name, and a group that
    // returns no style for the key. The overload taking a group asset has no such fallback.
    RegisterReplaceFunc(key, found ? found : DefaultStyle(), std::move(func), std::move(evalFunc));
}

FMTParserFunc FMTObjectPatternParser::RegisterDefaultParseFunc(const Ref<FMTStyle>& style)
{
    if (!style)
    {
        return {};
    }
    switch (style->propertyParseType())
    {
    case PropertyParseType::String:
        return &OnParseString;
    case PropertyParseType::Int:
        return &OnParseInt;
    case PropertyParseType::Float:
        return &OnParseFloat;
    case PropertyParseType::Link:
        return &OnParseLink;
    default:
        return {};
    }
}

void FMTObjectPatternParser::SetEchoParserFunc(const std::string& propKey)
{
    // The group name and key are captured as copies, so the function does not depend on this
    // object staying alive. The property keeps its style, which then receives this function like
    // any other.
    GetOrCreatePropertyParser(propKey)->parserFunc = [group = m_Name, propKey](std::optional<std::string_view> arg,
                                                                               FMTParserContext&, FMTOutput& output) {
        std::vector<std::string>& pieces = s_SplitResult();
        // Cleared here because a call without an argument skips the split and would otherwise echo
        // the pieces of the previous call.
        pieces.clear();
        if (arg)
        {
            StringExtends::QSplit(*arg, '|', pieces);
        }
        output.Append("<color=red>EchoParserFunc : <Style Group=\"", group, "\",Style=\"", propKey, "\"");
        // A separate call, since the variadic Append takes at most five texts and the one above
        // uses them all. An argument 'a|b' ends up as Args=("a","b",) with a comma after the last
        // piece too.
        output.Append("> Args=(");
        for (const std::string& piece : pieces)
        {
            output.Append("\"", piece, "\",");
        }
        output.Append(")</color>");
    };
}

void FMTObjectPatternParser::OnParseString(std::optional<std::string_view> arg, FMTParserContext&, FMTOutput& output)
{
    if (arg)
    {
        output.Append(*arg);
    }
}

void FMTObjectPatternParser::OnParseInt(std::optional<std::string_view> arg, FMTParserContext&, FMTOutput& output)
{
    if (!arg)
    {
        return;
    }
    // Parsing first sends the value to the integer overload, which applies the style's number
    // format; appending the text directly would bypass it.
    if (const std::optional<int> value = TryParse<int>(*arg))
    {
        output.Append(*value);
    }
    else
    {
        output.Append(*arg);
    }
}

void FMTObjectPatternParser::OnParseFloat(std::optional<std::string_view> arg, FMTParserContext&, FMTOutput& output)
{
    if (!arg)
    {
        return;
    }
    // As with integers, the detour through a number is what brings the style's float format into
    // play.
    if (const std::optional<float> value = TryParse<float>(*arg))
    {
        output.Append(*value);
    }
    else
    {
        output.Append(*arg);
    }
}

void FMTObjectPatternParser::OnParseLink(std::optional<std::string_view> arg, FMTParserContext&, FMTOutput& output)
{
    if (!arg)
    {
        return;
    }
    // Takes a list from the pool rather than the shared echo list, and hands it back below once
    // the pieces are written.
    std::vector<std::string> pieces = ListPool<std::string>::Get();
    StringExtends::QSplitExcludeQuotation(*arg, ',', pieces);
    if (pieces.size() < 2)
    {
        output.Append(*arg);
    }
    else
    {
        // 'shop,Open' becomes 'shop>Open'. Pieces after the second are not written, so 'a,b,c'
        // gives 'a>b'.
        output.Append(pieces[0], ">", pieces[1]);
    }
    ListPool<std::string>::Release(std::move(pieces));
}

} // namespace Palomir
