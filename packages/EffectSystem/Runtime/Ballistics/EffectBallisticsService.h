#pragma once

#include "AssetPackageSupport/Runtime/Loaders/AllAssetsRefLoader.h"
#include "Base/Collections/HashMap.h"
#include "EffectSystem/Runtime/Ballistics/EffectBallisticsConfig.h"

namespace Palomir::EffectSystem
{

/// The ballistics configs of the game, loaded all at once from their folder of the asset package and kept by asset
/// name for the service's whole life. The game code makes it, installs it in the effect locator, calls `LoadConfig`
/// once, and asks for configs by name.
///
/// A config that cannot be read, or a second asset of a name already loaded, ends the load where it stands: what was
/// read before stays readable, but the service never reports that it has finished.
class EffectBallisticsService : public virtual Object
{
public:
    /// Starts loading every asset of the folder's bundle from the default package, and returns at once. A failed load
    /// leaves the service empty and unfinished; nothing is logged.
    void LoadConfig();

    /// The config stored under that asset name; false, and `config` untouched, when there is none.
    bool GetConfig(std::string_view configName, Ref<EffectBallisticsConfig>& config) const;

    bool IsLoadedFinish() const { return m_IsLoadFinish; }

    /// The loader's callback: reads every text asset of the list into a config.
    void OnLoadFinish(const std::vector<Ref<EngineObject>>& objects);

private:
    bool m_IsLoadFinish = false;
    HashMap<std::string, Ref<EffectBallisticsConfig>> m_BallisticsDict;
    Ref<AllAssetsRefLoader> m_TextAssetLoader; ///< While a load is under way.
};

} // namespace Palomir::EffectSystem
