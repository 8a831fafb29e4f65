#pragma once

#include "TestSupport/Authoring.h"
#include "TextSystem/Runtime/FMT/FMTParser.h"
#include "TextSystem/Runtime/FMT/FMTSytleGroupAsset.h"
#include "TextSystem/Runtime/FMT/PmrTextSettings.h"

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace Palomir
{

/// One authored field of a style: its name without the "m_" and its value.
using StyleField = std::pair<std::string, Value>;

/// A style as the editor authors it.
inline Ref<FMTStyle> MakeStyle(std::string id, std::initializer_list<StyleField> fields = {})
{
    const Ref<FMTStyle> style = New<FMTStyle>();
    TestSupport::SetField(style, "m_ID", id);
    for (const auto& [name, value] : fields)
    {
        TestSupport::FieldOf(style, "m_" + name).SetValue(style, value);
    }
    return style;
}

inline Ref<FMTSytleGroupAsset> MakeGroup(std::string name, bool isGlobal, std::vector<Ref<FMTStyle>> styles,
                                         std::vector<Ref<FMTSytleGroupAsset>> subGroups = {})
{
    const Ref<FMTSytleGroupAsset> group = New<FMTSytleGroupAsset>();
    group->setName(std::move(name));
    TestSupport::SetField(group, "m_IsGlobal", isGlobal);
    TestSupport::SetField(group, "m_FMTStyleData", styles);
    TestSupport::SetField(group, "m_SubSytleGroup", subGroups);
    group->FinishLoading();
    return group;
}

/// Text settings over the groups, preloaded and built, with the default style "plain" of the first group.
inline Ref<PmrTextSettings> BuildSettings(std::vector<Ref<FMTSytleGroupAsset>> groups)
{
    const Ref<PmrTextSettings> settings = New<PmrTextSettings>();
    TestSupport::SetField(settings, "m_FMTSytleGroupAsset", groups);
    TestSupport::SetField(settings, "m_DefaultFMTSytleGroupAsset", groups.front());
    TestSupport::SetField(settings, "m_DefaultFMTSytleName", std::string("plain"));
    settings->FinishLoading();
    settings->OnPreload();
    settings->BuildFMT();
    return settings;
}

/// The built-in groups as text settings must provide them, with a default group "Text" of a few plain styles.
inline Ref<PmrTextSettings> BuildBuiltInSettings(std::vector<Ref<FMTSytleGroupAsset>> more = {})
{
    const auto string = StyleField("PropertyParseType", PropertyParseType::String);
    std::vector<Ref<FMTSytleGroupAsset>> groups = {
        MakeGroup("Text", true,
                  {MakeStyle("plain", {string}),
                   MakeStyle("b", {string, {"PrefixString", std::string("[")}, {"PostfixString", std::string("]")}})}),
        MakeGroup("S", true,
                  {MakeStyle("date", {{"DateTimeToString", std::string("s")}}),
                   MakeStyle("shortdate", {{"DateTimeToString", std::string("s")}})}),
        MakeGroup("D", true, {MakeStyle("int", {{"IntToString", std::string("D3")}})}),
        MakeGroup("self", true, {MakeStyle("playAnim")}),
        MakeGroup("Debug", true, {MakeStyle("RegisterReflectProperties")}),
    };
    groups.insert(groups.end(), more.begin(), more.end());
    return BuildSettings(groups);
}

} // namespace Palomir
