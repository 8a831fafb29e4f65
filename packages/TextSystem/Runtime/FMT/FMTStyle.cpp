/*
 * Puts markup around whatever a property function writes. BuildFMT joins the authored pieces into
 * one prefix and one postfix, and Parse uses only these, so an edited piece shows after the next
 * build. The other methods serve the editor and carry texts and ids between the style and the
 * shared language table.
 */
#include "TextSystem/Runtime/FMT/FMTStyle.h"

#include "Base/Reflection/Reflect.h"
#include "TextSystem/Runtime/FMT/FMT.h"
#include "TextSystem/Runtime/FMT/FMTSytleGroupAsset.h"
#include "TextSystem/Runtime/Language/PmrLanguage.h"

namespace Palomir
{

PMR_REFLECT_ENUM(StyleParseType, GlobleState, Embrace);
PMR_REFLECT_ENUM(PropertyParseType, None, String, Int, Float, Link);

PMR_REFLECT(FMTStyle)
{
    PMR_FIELD(m_ID);
    PMR_FIELD(m_StyleParseType);
    PMR_FIELD(m_PropertyParseType);
    PMR_FIELD(m_PrefixString);
    PMR_FIELD(m_PostfixString);
    PMR_FIELD(m_DataColor);
    PMR_FIELD(m_DataColorPrefixString);
    PMR_FIELD(m_DataColorPostfixString);
    PMR_FIELD(m_InnerPrefixString);
    PMR_FIELD(m_InnerPostfixString);
    PMR_FIELD(m_FloatToString);
    PMR_FIELD(m_IntToString);
    PMR_FIELD(m_DateTimeToString);
    PMR_FIELD(m_LangString);
    PMR_FIELD(m_LangID);
    PMR_FIELD(m_RuntimePrefixString);
    PMR_FIELD(m_RuntimePostfixString);
    PMR_FIELD(m_StyleGroup);
}

void FMTStyle::Parse(std::optional<std::string_view> arg, const FMTParserFunc& parseFunc, FMTParserContext& context,
                     FMTOutput& output)
{
    output.setStyle(Ref<FMTStyle>(this));
    if (m_StyleParseType == StyleParseType::GlobleState)
    {
        // The previous state must close before this prefix opens, or the tags would overlap: "<b>"
        // followed by "<i>" gives "<b>one</b><i>two", with "</i>" still pending. An Embrace style
        // skips this and so can sit inside an open state.
        context.TryPopPostfix(output);
    }
    output.Append(m_RuntimePrefixString);
    if (parseFunc)
    {
        parseFunc(arg, context, output);
    }
    if (m_RuntimePostfixString.empty())
    {
        return;
    }
    if (m_StyleParseType == StyleParseType::Embrace)
    {
        output.Append(m_RuntimePostfixString);
    }
    else
    {
        context.PushPostfix(m_RuntimePostfixString);
    }
}

// The postfix mirrors the prefix so that tags nest: "<b>" then "<color=red>" in front needs
// "</color>" then "</b>" behind.
void FMTStyle::BuildFMT()
{
    m_RuntimePrefixString = m_PrefixString + m_DataColorPrefixString + GetLanguage(m_LangID) + m_InnerPrefixString;
    m_RuntimePostfixString = m_InnerPostfixString + m_DataColorPostfixString + m_PostfixString;
}

std::string FMTStyle::PropertyParseTypeDesc() const
{
    switch (m_PropertyParseType)
    {
    case PropertyParseType::String:
        return "<b>参数格式</b>: |属性名(<color=yellow>{0}</color>)|\n<color=yellow>{0}</color>: 原样输出的文本";
    case PropertyParseType::Link:
        return "<b>参数格式</b>: |属性名(<color=yellow>{0}</color>,<color=yellow>{1}</color>)|\n"
               "标记以 \"|\" 分隔; <color=yellow>{0}</color>: 链接的值, <color=yellow>{1}</color>: 显示的文本";
    default:
        return {};
    }
}

// The runtime texts keep the old colour tags until BuildFMT runs.
void FMTStyle::ClearColorTags()
{
    m_DataColor = Color(0, 0, 0, 0);
    m_DataColorPrefixString.clear();
    m_DataColorPostfixString.clear();
}

// The table must have been read before, as SetLanguage raises an error without one.
void FMTStyle::WriteLang()
{
    PmrLanguage::SetLanguage(m_LangID, m_LangString);
    PmrLanguage::WriteCSV(PmrLanguage::c_LangFilePath);
}

void FMTStyle::ReloadLang()
{
    PmrLanguage::ReadCSV(PmrLanguage::c_LangFilePath);
}

void FMTStyle::OnChangeLangString()
{
    // GetLanguageID overwrites its result even when it finds nothing, so a local takes it and
    // m_LangID survives a miss.
    std::string langID;
    if (PmrLanguage::GetLanguageID(m_LangString, langID))
    {
        m_LangID = std::move(langID);
        BuildFMT();
    }
}

void FMTStyle::OnChangeLangID()
{
    // Without this test an unknown id would replace the text, since PmrLanguage::GetLanguage
    // answers such an id with the id itself.
    if (PmrLanguage::HasLanguage(m_LangID))
    {
        m_LangString = PmrLanguage::GetLanguage(m_LangID);
        BuildFMT();
    }
}

std::string FMTStyle::GetLanguage(std::string_view langID)
{
    return std::string(langID);
}

} // namespace Palomir
