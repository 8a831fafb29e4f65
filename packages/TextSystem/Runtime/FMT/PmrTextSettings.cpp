/*
 * Builds the authored style groups and gives each global one a parser in the global formatter,
 * with one property per style. The lookup by name and the default style follow once the groups are
 * built.
 */
#include "TextSystem/Runtime/FMT/PmrTextSettings.h"

#include "Base/Reflection/Reflect.h"
#include "TextSystem/Runtime/FMT/FMT.h"
#include "TextSystem/Runtime/FMT/FMTObjectPatternParser.h"

namespace Palomir
{

PMR_REFLECT(PmrTextSettings, SettingsAsset)
{
    PMR_FIELD(m_DefaultFMTSytleGroupAsset);
    PMR_FIELD(m_DefaultFMTSytleName);
    PMR_FIELD(m_FMTSytleGroupAsset);
}

void PmrTextSettings::BuildFMT()
{
    if (m_FMTSytleGroupAsset.empty())
    {
        return;
    }
    for (const Ref<FMTSytleGroupAsset>& group : m_FMTSytleGroupAsset)
    {
        if (!group)
        {
            continue;
        }
        group->BuildFMT();
        if (!group->isGlobal())
        {
            continue;
        }
        const Ref<FMTObjectPatternParser> parser = New<FMTObjectPatternParser>(group->name());
        parser->setStyleGroup(group);
        for (const Ref<FMTStyle>& style : group->allStyleData())
        {
            // Passes no function of its own, only the style.
            parser->RegisterReplaceFunc(style->id(), style, FMTParserFunc(), FMTEvalFunc());
        }
        // A second build puts a fresh parser in place of the old one, so functions set on the old
        // parser must be registered again afterwards.
        GlobalFMT::Instance()->RegisterReplaceFunc(group->name(), parser);
    }
    m_FMTSytleGroupAssetLookup.clear();
    for (const Ref<FMTSytleGroupAsset>& group : m_FMTSytleGroupAsset)
    {
        if (group)
        {
            m_FMTSytleGroupAssetLookup.Set(group->name(), group);
        }
    }
    // Has to follow the loop, because GetStyle searches a lookup that the group's build fills.
    m_DefaultFMTStyle = GetDefaultStyle(m_DefaultFMTSytleName);
}

bool PmrTextSettings::TryGetFMTSytleGroupAsset(std::string_view key, Ref<FMTSytleGroupAsset>& group) const
{
    const Ref<FMTSytleGroupAsset>* found = m_FMTSytleGroupAssetLookup.Find(key);
    // A miss sets the result to null, so no earlier value of the caller's remains.
    group = found != nullptr ? *found : nullptr;
    return found != nullptr;
}

Ref<FMTStyle> PmrTextSettings::GetDefaultStyle(std::string_view styleID) const
{
    return m_DefaultFMTSytleGroupAsset ? m_DefaultFMTSytleGroupAsset->GetStyle(styleID) : nullptr;
}

} // namespace Palomir
