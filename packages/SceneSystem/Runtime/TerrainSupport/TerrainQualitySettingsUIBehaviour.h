#pragma once

#include "Engine/Canvas/CanvasGroup.h"
#include "Engine/Canvas/Slider.h"
#include "Engine/Canvas/Text.h"
#include "Engine/Canvas/Toggle.h"
#include "Engine/Routines/Routine.h"
#include "Engine/Scenes/Behaviour.h"
#include "SceneSystem/Runtime/Settings/TerrainQualitySettings.h"

#include <array>
#include <string>
#include <vector>

namespace Palomir::SceneSystem::TerrainSupport
{

/// An in-game debug panel for testers: sliders and switches that show the current quality level, edit it in place
/// and apply it through the quality hub once, late in the frame; beside them the values that the render subsystems
/// derived (camera layer distances, far clip plane, effect and grass cull distances, fog end). It keeps no copy of the
/// level. Its layout lies below its child "Root", whose canvas group's alpha shows or hides it.
///
/// A refresh sets the controls without notifying, so showing a gated value (the far clip percentage, the post effect)
/// never writes it back into the level.
class TerrainQualitySettingsUIBehaviour : public Behaviour
{
    PMR_DESCRIBED;

public:
    using RefreshFunction = void (TerrainQualitySettingsUIBehaviour::*)(bool init);

    /// Marks the texts and controls for a refresh late in the frame.
    void RefreshUI() { m_UIDirty = true; }
    /// Applies the edits and refreshes at once.
    void UpdateDirty();
    /// Calls the refresh once to wire its controls, then keeps it for every refresh.
    void Register(RefreshFunction refresh);

    void Refresh_cameraLayerDistanceScale(bool init);
    void Refresh_farClipPlaneRate(bool init);
    void Refresh_cullGroupDistanceScale(bool init);
    void Refresh_vegetationCullGroupDistanceScale(bool init);
    void Refresh_fogDistanceRate(bool init);
    void Refresh_switches(bool init);

    /// Sets the first slider below the group without notifying and shows its value; empty without one.
    Ref<Slider> SetSlider(const Ref<Transform>& group, float value);
    /// Writes the value with one decimal into the slider's child "Text".
    void UpdateSliderText(const Ref<Slider>& slider);

    bool isDirty() const { return m_Dirty; }
    bool isUIDirty() const { return m_UIDirty; }

protected:
    void Awake() override;
    void Start() override;
    void LateUpdate() override;

private:
    enum SliderRow
    {
        CameraLayerDistanceScale,
        FarClipPlaneRate,
        CullGroupDistanceScale,
        VegetationCullGroupDistanceScale,
        FogDistanceRate,
        SliderRowCount,
    };

    Routine WaitForCamera();
    void ApplyStep();
    void RefreshStep();
    Ref<Transform> Group(std::string_view path) const;
    /// The text of the group's child "Desc", or empty.
    Ref<Text> Desc(std::string_view group) const;
    /// Writes `m_SB` into the text, when there is one, and empties it.
    void FlushInto(const Ref<Text>& text);
    /// Sets the row's slider from the level and, on the first call, wires its listener.
    void RefreshSlider(SliderRow row, std::string_view group, float value, bool init);
    void AppendDistances(const std::vector<float>& distances);

    void OnCameraLayerDistanceScale(float value);
    void OnFarClipPlaneRate(float value);
    void OnCullGroupDistanceScale(float value);
    void OnVegetationCullGroupDistanceScale(float value);
    void OnFogDistanceRate(float value);
    void OnEnablePostEffect(bool value);
    void OnEnableGloss(bool value);
    void OnEnableWeather(bool value);
    void OnEnableWeatherScreen(bool value);
    /// After an edit of a slider: its text, and the apply step.
    void SliderEdited(SliderRow row);

    std::string m_SB;
    bool m_Dirty = false;
    bool m_UIDirty = false;
    std::vector<RefreshFunction> m_RefreshList;
    Ref<Transform> m_Root;
    Ref<CanvasGroup> m_RootCanvasGroup;
    std::array<Ref<Slider>, SliderRowCount> m_Sliders;
};

} // namespace Palomir::SceneSystem::TerrainSupport
