/*
 * Turns loaded text assets into configs filed by asset name. `LoadConfig` starts the load, and
 * `OnLoadFinish` fills the dictionary, gives the loader back and then raises the finished flag.
 * `GetConfig` looks in the dictionary whatever the flag says.
 */
#include "EffectSystem/Runtime/Ballistics/EffectBallisticsService.h"

#include "EffectSystem/Runtime/Manager/EffectSystemLocator.h"
#include "Engine/Objects/Asset.h"

namespace Palomir::EffectSystem
{

void EffectBallisticsService::LoadConfig()
{
    m_TextAssetLoader = AllAssetsRefLoader::Get();
    // Set before `Load`, so that the callback is in place however soon the load completes.
    m_TextAssetLoader->onAssetLoaded = Bind(this, &EffectBallisticsService::OnLoadFinish);
    m_TextAssetLoader->Load(PmrEffectSystemGlobal::ballisticsConfigPath());
}

void EffectBallisticsService::OnLoadFinish(const std::vector<Ref<EngineObject>>& objects)
{
    for (const Ref<EngineObject>& object : objects)
    {
        const Ref<TextAsset> asset = object.As<TextAsset>();
        // Assets of other types are passed over.
        if (!asset)
        {
            continue;
        }
        Ref<EffectBallisticsConfig> config = New<EffectBallisticsConfig>();
        config->Load(asset->bytes());
        m_BallisticsDict.Add(asset->name(), std::move(config));
    }
    if (m_TextAssetLoader)
    {
        // The member is emptied before `Recycle` runs, so the service keeps no reference to a
        // recycled loader.
        std::exchange(m_TextAssetLoader, nullptr)->Recycle();
    }
    m_IsLoadFinish = true;
}

bool EffectBallisticsService::GetConfig(std::string_view configName, Ref<EffectBallisticsConfig>& config) const
{
    const Ref<EffectBallisticsConfig>* found = m_BallisticsDict.Find(configName);
    if (found == nullptr)
    {
        return false;
    }
    config = *found;
    return true;
}

} // namespace Palomir::EffectSystem
