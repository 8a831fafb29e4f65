/*
 * Binds a panel's sliders and toggles to the current quality level. A routine waits for the main
 * camera, then registers the refresh functions, which wire the controls on their first run. From
 * then on an edit writes into the level and raises `m_Dirty`; LateUpdate applies the level, which
 * raises `m_UIDirty`, and then runs the registered refreshes, so the texts show values read after
 * the apply. The refreshes build their texts in the shared buffer `m_SB`, which each must leave
 * empty for the next.
 */
#include "SceneSystem/Runtime/TerrainSupport/TerrainQualitySettingsUIBehaviour.h"

#include "Base/Reflection/Reflect.h"
#include "Base/Text/Format.h"
#include "Engine/Rendering/RenderSettings.h"
#include "Engine/Scenes/Layers.h"
#include "SceneSystem/Runtime/Settings/TerrainQualityGlobalSettings.h"
#include "SceneSystem/Runtime/TerrainSupport/TerrainEffectCullGroupSphereManager.h"
#include "SceneSystem/Runtime/TerrainSupport/TerrainGlobals.h"
#include "SceneSystem/Runtime/TerrainSupport/TerrainMapCameraDistanceLayerGlobalSettings.h"
#include "SceneSystem/Runtime/TerrainSupport/TerrainMapSettings.h"
#include "SceneSystem/Runtime/TerrainSupport/TerrainSystem.h"
#include "SceneSystem/Runtime/TerrainSupport/VegetationSystem/GrassSystemInstancingBuffer.h"

namespace Palomir::SceneSystem::TerrainSupport
{

PMR_REFLECT(TerrainQualitySettingsUIBehaviour, Behaviour)
{
}

namespace
{

constexpr std::string_view k_Root = "Root";
constexpr std::string_view k_CameraLayerDistanceScale = "cameraLayerDistanceScale";
constexpr std::string_view k_FarClipPlaneRate = "farClipPlaneRate";
constexpr std::string_view k_CullGroupDistanceScale = "cullGroupDistanceScale";
constexpr std::string_view k_VegetationCullGroupDistanceScale = "vegetationCullGroupDistanceScale";
constexpr std::string_view k_FogDistanceRate = "fogDistanceRate";
constexpr std::string_view k_EnablePostEffect = "switches/enablePostEffect";
constexpr std::string_view k_EnableGloss = "switches/enableGloss";
constexpr std::string_view k_EnableWeather = "switches/enableWeather";
constexpr std::string_view k_EnableWeatherScreen = "switches/enableWeatherScreen";
constexpr std::string_view k_SettingsName = "currentTerrainSettings/Name";
// An alpha of 0.01 still counts as visible, one of 0.005 does not.
constexpr float k_VisibleAlpha = 0.01f;

const Ref<TerrainQualitySettings>& Level()
{
    return TerrainQualityGlobalSettings::currentSetting();
}

// Asked for anew at each use, so a refresh reads the camera that the terrain system holds at that
// moment.
Ref<Camera> MainCamera()
{
    return TerrainSystemLocator::TerrainSystemInstance()->mainCamera();
}

std::string OneDecimal(float value)
{
    return FormatValue(value, "F1");
}

} // namespace

void TerrainQualitySettingsUIBehaviour::Awake()
{
    m_Root = transform()->Find(k_Root);
    // Without "Root", `Group` finds nothing and the refreshes pass over their controls. Without a
    // canvas group on it, LateUpdate leaves the active state of "Root" alone.
    if (m_Root)
    {
        m_RootCanvasGroup = m_Root->GetComponent<CanvasGroup>();
    }
}

void TerrainQualitySettingsUIBehaviour::Start()
{
    StartRoutine(WaitForCamera());
}

Routine TerrainQualitySettingsUIBehaviour::WaitForCamera()
{
    while (!MainCamera())
    {
        co_await NextFrame();
    }
    // The refreshes dereference the level, so none may be registered without one. The routine then
    // ends for good: no control gets a listener, and later refresh steps walk an empty list.
    if (!Level())
    {
        co_return;
    }
    Register(&TerrainQualitySettingsUIBehaviour::Refresh_cameraLayerDistanceScale);
    Register(&TerrainQualitySettingsUIBehaviour::Refresh_farClipPlaneRate);
    Register(&TerrainQualitySettingsUIBehaviour::Refresh_cullGroupDistanceScale);
    Register(&TerrainQualitySettingsUIBehaviour::Refresh_vegetationCullGroupDistanceScale);
    Register(&TerrainQualitySettingsUIBehaviour::Refresh_fogDistanceRate);
    Register(&TerrainQualitySettingsUIBehaviour::Refresh_switches);
    // The registrations have already filled the controls once; this asks for one more pass, with
    // `init` false, in the next refresh step.
    m_UIDirty = true;
    TerrainMapSettings::onAfterSceneLoaded() += Bind(this, &TerrainQualitySettingsUIBehaviour::RefreshUI);
}

void TerrainQualitySettingsUIBehaviour::Register(RefreshFunction refresh)
{
    (this->*refresh)(true);
    // Added after the `init` call, so a function in the list has had its chance to wire its
    // controls and RefreshStep can pass false.
    m_RefreshList.push_back(refresh);
}

void TerrainQualitySettingsUIBehaviour::LateUpdate()
{
    // The child "Root" is switched, not this object, so LateUpdate keeps running while the panel
    // is hidden and can show it again when the alpha rises.
    if (m_RootCanvasGroup && m_Root)
    {
        const bool visible = m_RootCanvasGroup->alpha >= k_VisibleAlpha;
        if (m_Root->sceneObject()->activeSelf() != visible)
        {
            m_Root->sceneObject()->SetActive(visible);
        }
    }
    UpdateDirty();
}

void TerrainQualitySettingsUIBehaviour::UpdateDirty()
{
    // Must come before RefreshStep: it raises `m_UIDirty`, so the distances that the apply derives
    // are shown in the same call and not a frame later.
    ApplyStep();
    RefreshStep();
}

void TerrainQualitySettingsUIBehaviour::ApplyStep()
{
    if (!m_Dirty)
    {
        return;
    }
    // Lowered before the apply, so an edit made while the level is being applied raises it again
    // and is handled by the next call.
    m_Dirty = false;
    m_UIDirty = true;
    TerrainQualityGlobalSettings::ApplyCurrentSetting();
}

void TerrainQualitySettingsUIBehaviour::RefreshStep()
{
    // Without a level `m_UIDirty` stays up, so the request is kept until a level exists. This
    // check is also what lets the refresh functions use `Level()` without testing it.
    if (!Level() || !m_UIDirty)
    {
        return;
    }
    m_UIDirty = false;
    // By index: a refresh may register more.
    for (size_t i = 0; i < m_RefreshList.size(); ++i)
    {
        (this->*m_RefreshList[i])(false);
    }
}

Ref<Transform> TerrainQualitySettingsUIBehaviour::Group(std::string_view path) const
{
    return m_Root ? m_Root->Find(path) : nullptr;
}

Ref<Text> TerrainQualitySettingsUIBehaviour::Desc(std::string_view group) const
{
    const Ref<Transform> found = Group(group);
    const Ref<Transform> desc = found ? found->Find("Desc") : nullptr;
    return desc ? desc->GetComponent<Text>() : nullptr;
}

void TerrainQualitySettingsUIBehaviour::FlushInto(const Ref<Text>& text)
{
    if (text)
    {
        text->setText(m_SB);
    }
    // Emptied even when there is no text to write to; otherwise the leftover would open the next
    // text built in the buffer.
    m_SB.clear();
}

Ref<Slider> TerrainQualitySettingsUIBehaviour::SetSlider(const Ref<Transform>& group, float value)
{
    Ref<Slider> slider = group ? group->GetComponentInChildren<Slider>(true) : nullptr;
    if (!slider)
    {
        return nullptr;
    }
    slider->SetValueWithoutNotify(value);
    // The silent set above does not reach the edit handlers, which otherwise update this text, so
    // it is done here.
    UpdateSliderText(slider);
    return slider;
}

void TerrainQualitySettingsUIBehaviour::UpdateSliderText(const Ref<Slider>& slider)
{
    const Ref<Transform> child = slider ? slider->transform()->Find("Text") : nullptr;
    if (const Ref<Text> text = child ? child->GetComponent<Text>() : nullptr)
    {
        // Reads the value back from the slider instead of taking the one passed to SetSlider, so
        // the text agrees with what the control holds. A value of 0.75 set on the slider is shown
        // with a single decimal.
        text->setText(OneDecimal(slider->value()));
    }
}

void TerrainQualitySettingsUIBehaviour::RefreshSlider(SliderRow row, std::string_view group, float value, bool init)
{
    const Ref<Slider> slider = SetSlider(Group(group), value);
    // Listeners are added on the `init` call only; adding them at each refresh would run a handler
    // several times for one edit. A row without a slider keeps an empty entry in `m_Sliders`,
    // which UpdateSliderText accepts.
    if (!init || !slider)
    {
        return;
    }
    m_Sliders[row] = slider;
    switch (row)
    {
    case CameraLayerDistanceScale:
        slider->onValueChanged += Bind(this, &TerrainQualitySettingsUIBehaviour::OnCameraLayerDistanceScale);
        break;
    case FarClipPlaneRate:
        slider->onValueChanged += Bind(this, &TerrainQualitySettingsUIBehaviour::OnFarClipPlaneRate);
        break;
    case CullGroupDistanceScale:
        slider->onValueChanged += Bind(this, &TerrainQualitySettingsUIBehaviour::OnCullGroupDistanceScale);
        break;
    case VegetationCullGroupDistanceScale:
        slider->onValueChanged += Bind(this, &TerrainQualitySettingsUIBehaviour::OnVegetationCullGroupDistanceScale);
        break;
    case FogDistanceRate:
        slider->onValueChanged += Bind(this, &TerrainQualitySettingsUIBehaviour::OnFogDistanceRate);
        break;
    // Not a row, only the size of `m_Sliders`. A new row goes before it in the enum and needs its
    // own case here, or its slider will be shown but never write to the level.
    case SliderRowCount:
        break;
    }
}

void TerrainQualitySettingsUIBehaviour::Refresh_cameraLayerDistanceScale(bool init)
{
    const Ref<TerrainQualitySettings>& level = Level();
    RefreshSlider(CameraLayerDistanceScale, k_CameraLayerDistanceScale, level->cameraLayerDistanceScale, init);
    const Ref<Camera> camera = MainCamera();
    for (const int layer : {TerrainGlobals::distanceCull_Dst0, TerrainGlobals::distanceCull_Dst1,
                            TerrainGlobals::distanceCull_Dst2, TerrainGlobals::distanceCull_Dst3})
    {
        // The sign is tested before the cast, because -1 as `size_t` would become a huge index. A
        // layer outside the array, or a missing camera, is listed with distance 0.
        const bool known = camera && layer >= 0 && static_cast<size_t>(layer) < camera->layerCullDistances.size();
        const float distance = known ? camera->layerCullDistances[static_cast<size_t>(layer)] : 0.0f;
        m_SB += Format("{0}={1}\n", Layers::LayerToName(layer), distance);
    }
    FlushInto(Desc(k_CameraLayerDistanceScale));
    m_SB += "当前场景配置:";
    m_SB += TerrainMapCameraDistanceLayerGlobalSettings::activeSettingName();
    m_SB += " : ";
    m_SB += "当前品质配置:";
    m_SB += level->name;
    // Looked up from this object and not through `Group`, so this text does not depend on "Root"
    // being found.
    const Ref<Transform> name = transform()->Find(k_SettingsName);
    FlushInto(name ? name->GetComponent<Text>() : nullptr);
    SetSlider(Group(k_CameraLayerDistanceScale), level->cameraLayerDistanceScale);
}

void TerrainQualitySettingsUIBehaviour::Refresh_farClipPlaneRate(bool init)
{
    RefreshSlider(FarClipPlaneRate, k_FarClipPlaneRate, Level()->farClipPlanePercent(), init);
    // Without a camera nothing is appended, and the flush below then blanks the description
    // instead of leaving an old distance in it.
    if (const Ref<Camera> camera = MainCamera())
    {
        m_SB += Format("{0}.farClipPlane={1}", camera->name(), camera->farClipPlane);
    }
    FlushInto(Desc(k_FarClipPlaneRate));
}

void TerrainQualitySettingsUIBehaviour::AppendDistances(const std::vector<float>& distances)
{
    if (distances.empty())
    {
        m_SB += "None";
        return;
    }
    m_SB += "距离:";
    // Distances 12.5 and 30 give "距离:12.5,30.0," with a comma after the last one too.
    for (const float distance : distances)
    {
        m_SB += OneDecimal(distance);
        m_SB += ",";
    }
}

void TerrainQualitySettingsUIBehaviour::Refresh_cullGroupDistanceScale(bool init)
{
    RefreshSlider(CullGroupDistanceScale, k_CullGroupDistanceScale, Level()->cullGroupDistanceScale, init);
    const Ref<TerrainMapSettings> map = TerrainMapSettings::Instance();
    // Leaves before anything is appended, so the description keeps its former text and `m_SB`
    // stays empty. With a map but no manager, the empty list below writes "None" instead.
    if (!map)
    {
        return;
    }
    const auto manager = map->GetComponentInChildren<TerrainEffectCullGroupSphereManager>(true);
    AppendDistances(manager ? manager->runtimeDistances() : std::vector<float>());
    FlushInto(Desc(k_CullGroupDistanceScale));
}

void TerrainQualitySettingsUIBehaviour::Refresh_vegetationCullGroupDistanceScale(bool init)
{
    RefreshSlider(VegetationCullGroupDistanceScale, k_VegetationCullGroupDistanceScale,
                  Level()->vegetationCullGroupDistanceScale, init);
    const Ref<TerrainMapSettings> map = TerrainMapSettings::Instance();
    if (!map)
    {
        return;
    }
    const auto grass = map->GetComponentInChildren<Terrain::VegetationSystem::GrassSystemInstancingBuffer>(true);
    AppendDistances(grass ? grass->runtimeDistances() : std::vector<float>());
    FlushInto(Desc(k_VegetationCullGroupDistanceScale));
}

void TerrainQualitySettingsUIBehaviour::Refresh_fogDistanceRate(bool init)
{
    RefreshSlider(FogDistanceRate, k_FogDistanceRate, Level()->fogDistanceRate, init);
    // The map serves only as a condition here; the distance itself comes from the global render
    // settings.
    if (!TerrainMapSettings::Instance())
    {
        return;
    }
    m_SB += "雾效远端距离:";
    m_SB += OneDecimal(RenderSettings::fogEndDistance);
    FlushInto(Desc(k_FogDistanceRate));
}

void TerrainQualitySettingsUIBehaviour::Refresh_switches(bool init)
{
    const Ref<TerrainQualitySettings>& level = Level();
    // One row per toggle: its path below "Root", the level's present value and the handler for an
    // edit. A further switch needs a row here and a handler that raises `m_Dirty`.
    struct Switch
    {
        std::string_view path;
        bool value;
        void (TerrainQualitySettingsUIBehaviour::*edited)(bool);
    };
    const std::array<Switch, 4> switches{{
        {k_EnablePostEffect, level->enablePostEffect(), &TerrainQualitySettingsUIBehaviour::OnEnablePostEffect},
        {k_EnableGloss, level->enableGloss, &TerrainQualitySettingsUIBehaviour::OnEnableGloss},
        {k_EnableWeather, level->enableWeather, &TerrainQualitySettingsUIBehaviour::OnEnableWeather},
        {k_EnableWeatherScreen, level->enableWeatherScreen, &TerrainQualitySettingsUIBehaviour::OnEnableWeatherScreen},
    }};
    for (const Switch& each : switches)
    {
        const Ref<Transform> found = Group(each.path);
        const Ref<Toggle> toggle = found ? found->GetComponent<Toggle>() : nullptr;
        if (!toggle)
        {
            // A layout may lack a toggle; the others are still set and wired.
            continue;
        }
        toggle->SetIsOnWithoutNotify(each.value);
        if (init)
        {
            toggle->onValueChanged += Bind(this, each.edited);
        }
    }
}

void TerrainQualitySettingsUIBehaviour::SliderEdited(SliderRow row)
{
    // RefreshSlider stores the slider before it adds the listener, so the entry is filled by the
    // time an edit arrives.
    UpdateSliderText(m_Sliders[row]);
    m_Dirty = true;
}

void TerrainQualitySettingsUIBehaviour::OnCameraLayerDistanceScale(float value)
{
    // The level changes at once, but its effect waits for ApplyStep. Three changes of a dragged
    // slider before one LateUpdate therefore cost a single apply.
    Level()->cameraLayerDistanceScale = value;
    SliderEdited(CameraLayerDistanceScale);
}

void TerrainQualitySettingsUIBehaviour::OnFarClipPlaneRate(float value)
{
    // Goes through the setter, and the next refresh shows what `farClipPlanePercent()` returns,
    // which may differ from the value chosen on the slider.
    Level()->setFarClipPlanePercent(value);
    SliderEdited(FarClipPlaneRate);
}

void TerrainQualitySettingsUIBehaviour::OnCullGroupDistanceScale(float value)
{
    Level()->cullGroupDistanceScale = value;
    SliderEdited(CullGroupDistanceScale);
}

void TerrainQualitySettingsUIBehaviour::OnVegetationCullGroupDistanceScale(float value)
{
    Level()->vegetationCullGroupDistanceScale = value;
    SliderEdited(VegetationCullGroupDistanceScale);
}

void TerrainQualitySettingsUIBehaviour::OnFogDistanceRate(float value)
{
    Level()->fogDistanceRate = value;
    SliderEdited(FogDistanceRate);
}

void TerrainQualitySettingsUIBehaviour::OnEnablePostEffect(bool value)
{
    Level()->setEnablePostEffect(value);
    // A toggle has no value text to update, so the handlers of the switches raise the flag
    // directly instead of calling SliderEdited.
    m_Dirty = true;
}

void TerrainQualitySettingsUIBehaviour::OnEnableGloss(bool value)
{
    Level()->enableGloss = value;
    m_Dirty = true;
}

void TerrainQualitySettingsUIBehaviour::OnEnableWeather(bool value)
{
    Level()->enableWeather = value;
    m_Dirty = true;
}

void TerrainQualitySettingsUIBehaviour::OnEnableWeatherScreen(bool value)
{
    Level()->enableWeatherScreen = value;
    m_Dirty = true;
}

} // namespace Palomir::SceneSystem::TerrainSupport
