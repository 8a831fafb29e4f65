#pragma once

#include "Base/Callbacks/Event.h"
#include "SceneSystem/Runtime/Settings/TerrainQualitySettings.h"

namespace Palomir::SceneSystem::TerrainSupport
{

/// The current quality level and temperature level, and the events through which the render subsystems hear of them.
/// The state lives as long as the application; nothing resets it.
class TerrainQualityGlobalSettings
{
public:
    enum class Mode
    {
        QualitySettings = 0,     ///< A quality level was applied.
        TemperatureSettings = 1, ///< A temperature level was chosen.
    };

    using TerrainQualitySettingsEvt = Event<const Ref<TerrainQualitySettings>&, Mode>;
    /// (`effectLOD`, `maxEffectLOD`).
    using OnEffectLODChangedDelegate = Event<int, int>;

    static inline int targetFrameRate = 60; ///< Nothing reads it.
    static inline int temperatureSettingIndex = 0;
    static inline bool dirty = false; ///< Kept for the game code.

    /// A default level until the game code chooses one; never empty.
    static const Ref<TerrainQualitySettings>& currentSetting();
    static void setCurrentSetting(Ref<TerrainQualitySettings> setting);

    /// A default level (every switch on) until one is chosen.
    static const Ref<TerrainTemperatureSettings>& temperatureSettings();
    /// Stores the level and its index, and raises nothing.
    static void SetTemperatureSettings(Ref<TerrainTemperatureSettings> settings, int index);

    /// Listeners are called in the order they were added.
    static TerrainQualitySettingsEvt& onQualitySettingsChange();
    static OnEffectLODChangedDelegate& onEffectLODChanged();

    /// Raises the change event with the current level, switches the weather object, rescales the map's fog, sets the
    /// glass planes' mode and raises the effect level-of-detail event.
    static void ApplyCurrentSetting();
    /// Raises the change event with the current level and `Mode::TemperatureSettings`.
    static void ApplyTemperatureSettings();
    static void ApplyChanges(Mode mode);

    /// Each answers its argument capped by the temperature level.
    static bool GetEnablePostEffect(bool flag);
    static bool GetEnableColorGrading(bool flag);
    static bool GetEnableWiggleGrading(bool flag);
    static bool GetEnableProjectiveShadowMap(bool flag);
    static float GetFarClipPlaneRate(float rate);

    /// Sets the engine's target frame rate.
    static void SetTargetFrameRate(int frameRate);
};

} // namespace Palomir::SceneSystem::TerrainSupport
