#include "Core/Runtime/Quality/PmrQualityGlobalSettings.h"

#include "Base/Objects/Lifetime.h"
#include "Base/Reflection/Reflect.h"
#include "Base/Text/Format.h"
#include "Engine/Application/Application.h"
#include "Engine/Scenes/Behaviour.h"
#include "Engine/Scenes/Scene.h"

namespace Palomir
{

PMR_REFLECT_ENUM(PmrQualitySettingMode, QualitySettings, TemperatureSettings);

namespace
{

constexpr float k_FrameRateCheckDelay = 0.5f;

struct State
{
    Ref<PmrTemperatureSettings> m_TemperatureSettings = New<PmrTemperatureSettings>();
    PmrQualityGlobalSettings::ChangeEvent m_OnQualitySettingsChange;
    Ref<IPmrQualitySettings> currentSetting;
    int frameRateRequests = 0; ///< Counts `SetTargetFrameRate` calls, so that a check can tell it was overtaken.
};

void SetEngineFrameRate(int frameRate)
{
    Application::environment().targetFrameRate = frameRate;
    Application::environment().vSyncCount = 0;
}

Routine CheckFrameRate(int frameRate, int request)
{
    co_await WaitSeconds(k_FrameRateCheckDelay);
    const int actual = Application::environment().targetFrameRate;
    // A later request of ours is not an overwrite: only its own check may restore a rate.
    const bool isLatestRequest = Immortal<State>().frameRateRequests == request;
    if (isLatestRequest && actual != frameRate)
    {
        EngineLog::Warning(Format("帧率设置可能被覆盖! 期望: {0}, 实际: {1}", frameRate, actual));
        SetEngineFrameRate(frameRate);
    }
}

} // namespace

const Ref<IPmrQualitySettings>& PmrQualityGlobalSettings::currentSetting()
{
    return Immortal<State>().currentSetting;
}

void PmrQualityGlobalSettings::setCurrentSetting(Ref<IPmrQualitySettings> setting)
{
    Immortal<State>().currentSetting = std::move(setting);
}

const Ref<PmrTemperatureSettings>& PmrQualityGlobalSettings::temperatureSettings()
{
    return Immortal<State>().m_TemperatureSettings;
}

void PmrQualityGlobalSettings::SetTemperatureSettings(Ref<PmrTemperatureSettings> val, int index)
{
    Immortal<State>().m_TemperatureSettings = std::move(val);
    temperatureSettingIndex = index;
}

PmrQualityGlobalSettings::ChangeEvent& PmrQualityGlobalSettings::onQualitySettingsChange()
{
    return Immortal<State>().m_OnQualitySettingsChange;
}

void PmrQualityGlobalSettings::ApplyChanges(PmrQualitySettingMode mode)
{
    // A copy, since a listener may change the level.
    const Ref<IPmrQualitySettings> setting = currentSetting();
    onQualitySettingsChange()(setting, mode);
}

bool PmrQualityGlobalSettings::GetEnablePostEffect(bool flag)
{
    return flag && temperatureSettings()->enablePostEffect;
}

bool PmrQualityGlobalSettings::GetEnableColorGrading(bool flag)
{
    return flag && temperatureSettings()->enableColorGrading;
}

bool PmrQualityGlobalSettings::GetEnableProjectiveShadowMap(bool flag)
{
    return flag && temperatureSettings()->enableProjectiveShadowMap;
}

float PmrQualityGlobalSettings::GetFarClipPlaneRate(float val)
{
    return std::min(val, temperatureSettings()->farClipPlanePercent);
}

void PmrQualityGlobalSettings::SetTargetFrameRate(int frameRate)
{
    targetFrameRate = frameRate;
    const int request = ++Immortal<State>().frameRateRequests;
    SetEngineFrameRate(frameRate);
    EngineLog::Info(Format("设置目标帧率: {0}, 当前Application.targetFrameRate: {1}, VSync: {2}", frameRate,
                           Application::environment().targetFrameRate, Application::environment().vSyncCount));
    if (const Ref<Behaviour> host = Scenes::FindFirst<Behaviour>())
    {
        host->StartRoutine(CheckFrameRate(frameRate, request));
    }
}

} // namespace Palomir
