#pragma once

#include "Base/Collections/HashMap.h"
#include "TextSystem/Runtime/FMT/FMTStyle.h"

#include <vector>

namespace Palomir
{

struct FMTParsedTags;

/// One property of a style group: the style it writes with and the function that writes its argument.
class FMTPropertyParser : public virtual Object
{
public:
    /// Through the style when there is one, else the bare function; nothing without either. `k_arg` is not used.
    void Parse(std::string_view k_arg, std::optional<std::string_view> v_arg, FMTParserContext& context,
               FMTOutput& output);

    const Ref<FMTSytleGroupAsset>& styleGroup() const { return m_StyleGroup; }
    /// `hasStyleGroup` tells whether the new group is set.
    void setStyleGroup(Ref<FMTSytleGroupAsset> group);
    bool hasStyleGroup() const { return m_HasStyleGroup; }

    FMTParserFunc parserFunc;
    FMTEvalFunc evalFunc;
    Ref<FMTStyle> style;

private:
    bool m_HasStyleGroup = false;
    Ref<FMTSytleGroupAsset> m_StyleGroup;
};

/// A style group as the token pass sees it: properties by name, each with its style and function, and texts written
/// around every token the group handles.
class FMTObjectPatternParser : public virtual Object
{
public:
    explicit FMTObjectPatternParser(std::string name) : m_Name(std::move(name)) {}

    /// Writes the prefix, the property named by the tags with their argument (when the group has it), and the
    /// postfix; true when the property was found.
    bool Parse(std::string_view keyFunc, FMTParserContext& context, FMTOutput& output, FMTParsedTags& tags);
    /// The same for an argument text 'name=value', or 'name' alone for no value.
    bool Parse(std::string_view keyFunc, std::string_view args, FMTParserContext& context, FMTOutput& output);

    /// Raises KeyError for a missing name.
    const Ref<FMTPropertyParser>& GetPropertyParser(std::string_view key) const;
    /// The property, or a new one with the text settings' default style.
    const Ref<FMTPropertyParser>& GetOrCreatePropertyParser(const std::string& key);
    /// Raises `DuplicateKeyError` for a name that is present.
    void AddPropertyParser(const std::string& key, Ref<FMTPropertyParser> parser);
    bool HasPropertyParser(std::string_view key) const { return m_PropertyParserLookup.Contains(key); }

    /// Sets the property, replacing any, to these three; without a function the style's default one serves.
    void RegisterReplaceFunc(const std::string& key, Ref<FMTStyle> style, FMTParserFunc parserFunc,
                             FMTEvalFunc evalFunc);
    /// The style is the group asset's style of that id, or none.
    void RegisterReplaceFunc(const Ref<FMTSytleGroupAsset>& inputStyleGroup, const std::string& key, FMTParserFunc func,
                             FMTEvalFunc evalFunc);
    /// The style is this group's own `style`.
    void RegisterReplaceFunc(const std::string& key, FMTParserFunc func, FMTEvalFunc evalFunc);
    /// The style is that of the text settings' group of that name, or the settings' default style.
    void RegisterReplaceFunc(std::string_view groupName, const std::string& key, FMTParserFunc func,
                             FMTEvalFunc evalFunc);

    /// The function of the style's `PropertyParseType`; none for `None` or no style.
    static FMTParserFunc RegisterDefaultParseFunc(const Ref<FMTStyle>& style);
    /// Gives the property (made if missing) the function that echoes the call: its group, its key and its arguments
    /// split at "|".
    void SetEchoParserFunc(const std::string& propKey);

    static void OnParseString(std::optional<std::string_view> arg, FMTParserContext& context, FMTOutput& output);
    /// A text that is not a 32-bit integer is written as it is.
    static void OnParseInt(std::optional<std::string_view> arg, FMTParserContext& context, FMTOutput& output);
    /// A text that is not a float is written as it is.
    static void OnParseFloat(std::optional<std::string_view> arg, FMTParserContext& context, FMTOutput& output);
    /// 'value,content' (split outside double quotes) as 'value>content'; fewer than two pieces as it is.
    static void OnParseLink(std::optional<std::string_view> arg, FMTParserContext& context, FMTOutput& output);

    const std::string& name() const { return m_Name; }
    std::string prefixString;
    std::string postfixString;
    std::string propertyGapString; ///< Kept for the game code.
    virtual Ref<FMTSytleGroupAsset> styleGroup() const { return m_StyleGroup; }
    virtual void setStyleGroup(Ref<FMTSytleGroupAsset> group) { m_StyleGroup = std::move(group); }
    virtual Ref<FMTStyle> style() const { return m_Style; }
    virtual void setStyle(Ref<FMTStyle> style) { m_Style = std::move(style); }

private:
    std::string m_Name;
    Ref<FMTSytleGroupAsset> m_StyleGroup;
    Ref<FMTStyle> m_Style;
    HashMap<std::string, Ref<FMTPropertyParser>> m_PropertyParserLookup;
};

} // namespace Palomir
