/*
 * Chooses the main camera's cull distances and far clip plane from a stack of registered scene
 * settings and the current quality level. Adding, removing and the quality event all end in Apply,
 * which reads the last entry of the stack and uses the defaults when the stack is empty. The live
 * instance and the active name are kept at file level, so the static accessors work without an
 * instance. TerrainGlobals has to resolve its layers first, since the scene distances are stored
 * at those indices.
 */
#include "SceneSystem/Runtime/TerrainSupport/TerrainMapCameraDistanceLayerGlobalSettings.h"

#include "Base/Objects/Lifetime.h"
#include "Base/Reflection/Reflect.h"
#include "Engine/Log/EngineLog.h"
#include "SceneSystem/Runtime/TerrainSupport/TerrainGlobals.h"
#include "SceneSystem/Runtime/TerrainSupport/TerrainMapCameraDistanceLayerSettings.h"
#include "SceneSystem/Runtime/TerrainSupport/TerrainSystem.h"

#include <algorithm>

namespace Palomir::SceneSystem::TerrainSupport
{

PMR_REFLECT(TerrainMapCameraDistanceLayerGlobalSettings, Behaviour)
{
    PMR_FIELD(defaultLayerDistance);
    PMR_FIELD(layerDistance);
    PMR_FIELD(globalFarClipPlane);
    PMR_RUNTIME_FIELD(m_Settings);
}

namespace
{

Weak<TerrainMapCameraDistanceLayerGlobalSettings>& s_Singleton()
{
    return Immortal<Weak<TerrainMapCameraDistanceLayerGlobalSettings>, TerrainMapCameraDistanceLayerGlobalSettings>();
}

std::string& s_ActiveSettingName()
{
    return Immortal<std::string, TerrainMapCameraDistanceLayerGlobalSettings>();
}

/// A layer that the project's layer table lacks resolves to -1 and has no entry to write.
void SetLayerDistance(std::vector<float>& layerDistance, int layer, float distance)
{
    if (layer >= 0 && static_cast<size_t>(layer) < layerDistance.size())
    {
        layerDistance[static_cast<size_t>(layer)] = distance;
    }
}

} // namespace

Ref<TerrainMapCameraDistanceLayerGlobalSettings> TerrainMapCameraDistanceLayerGlobalSettings::singleton()
{
    return s_Singleton().Lock();
}

const std::string& TerrainMapCameraDistanceLayerGlobalSettings::activeSettingName()
{
    return s_ActiveSettingName();
}

void TerrainMapCameraDistanceLayerGlobalSettings::Awake()
{
    s_Singleton() = Weak(this);
    TerrainQualityGlobalSettings::onQualitySettingsChange() +=
        Bind(this, &TerrainMapCameraDistanceLayerGlobalSettings::OnQualitySettingsChange);
}

void TerrainMapCameraDistanceLayerGlobalSettings::OnDestroy()
{
    s_Singleton() = nullptr;
    // Undoes the subscription made in Awake, with the same object and method, so that the event
    // does not call into a destroyed behaviour.
    TerrainQualityGlobalSettings::onQualitySettingsChange() -=
        Bind(this, &TerrainMapCameraDistanceLayerGlobalSettings::OnQualitySettingsChange);
}

void TerrainMapCameraDistanceLayerGlobalSettings::Add(const Ref<TerrainMapCameraDistanceLayerSettings>& settings)
{
    // Apply reads the back of the list, so the newest settings take over at once. Settings added
    // twice need two removals.
    m_Settings.push_back(settings);
    Apply(TerrainQualityGlobalSettings::currentSetting());
}

void TerrainMapCameraDistanceLayerGlobalSettings::Remove(const Ref<TerrainMapCameraDistanceLayerSettings>& settings)
{
    // Settings may leave from any position: with A, B and C registered, removing B leaves C in
    // force, while removing C puts B in force. Settings that were not registered erase nothing,
    // yet the level is still applied.
    const auto entry = std::ranges::find(m_Settings, settings);
    if (entry != m_Settings.end())
    {
        m_Settings.erase(entry);
    }
    Apply(TerrainQualityGlobalSettings::currentSetting());
}

void TerrainMapCameraDistanceLayerGlobalSettings::OnQualitySettingsChange(const Ref<TerrainQualitySettings>& level,
                                                                          TerrainQualityGlobalSettings::Mode /*mode*/)
{
    Apply(level);
}

void TerrainMapCameraDistanceLayerGlobalSettings::Apply(const Ref<TerrainQualitySettings>& level)
{
    if (!level)
    {
        return;
    }
    const Ref<Camera> camera = TerrainSystemLocator::TerrainSystemInstance()->mainCamera();
    if (!camera)
    {
        return;
    }
    if (m_Settings.empty())
    {
        ApplyDefaultSettings(camera, level);
        return;
    }
    const Ref<TerrainMapCameraDistanceLayerSettings> top = m_Settings.back();
    if (!top)
    {
        // The entry before it waits for the next call.
        EngineLog::Error("TerrainMapCameraDistanceLayerSettings is missing");
        m_Settings.pop_back();
        ApplyDefaultSettings(camera, level);
        return;
    }
    const Ref<TerrainMapCameraDistanceLayerProfile>& profile = top->cameraDistanceLayerProfile();
    if (!profile)
    {
        // The camera and the active name stay as the last successful call left them; the defaults
        // are not applied here.
        EngineLog::Error("cameraDistanceLayerProfile is missing");
        return;
    }
    s_ActiveSettingName() = top->settingName;
    ApplyLayerCullDistances(camera, layerDistance, *level, *top);
    camera->farClipPlane = GetFarClipPlane(profile->farClipPlane, *level);
}

void TerrainMapCameraDistanceLayerGlobalSettings::ApplyDefaultSettings(const Ref<Camera>& camera,
                                                                       const Ref<TerrainQualitySettings>& level)
{
    camera->layerCullSpherical = false;
    // The default distances go to the camera unscaled; the level affects only the far clip plane
    // on this path.
    camera->layerCullDistances = defaultLayerDistance;
    s_ActiveSettingName() = k_GlobalSettingName;
    camera->farClipPlane = GetFarClipPlane(globalFarClipPlane, *level);
}

void TerrainMapCameraDistanceLayerGlobalSettings::ApplyLayerCullDistances(
    const Ref<Camera>& camera, std::vector<float>& layerDistance, const TerrainQualitySettings& level,
    TerrainMapCameraDistanceLayerSettings& topSettings)
{
    // Each distance is the profile's times this scale, but never below the level's own value. A
    // profile distance of 50 at a scale of 0.5 gives 25, which stands against a level value of 20
    // but is raised to 40 by a level value of 40.
    const float scale = level.cameraLayerDistanceScale;
    const TerrainMapCameraDistanceLayerProfile& profile = *topSettings.cameraDistanceLayerProfile();
    SetLayerDistance(layerDistance, TerrainGlobals::distanceDefaultLayer,
                     std::max(level.defaultCullDistance, profile.defaultCullDistance() * scale));
    SetLayerDistance(layerDistance, TerrainGlobals::distanceCull_Dst0,
                     std::max(level.distanceCull_Dst0, profile.distanceCull_Dst0() * scale));
    SetLayerDistance(layerDistance, TerrainGlobals::distanceCull_Dst1,
                     std::max(level.distanceCull_Dst1, profile.distanceCull_Dst1() * scale));
    SetLayerDistance(layerDistance, TerrainGlobals::distanceCull_Dst2,
                     std::max(level.distanceCull_Dst2, profile.distanceCull_Dst2() * scale));
    SetLayerDistance(layerDistance, TerrainGlobals::distanceCull_Dst3,
                     std::max(level.distanceCull_Dst3, profile.distanceCull_Dst3() * scale));
    camera->layerCullSpherical = true;
    // Entries of the other layers pass through with whatever layerDistance already held.
    camera->layerCullDistances = layerDistance;
}

float TerrainMapCameraDistanceLayerGlobalSettings::GetFarClipPlane(float farClipPlane,
                                                                   const TerrainQualitySettings& level)
{
    // The percent is a plain factor, so 1 keeps the full distance. A plane of 300 at 0.5 becomes
    // 150, and a minimum of 200 would raise that to 200.
    return std::max(level.farClipPlanePercent() * farClipPlane, level.farClipPlaneMin());
}

// Takes the value as given, without the scaling and minimum of GetFarClipPlane; the next Apply
// that gets as far as the camera's clip plane overwrites it.
void TerrainMapCameraDistanceLayerGlobalSettings::ApplyFarClipPlane(const Ref<Camera>& camera, float farClipPlane) const
{
    camera->farClipPlane = farClipPlane;
}

} // namespace Palomir::SceneSystem::TerrainSupport
