#pragma once

#include "Base/Callbacks/Event.h"
#include "Core/Runtime/Quality/IPmrQualitySettings.h"
#include "Core/Runtime/Quality/PmrTemperatureSettings.h"

namespace Palomir
{

/// The current quality level and temperature level. The game code sets them; listeners hear of a change only when it
/// is applied.
class PmrQualityGlobalSettings
{
public:
    /// Receives the current quality level, which may be empty, and what was applied.
    using ChangeEvent = Event<const Ref<IPmrQualitySettings>&, PmrQualitySettingMode>;

    static inline int targetFrameRate = 60;
    static inline int temperatureSettingIndex = 0;
    static inline bool dirty = false; ///< Kept for the game code.

    static const Ref<IPmrQualitySettings>& currentSetting();
    static void setCurrentSetting(Ref<IPmrQualitySettings> setting);

    static const Ref<PmrTemperatureSettings>& temperatureSettings();
    static void SetTemperatureSettings(Ref<PmrTemperatureSettings> val, int index);

    static ChangeEvent& onQualitySettingsChange();
    static void ApplyCurrentSetting() { ApplyChanges(PmrQualitySettingMode::QualitySettings); }
    static void ApplyTemperatureSettings() { ApplyChanges(PmrQualitySettingMode::TemperatureSettings); }
    static void ApplyChanges(PmrQualitySettingMode mode);

    /// These four cap a quality level's value by the temperature level.
    static bool GetEnablePostEffect(bool flag);
    static bool GetEnableColorGrading(bool flag);
    static bool GetEnableProjectiveShadowMap(bool flag);
    static float GetFarClipPlaneRate(float val);

    /// Sets the engine's frame rate and turns vertical sync off. If any behaviour is active, the rate is checked half a
    /// second later, and set again when something has overwritten it.
    static void SetTargetFrameRate(int frameRate);
};

} // namespace Palomir
