/*
 * Turns choices of quality level, per-scene asset and temperature level into the state held by
 * `TerrainQualityGlobalSettings`. Quality and asset choices both end in
 * `OnCurrentQualityIndexChanged`, which publishes the level at once and sets `m_Dirty`; `Update`
 * then makes the apply call, so several choices between two updates cost one. Temperature choices
 * bypass that flag. `Awake` has to run before the static cap functions can have an effect, because
 * they reach the global asset through the instance it registers.
 */
#include "SceneSystem/Runtime/Settings/TerrainQualitySettingsBehaviour.h"

#include "Base/Errors.h"
#include "Base/Objects/Lifetime.h"
#include "Base/Reflection/Reflect.h"
#include "Base/Text/Format.h"
#include "SceneSystem/Runtime/Settings/TerrainQualityGlobalSettings.h"
#include "SceneSystem/Runtime/TerrainSupport/TerrainMapCameraDistanceLayerGlobalSettings.h"

namespace Palomir::SceneSystem::TerrainSupport
{

PMR_REFLECT(TerrainQualitySettingsBehaviour, Behaviour)
{
    PMR_FIELD(m_SceneQualityAssets);
    PMR_FIELD(m_GlobalQualityAsset);
    PMR_FIELD(m_CurrentQualityIndex);
    PMR_RUNTIME_FIELD(m_CurrentSceneQualityAssets);
}

namespace
{

// Held weakly, so being registered does not keep the behaviour alive; `Lock` then gives an empty
// reference once it is gone.
Weak<TerrainQualitySettingsBehaviour>& s_Instance()
{
    return Immortal<Weak<TerrainQualitySettingsBehaviour>, TerrainQualitySettingsBehaviour>();
}

} // namespace

Ref<TerrainQualitySettingsBehaviour> TerrainQualitySettingsBehaviour::instance()
{
    return s_Instance().Lock();
}

void TerrainQualitySettingsBehaviour::Awake()
{
    s_Instance() = Weak(this);
    if (!m_GlobalQualityAsset || m_GlobalQualityAsset->temperatureSettings.empty())
    {
        throw InvalidOperationError("TerrainQualitySettingsBehaviour needs a global asset with a temperature level");
    }
    // Temperature level 0 is the starting point, which is why an empty list is refused above.
    TerrainQualityGlobalSettings::SetTemperatureSettings(m_GlobalQualityAsset->temperatureSettings.front(), 0);
}

void TerrainQualitySettingsBehaviour::Update()
{
    if (m_Dirty)
    {
        // Cleared before the call, so a level chosen while the settings are being applied sets it
        // again and gets its own apply in the next update.
        m_Dirty = false;
        TerrainQualityGlobalSettings::ApplyCurrentSetting();
    }
}

void TerrainQualitySettingsBehaviour::SetQualitySetting(int index)
{
    // The second test lets the first choice through even when it equals the authored index. The
    // stored index is the clamped one: with three levels, asking for 7 stores 2, so a repeated 7
    // runs through again while a 2 returns here.
    if (index == m_CurrentQualityIndex && m_HasInitialized)
    {
        return;
    }
    // Refused before anything is stored, so that the choice in effect stays as it was.
    if (index < 0)
    {
        throw RangeError(Format("Quality level {0} is negative", index));
    }
    m_CurrentQualityIndex = index;
    m_HasInitialized = true;
    OnCurrentQualityIndexChanged();
}

void TerrainQualitySettingsBehaviour::OnCurrentQualityIndexChanged()
{
    const Ref<TerrainQualitySettingsAsset> asset = currentQualitySettings();
    if (!asset || asset->settings.empty())
    {
        throw InvalidOperationError("The quality asset in effect has no levels");
    }
    const int count = static_cast<int>(asset->settings.size());
    // The clamped index is stored, not just used here. Moving from an asset of five levels to one
    // of three turns index 4 into 2, and it stays 2 after moving back.
    if (m_CurrentQualityIndex >= count)
    {
        m_CurrentQualityIndex = count - 1;
    }
    // An authored index may still be negative.
    if (m_CurrentQualityIndex < 0)
    {
        throw RangeError(Format("Quality level {0} is negative", m_CurrentQualityIndex));
    }
    for (int i = 0; i < count; ++i)
    {
        asset->settings[i]->active = i == m_CurrentQualityIndex;
    }
    // Without distance-layer settings there is nothing to hand the far clip plane to.
    if (const Ref<TerrainMapCameraDistanceLayerGlobalSettings> layers =
            TerrainMapCameraDistanceLayerGlobalSettings::singleton())
    {
        layers->globalFarClipPlane = asset->farClipPlane;
    }
    // Readers of the current setting see the new level from here on, before `Update` has applied
    // it.
    TerrainQualityGlobalSettings::setCurrentSetting(asset->settings[m_CurrentQualityIndex]);
    m_Dirty = true;
}

void TerrainQualitySettingsBehaviour::SetCurrentSceneQualitySetting(std::string_view qualityName)
{
    if (!qualityName.empty())
    {
        if (m_CurrentSceneQualityAssets && m_CurrentSceneQualityAssets->name() == qualityName)
        {
            return;
        }
        // Cleared before the search, so a name without a match leaves it empty, which
        // `currentQualitySettings` answers with the global asset. If two assets share the name,
        // the first in the list wins.
        m_CurrentSceneQualityAssets = nullptr;
        for (const Ref<TerrainQualitySettingsAsset>& asset : m_SceneQualityAssets)
        {
            if (asset && asset->name() == qualityName)
            {
                m_CurrentSceneQualityAssets = asset;
                break;
            }
        }
    }
    else
    {
        // Read before the next line clears the reference. An empty name while the global asset is
        // already in effect changes nothing and ends here; an unknown name always goes on to
        // choose the level again.
        const bool hadLiveAsset = m_CurrentSceneQualityAssets != nullptr;
        m_CurrentSceneQualityAssets = nullptr;
        if (!hadLiveAsset)
        {
            return;
        }
    }
    // The index was chosen for the previous asset's list, so it is checked and clamped against the
    // new one.
    OnCurrentQualityIndexChanged();
}

void TerrainQualitySettingsBehaviour::SetTemperatureSetting(int index)
{
    // Temperature levels come from the global asset even while a per-scene asset supplies the
    // quality levels.
    const std::vector<Ref<TerrainTemperatureSettings>>& levels = m_GlobalQualityAsset->temperatureSettings;
    if (index < 0 || index >= static_cast<int>(levels.size()))
    {
        throw RangeError(Format("There is no temperature level {0} of {1}", index, levels.size()));
    }
    // Stored first: the apply call below is not told which level to use.
    TerrainQualityGlobalSettings::SetTemperatureSettings(levels[index], index);
    TerrainQualityGlobalSettings::ApplyTemperatureSettings();
}

void TerrainQualitySettingsBehaviour::SetTemperatureSettings(int /*index*/)
{
    // Kept as it is: callers that want a change call SetTemperatureSetting.
}

void TerrainQualitySettingsBehaviour::GetSceneQualityAssets()
{
}

Ref<TerrainQualitySettingsAsset> TerrainQualitySettingsBehaviour::currentQualitySettings() const
{
    return m_CurrentSceneQualityAssets ? m_CurrentSceneQualityAssets : m_GlobalQualityAsset;
}

const std::vector<Ref<TerrainQualitySettings>>& TerrainQualitySettingsBehaviour::settings() const
{
    // The list belongs to the asset, which a member still holds after the temporary reference is
    // gone. It needs an asset to be in effect.
    return currentQualitySettings()->settings;
}

const Ref<TerrainTemperatureSettings>& TerrainQualitySettingsBehaviour::temperatureSettings() const
{
    return TerrainQualityGlobalSettings::temperatureSettings();
}

namespace
{

// Shared by the four functions below, which differ only in the member function they pass. It goes
// to the global asset even while a per-scene one is in effect, and leaves the size alone when
// there is no instance or no global asset.
template <class Cap>
void CapByInstance(int& width, int& height, Cap cap)
{
    const Ref<TerrainQualitySettingsBehaviour> behaviour = TerrainQualitySettingsBehaviour::instance();
    if (behaviour && behaviour->globalQualitySettings())
    {
        ((*behaviour->globalQualitySettings()).*cap)(width, height);
    }
}

} // namespace

void TerrainQualitySettingsBehaviour::CaculateWaterRenderTextureSize(int& width, int& height)
{
    CapByInstance(width, height, &TerrainQualitySettingsAsset::CaculateWaterRenderTextureSize);
}

void TerrainQualitySettingsBehaviour::CaculateBloomRenderTextureSize(int& width, int& height)
{
    CapByInstance(width, height, &TerrainQualitySettingsAsset::CaculateBloomRenderTextureSize);
}

void TerrainQualitySettingsBehaviour::CaculateSunRayRenderTextureSize(int& width, int& height)
{
    CapByInstance(width, height, &TerrainQualitySettingsAsset::CaculateSunRayRenderTextureSize);
}

void TerrainQualitySettingsBehaviour::CaculateBlurRenderTextureSize(int& width, int& height)
{
    CapByInstance(width, height, &TerrainQualitySettingsAsset::CaculateBlurRenderTextureSize);
}

} // namespace Palomir::SceneSystem::TerrainSupport
