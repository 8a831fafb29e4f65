#pragma once

#include "Core/Runtime/Singletons/SingletonAsset.h"
#include "TextSystem/Runtime/FMT/FMTSytleGroupAsset.h"

namespace Palomir
{

/// The text settings: every style-group asset, and the default style that properties made at run time take. Building
/// them registers the global groups in `GlobalFMT::Instance()`; the game code builds them after they are preloaded and
/// before it registers the built-in groups.
class PmrTextSettings : public SingletonPreloadAsset<PmrTextSettings>
{
    PMR_DESCRIBED;

public:
    /// Builds every group in order and registers each global one under its asset name, replacing a group of that
    /// name; then looks the groups up by name (a later one of a name wins) and resolves the default style. Does
    /// nothing without groups.
    void BuildFMT();
    bool TryGetFMTSytleGroupAsset(std::string_view key, Ref<FMTSytleGroupAsset>& group) const;
    /// None before `BuildFMT`, or when the default group has no such style.
    const Ref<FMTStyle>& GetDefaultStyle() const { return m_DefaultFMTStyle; }
    Ref<FMTStyle> GetDefaultStyle(std::string_view styleID) const;

protected:
    void DOPreload() override {}
    void DOIntializeAfterPreload() override {}

private:
    Ref<FMTSytleGroupAsset> m_DefaultFMTSytleGroupAsset;
    std::string m_DefaultFMTSytleName;
    std::vector<Ref<FMTSytleGroupAsset>> m_FMTSytleGroupAsset;

    HashMap<std::string, Ref<FMTSytleGroupAsset>> m_FMTSytleGroupAssetLookup;
    Ref<FMTStyle> m_DefaultFMTStyle;
};

} // namespace Palomir
