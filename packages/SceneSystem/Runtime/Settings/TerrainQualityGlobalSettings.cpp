/*
 * Holds the current quality level and temperature level and passes them on to the rendering code.
 * Storing a level raises no event: the caller first sets it, then calls `ApplyCurrentSetting` or
 * `ApplyTemperatureSettings` to tell the listeners. The `GetEnable` methods and
 * `GetFarClipPlaneRate` work without events, limiting a quality level's own value by the
 * temperature level at the time of the call.
 */
#include "SceneSystem/Runtime/Settings/TerrainQualityGlobalSettings.h"

#include "Base/Objects/Lifetime.h"
#include "Base/Reflection/Reflect.h"
#include "Engine/Application/Application.h"
#include "Engine/Log/EngineLog.h"
#include "SceneSystem/Runtime/TerrainSupport/TerrainEnvironmentV2.h"
#include "SceneSystem/Runtime/TerrainSupport/TerrainGlassPlane.h"
#include "SceneSystem/Runtime/TerrainSupport/TerrainMapSettings.h"

#include <algorithm>

namespace Palomir::SceneSystem::TerrainSupport
{

PMR_REFLECT_ENUM(TerrainQualityGlobalSettings::Mode, QualitySettings, TemperatureSettings);

namespace
{

struct GlobalState
{
    // Both levels start as default objects and must stay non-null, since the methods below
    // dereference them without a check.
    Ref<TerrainTemperatureSettings> temperatureSettings = New<TerrainTemperatureSettings>();
    Ref<TerrainQualitySettings> currentSetting = New<TerrainQualitySettings>();
    TerrainQualityGlobalSettings::TerrainQualitySettingsEvt onQualitySettingsChange;
    TerrainQualityGlobalSettings::OnEffectLODChangedDelegate onEffectLODChanged;
};

GlobalState& state()
{
    return Immortal<GlobalState, TerrainQualityGlobalSettings>();
}

} // namespace

const Ref<TerrainQualitySettings>& TerrainQualityGlobalSettings::currentSetting()
{
    return state().currentSetting;
}

void TerrainQualityGlobalSettings::setCurrentSetting(Ref<TerrainQualitySettings> setting)
{
    state().currentSetting = std::move(setting);
}

const Ref<TerrainTemperatureSettings>& TerrainQualityGlobalSettings::temperatureSettings()
{
    return state().temperatureSettings;
}

// The index is stored as given and is not compared with the level; the caller keeps the two in
// step.
void TerrainQualityGlobalSettings::SetTemperatureSettings(Ref<TerrainTemperatureSettings> settings, int index)
{
    state().temperatureSettings = std::move(settings);
    temperatureSettingIndex = index;
}

TerrainQualityGlobalSettings::TerrainQualitySettingsEvt& TerrainQualityGlobalSettings::onQualitySettingsChange()
{
    return state().onQualitySettingsChange;
}

TerrainQualityGlobalSettings::OnEffectLODChangedDelegate& TerrainQualityGlobalSettings::onEffectLODChanged()
{
    return state().onEffectLODChanged;
}

void TerrainQualityGlobalSettings::ApplyCurrentSetting()
{
    // Taken first: a listener may choose another level, which is applied in its own next update. Until then every
    // step here follows the level that the listeners were told of.
    const Ref<TerrainQualitySettings> setting = currentSetting();
    // Listeners hear of the level first, before the weather object, the fog and the glass planes
    // are updated.
    RaiseGuarded(onQualitySettingsChange(), setting, Mode::QualitySettings);
    if (const Ref<TerrainEnvironmentV2> weather = TerrainEnvironmentV2::instance())
    {
        // The weather object and the map are optional: when either is absent, its step is skipped
        // and the rest still runs.
        weather->sceneObject()->SetActive(setting->enableWeather);
    }
    if (const Ref<TerrainMapSettings> map = TerrainMapSettings::Instance())
    {
        map->ResetFogSettings();
    }
    TerrainGlassPlane::globalReflectionMode = setting->glassPlaneReflectionMode;
    if (!onEffectLODChanged().empty())
    {
        RaiseGuarded(onEffectLODChanged(), setting->effectLOD(), TerrainQualitySettings::maxEffectLOD);
    }
}

void TerrainQualityGlobalSettings::ApplyTemperatureSettings()
{
    ApplyChanges(Mode::TemperatureSettings);
}

void TerrainQualityGlobalSettings::ApplyChanges(Mode mode)
{
    // A copy, so that every listener hears the level the raise began with even when one of them chooses another.
    const Ref<TerrainQualitySettings> setting = currentSetting();
    // Listeners get the quality level in both modes. For `Mode::TemperatureSettings` they have to
    // read the temperature level from `temperatureSettings()`.
    RaiseGuarded(onQualitySettingsChange(), setting, mode);
}

// Both sides must agree, here and in the three switches below: the temperature level can turn off
// what the quality level allows, but cannot turn on what it has off.
bool TerrainQualityGlobalSettings::GetEnablePostEffect(bool flag)
{
    return flag && temperatureSettings()->enablePostEffect;
}

bool TerrainQualityGlobalSettings::GetEnableColorGrading(bool flag)
{
    return flag && temperatureSettings()->enableColorGrading;
}

bool TerrainQualityGlobalSettings::GetEnableWiggleGrading(bool flag)
{
    return flag && temperatureSettings()->enableWiggle;
}

bool TerrainQualityGlobalSettings::GetEnableProjectiveShadowMap(bool flag)
{
    return flag && temperatureSettings()->enableProjectiveShadowMap;
}

float TerrainQualityGlobalSettings::GetFarClipPlaneRate(float rate)
{
    // The smaller value wins: with a cap of 0.5, a rate of 0.8 becomes 0.5, while a rate of 0.3
    // stays 0.3.
    return std::min(rate, temperatureSettings()->farClipPlanePercent);
}

void TerrainQualityGlobalSettings::SetTargetFrameRate(int frameRate)
{
    // Goes straight to the engine; the static `targetFrameRate` of this class keeps its value.
    Application::environment().targetFrameRate = frameRate;
}

} // namespace Palomir::SceneSystem::TerrainSupport
