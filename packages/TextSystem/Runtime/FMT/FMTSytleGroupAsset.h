#pragma once

#include "Base/Collections/HashMap.h"
#include "Engine/Objects/Asset.h"
#include "TextSystem/Runtime/FMT/FMTStyle.h"

#include <vector>

namespace Palomir
{

/// A style group as authored: its own styles, and sub-groups whose styles it takes in (one level deep). A global group
/// is registered in the global formatter under the asset's name by the text settings.
class FMTSytleGroupAsset : public SettingsAsset
{
    PMR_DESCRIBED;

public:
    /// Builds every style and looks them up by id, own ones first. Does nothing for a group without styles of its own.
    /// A duplicate id stops the build with `DuplicateKeyError`, keeping the styles before it.
    void BuildFMT();
    /// None for an unknown id.
    Ref<FMTStyle> GetStyle(std::string_view id) const;
    /// Raises `DuplicateKeyError` for an id that is present.
    void AddSytle(const std::string& id, Ref<FMTStyle> style);
    /// Applies the style of that id, if it has one; true when it had.
    bool Parse(std::string_view id, std::optional<std::string_view> arg, const FMTParserFunc& parseFunc,
               FMTParserContext& context, FMTOutput& output);

    const std::vector<Ref<FMTStyle>>& styleData() const { return m_FMTStyleData; }
    const std::vector<Ref<FMTStyle>>& allStyleData() const { return m_AllFMTStyleList; }
    bool isGlobal() const { return m_IsGlobal; }

private:
    void Take(const Ref<FMTStyle>& style);

    bool m_IsGlobal = false;
    std::vector<Ref<FMTSytleGroupAsset>> m_SubSytleGroup;
    std::vector<Ref<FMTStyle>> m_FMTStyleData;

    HashMap<std::string, Ref<FMTStyle>> m_FMTStyleLookup;
    std::vector<Ref<FMTStyle>> m_AllFMTStyleList;
};

} // namespace Palomir
