#pragma once

#include "Engine/Scenes/Behaviour.h"
#include "SceneSystem/Runtime/TemplateSettings/PmrSceneMapTemplateSettings.h"

namespace Palomir
{

/// Holds one extra template-settings asset under the map, on an object named after the settings file. Destroying it
/// releases the settings' loaded handles and then the settings' own handle.
class PmrSceneMapTemplateSettingsBehaviour : public Behaviour
{
    PMR_DESCRIBED;

public:
    /// Takes the handle over and remembers the settings.
    void OnLoaded(const Ref<PmrSceneMapTemplateSettings>& settings, const Ref<AssetHandle>& handle);
    /// Empty before `OnLoaded`.
    Ref<AssetHandle> targetAssetHandle() const;

    const Ref<PmrSceneMapTemplateSettings>& loadedTemplateSettings() const { return m_LoadedTemplateSettings; }
    void setLoadedTemplateSettings(Ref<PmrSceneMapTemplateSettings> settings);

protected:
    void OnDestroy() override;

private:
    Ref<AssetHandleHolder> m_AssetHandleHolder;
    Ref<PmrSceneMapTemplateSettings> m_LoadedTemplateSettings;
};

} // namespace Palomir
