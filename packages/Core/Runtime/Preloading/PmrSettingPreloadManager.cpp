/*
 * Walks sheets of settings assets when a behaviour wakes. Assets that are preload events go
 * through `PmrPreloadManager`, and each asset is then stored for lookup by class. Both behaviours
 * share the walk and differ in the manager they pass to it.
 */
#include "Core/Runtime/Preloading/PmrSettingPreloadManager.h"

#include "Base/Errors.h"
#include "Base/Reflection/Reflect.h"
#include "Core/Runtime/Preloading/PmrPreloadManager.h"

namespace Palomir
{

PMR_REFLECT(PmrScriptObjectPreloadSheet, SettingsAsset)
{
    PMR_FIELD(m_Assets);
}

PMR_REFLECT(PmrSettingPreloadManager, Behaviour)
{
    PMR_FIELD(m_PreloadSheets);
}

PMR_REFLECT(PmrSettingPreloadBehaviour, Behaviour)
{
    PMR_FIELD(m_PreloadSheets);
}

namespace
{

void PreloadSheets(const std::vector<Ref<PmrScriptObjectPreloadSheet>>& sheets, PmrSettingPreloadManager& manager)
{
    for (const auto& sheet : sheets)
    {
        for (const Ref<SettingsAsset>& asset : sheet->assets())
        {
            if (const auto preloadEvent = asset.As<IPmrPreloadEvent>())
            {
                PmrPreloadManager::Instance()->Preload(preloadEvent);
            }
            // Stored after its first step, so an `OnPreload` that calls `GetSetting` finds only
            // assets stored earlier.
            manager.SetSetting(asset);
        }
    }
}

} // namespace

void PmrSettingPreloadManager::SetSetting(Ref<SettingsAsset> cfg)
{
    // Order matters: of two assets of the same class, `GetSetting` returns the one added first.
    m_Assets.push_back(std::move(cfg));
}

void PmrSettingPreloadManager::Awake()
{
    PreloadSheets(m_PreloadSheets, *this);
    SharedSingletonBehaviour::Awake();
}

void PmrSettingPreloadBehaviour::Awake()
{
    if (!PmrSettingPreloadManager::hasInstance())
    {
        throw InvalidOperationError("PmrSettingPreloadBehaviour needs a PmrSettingPreloadManager.");
    }
    PreloadSheets(m_PreloadSheets, *PmrSettingPreloadManager::Instance());
}

} // namespace Palomir
