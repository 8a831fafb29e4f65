/*
 * Gathers a group's own styles and those of its direct sub-groups into a lookup by id and a list
 * in the same order. GetStyle and Parse search only the lookup, so authored styles are found after
 * BuildFMT; AddSytle fills the lookup but not the list.
 */
#include "TextSystem/Runtime/FMT/FMTSytleGroupAsset.h"

#include "Base/Reflection/Reflect.h"

namespace Palomir
{

PMR_REFLECT(FMTSytleGroupAsset, SettingsAsset)
{
    PMR_FIELD(m_IsGlobal);
    PMR_FIELD(m_SubSytleGroup);
    PMR_FIELD(m_FMTStyleData);
}

void FMTSytleGroupAsset::Take(const Ref<FMTStyle>& style)
{
    style->BuildFMT();
    // Added to the lookup first: a duplicate id throws here, before the list grows.
    m_FMTStyleLookup.Add(style->id(), style);
    m_AllFMTStyleList.push_back(style);
}

void FMTSytleGroupAsset::BuildFMT()
{
    if (m_FMTStyleData.empty())
    {
        return;
    }
    m_FMTStyleLookup.clear();
    m_AllFMTStyleList.clear();
    for (const Ref<FMTStyle>& style : m_FMTStyleData)
    {
        Take(style);
    }
    for (const Ref<FMTSytleGroupAsset>& subGroup : m_SubSytleGroup)
    {
        if (!subGroup || subGroup->m_FMTStyleData.empty())
        {
            continue;
        }
        // Reads the sub-group's authored styles, not its lookup, so the sub-group need not be
        // built beforehand.
        for (const Ref<FMTStyle>& style : subGroup->m_FMTStyleData)
        {
            // The style object is shared, not copied, so its back link names the group that took
            // it in last.
            style->setStyleGroup(Ref<FMTSytleGroupAsset>(this));
            Take(style);
        }
    }
}

Ref<FMTStyle> FMTSytleGroupAsset::GetStyle(std::string_view id) const
{
    return m_FMTStyleLookup.GetOrDefault(id, nullptr);
}

void FMTSytleGroupAsset::AddSytle(const std::string& id, Ref<FMTStyle> style)
{
    m_FMTStyleLookup.Add(id, std::move(style));
}

bool FMTSytleGroupAsset::Parse(std::string_view id, std::optional<std::string_view> arg, const FMTParserFunc& parseFunc,
                               FMTParserContext& context, FMTOutput& output)
{
    const Ref<FMTStyle> style = GetStyle(id);
    if (!style)
    {
        return false;
    }
    style->Parse(arg, parseFunc, context, output);
    return true;
}

} // namespace Palomir
