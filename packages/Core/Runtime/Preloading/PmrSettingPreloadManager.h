#pragma once

#include "Core/Runtime/Singletons/SingletonBehaviour.h"
#include "Engine/Objects/Asset.h"

#include <vector>

namespace Palomir
{

/// A list of settings assets to load at start-up.
class PmrScriptObjectPreloadSheet : public SettingsAsset
{
    PMR_DESCRIBED;

public:
    const std::vector<Ref<SettingsAsset>>& assets() const { return m_Assets; }

private:
    std::vector<Ref<SettingsAsset>> m_Assets;
};

/// Preloads the assets of its sheets when it wakes, and only then becomes the shared instance. It holds the settings
/// for whoever asks for them by class.
class PmrSettingPreloadManager : public SharedSingletonBehaviour<PmrSettingPreloadManager>
{
    PMR_DESCRIBED;

public:
    /// The first settings asset that is a `T`, or empty.
    template <class T>
    Ref<T> GetSetting() const
    {
        const auto found = std::ranges::find_if(m_Assets, &Ref<SettingsAsset>::Is<T>);
        return found != m_Assets.end() ? found->template As<T>() : nullptr;
    }

    /// Adds the asset behind those already held.
    void SetSetting(Ref<SettingsAsset> cfg);

protected:
    void Awake() override;

private:
    std::vector<Ref<PmrScriptObjectPreloadSheet>> m_PreloadSheets;
    std::vector<Ref<SettingsAsset>> m_Assets;
};

/// Preloads further sheets, in a later scene, and hands their assets to the `PmrSettingPreloadManager`. When there is
/// none, its `Awake` fails before anything is preloaded.
class PmrSettingPreloadBehaviour : public Behaviour
{
    PMR_DESCRIBED;

protected:
    void Awake() override;

private:
    std::vector<Ref<PmrScriptObjectPreloadSheet>> m_PreloadSheets;
};

} // namespace Palomir
