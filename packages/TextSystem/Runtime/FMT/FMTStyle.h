#pragma once

#include "Base/Callbacks/Delegate.h"
#include "Base/Reflection/Described.h"
#include "Engine/Maths/Color.h"

#include <optional>
#include <string>
#include <string_view>

namespace Palomir
{

class FMTOutput;
class FMTParserContext;
class FMTSytleGroupAsset;

/// Writes a property's argument into the output: (argument or none, the parse's context, the output).
using FMTParserFunc = Action<std::optional<std::string_view>, FMTParserContext&, FMTOutput&>;
/// Kept for the game code; nothing here calls it.
using FMTEvalFunc = Func<int(std::string_view, std::string_view, int, FMTParserContext&)>;

/// When a style's closing text is written.
enum class StyleParseType : std::int32_t
{
    GlobleState = 0, ///< Stays open until the next style of this kind, or the end of the parse.
    Embrace = 1,     ///< Follows the argument at once.
};

/// The default way to write a property's argument.
enum class PropertyParseType : std::int32_t
{
    None = 0,   ///< No default function.
    String = 1, ///< The argument unchanged.
    Int = 2,    ///< As an integer in the style's integer format.
    Float = 3,  ///< As a float in the style's float format.
    Link = 4,   ///< 'value,content' as 'value>content', for a tag that the prefix opens.
};

/// How one property of a style group looks: markup around its argument, number and date formats, and the way its
/// argument is read. Authored in a style-group asset, which owns it; `BuildFMT` makes the texts written at run time.
class FMTStyle : public virtual Object
{
    PMR_DESCRIBED;

public:
    /// Makes this the output's style, closes a pending state, writes the prefix, runs the function and writes or
    /// leaves pending the postfix.
    void Parse(std::optional<std::string_view> arg, const FMTParserFunc& parseFunc, FMTParserContext& context,
               FMTOutput& output);
    /// Runtime prefix: prefix, data-colour prefix, language text, inner prefix; runtime postfix: inner postfix,
    /// data-colour postfix, postfix.
    void BuildFMT();
    bool HasPropertyParseType() const { return m_PropertyParseType != PropertyParseType::None; }
    /// The editor's help on the argument's form.
    std::string PropertyParseTypeDesc() const;
    void ClearColorTags();

    // Language hooks of the editor, over the table at `PmrLanguage::c_LangFilePath`.

    /// Sets the table's text of this style's id and writes the table.
    void WriteLang();
    void ReloadLang();
    /// Takes the id of the table's first entry with this style's text, and rebuilds.
    void OnChangeLangString();
    /// Takes the table's text of this style's id, and rebuilds.
    void OnChangeLangID();
    /// The empty text for an empty id, and otherwise the id itself: so the runtime prefix holds the id.
    static std::string GetLanguage(std::string_view langID);

    const std::string& id() const { return m_ID; }
    const std::string& runtimePrefixString() const { return m_RuntimePrefixString; }
    const std::string& runtimePostfixString() const { return m_RuntimePostfixString; }
    const std::string& floatToString() const { return m_FloatToString; }
    const std::string& intToString() const { return m_IntToString; }
    const std::string& dateTimeToString() const { return m_DateTimeToString; }
    StyleParseType parseType() const { return m_StyleParseType; }
    PropertyParseType propertyParseType() const { return m_PropertyParseType; }
    Ref<FMTSytleGroupAsset> styleGroup() const { return m_StyleGroup.Lock(); }
    void setStyleGroup(const Ref<FMTSytleGroupAsset>& group) { m_StyleGroup = group; }
    const std::string& langString() const { return m_LangString; }
    const std::string& langID() const { return m_LangID; }
    Color dataColor() const { return m_DataColor; }

private:
    std::string m_ID;
    StyleParseType m_StyleParseType = StyleParseType::Embrace;
    PropertyParseType m_PropertyParseType = PropertyParseType::None;
    std::string m_PrefixString;
    std::string m_PostfixString;
    Color m_DataColor;
    std::string m_DataColorPrefixString;
    std::string m_DataColorPostfixString;
    std::string m_InnerPrefixString;
    std::string m_InnerPostfixString;
    std::string m_FloatToString;
    std::string m_IntToString;
    std::string m_DateTimeToString;
    std::string m_LangString;
    std::string m_LangID;
    std::string m_RuntimePrefixString;
    std::string m_RuntimePostfixString;
    Weak<FMTSytleGroupAsset> m_StyleGroup; ///< A back link: the group owns its styles.
};

} // namespace Palomir
