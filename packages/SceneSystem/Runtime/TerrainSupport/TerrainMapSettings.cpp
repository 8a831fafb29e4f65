/*
 * Prepares a loaded map for rendering, once per settings object. A coroutine calls the
 * scene-loaded listeners in load order, waiting a frame after each, then publishes the map, sets
 * up its key light and fog, and raises an event. It holds the settings object weakly and locks it
 * again for each step, since the map may be destroyed during a wait. The published instance and
 * the event are shared by all maps, while the light, the fog record and the LOD roots belong to
 * one settings object. The remaining methods work on demand: they hand a camera to the listeners,
 * replay the fog or pass on a lightmap index.
 */
#include "SceneSystem/Runtime/TerrainSupport/TerrainMapSettings.h"

#include "Base/Objects/Lifetime.h"
#include "Base/Reflection/Reflect.h"
#include "Base/Text/Format.h"
#include "Base/Text/Unicode.h"
#include "SceneSystem/Runtime/Settings/TerrainQualityGlobalSettings.h"
#include "SceneSystem/Runtime/TerrainSupport/BillboardConstraintLateUpdate.h"
#include "SceneSystem/Runtime/TerrainSupport/TerrainMapLightmapSettings.h"
#include "SceneSystem/Runtime/TerrainSupport/TerrainSupportSystem.h"

#include <algorithm>

namespace Palomir::SceneSystem::TerrainSupport
{

PMR_REFLECT(TerrainMapSettings::TerrainFogSettings)
{
    PMR_FIELD(fogDensity);
    PMR_FIELD(fogColor);
    PMR_FIELD(fogMode);
    PMR_FIELD(fogEndDistance);
    PMR_FIELD(fogStartDistance);
    PMR_FIELD(fog);
}

PMR_REFLECT(TerrainMapSettings, TerrainRendererSortingOrderBehavior)
{
    PMR_FIELD(maxVertexCount);
    PMR_FIELD(maxMaterialRefCount);
    PMR_FIELD(isAlphaStageScene);
    PMR_FIELD(keyLightAlwaysOppositToCamera);
    PMR_FIELD(supportOcclusionCulling);
    PMR_FIELD(navMeshRoot);
    PMR_FIELD(dynamicLightRoot);
    PMR_FIELD(m_KeyLight);
    PMR_FIELD(animationRoot);
    PMR_FIELD(m_NeedStaticOcclusionCulling);
    PMR_FIELD(m_EnvironmentRenderSettingProfile);
    PMR_FIELD(useEnvironmentRenderSettingProfile);
    PMR_FIELD(fogSettings);
    PMR_FIELD(shadowReceiver);
    PMR_FIELD(cameraEffectSceneObject);
    PMR_RUNTIME_FIELD(m_HasInvokeAfterSceneLoaded);
}

namespace
{

// A name's position here is its slot in `mapLODRoot`, so the order matters.
constexpr std::array<std::string_view, 4> k_LODRootNames = {"lod1", "lod2", "lod3", "lod4"};
constexpr std::string_view k_ConstraintName = "LightDirConstraint";
constexpr std::string_view k_WarningType = "[WARNING]";
constexpr float k_RightAngle = 90.0f;
constexpr float k_StraightAngle = 180.0f;

struct MapSettingsState
{
    Ref<TerrainMapSettings> instance;
    Event<> onAfterSceneLoaded;
};

MapSettingsState& state()
{
    return Immortal<MapSettingsState, TerrainMapSettings>();
}

std::string_view TrueOrFalse(bool value)
{
    return value ? "True" : "False";
}

} // namespace

// Takes the engine's values as they stand, so a record made after `Reset` holds distances that are
// already scaled.
void TerrainMapSettings::TerrainFogSettings::Record()
{
    fogDensity = RenderSettings::fogDensity;
    fogColor = RenderSettings::fogColor;
    fogMode = RenderSettings::fogMode;
    fogEndDistance = RenderSettings::fogEndDistance;
    fogStartDistance = RenderSettings::fogStartDistance;
    fog = RenderSettings::fog;
}

void TerrainMapSettings::TerrainFogSettings::Reset() const
{
    // Only the two distances are scaled: with a rate of 0.5, a fog from 20 to 100 is applied as 10
    // to 50. The record itself is not changed, so repeated resets do not add up.
    const float rate = TerrainQualityGlobalSettings::currentSetting()->fogDistanceRate;
    RenderSettings::fogDensity = fogDensity;
    RenderSettings::fogColor = fogColor;
    RenderSettings::fogMode = fogMode;
    RenderSettings::fogStartDistance = fogStartDistance * rate;
    RenderSettings::fogEndDistance = fogEndDistance * rate;
    RenderSettings::fog = fog;
}

Ref<TerrainMapSettings> TerrainMapSettings::Instance()
{
    return state().instance;
}

Event<>& TerrainMapSettings::onAfterSceneLoaded()
{
    return state().onAfterSceneLoaded;
}

Routine TerrainMapSettings::AfterSceneLoaded(bool isRuntimeScene)
{
    return RunAfterSceneLoaded(Weak(this), isRuntimeScene);
}

// Static, so that the routine outlives the settings object: a map destroyed between two listeners ends the walk, and
// the finish then stops at its own liveness test, as it would for any caller.
Routine TerrainMapSettings::RunAfterSceneLoaded(Weak<TerrainMapSettings> self, bool isRuntimeScene)
{
    {
        // This reference ends with the block, so the routine holds none of its own while the
        // listeners run over several frames.
        const Ref<TerrainMapSettings> settings = self.Lock();
        if (!settings || settings->m_HasInvokeAfterSceneLoaded)
        {
            co_return;
        }
        // Set before the first wait, so that a second run started while the listeners are still
        // being called ends at once.
        settings->m_HasInvokeAfterSceneLoaded = true;
    }
    co_await RunListeners(self, isRuntimeScene);
    if (const Ref<TerrainMapSettings> settings = self.Lock())
    {
        settings->FinishAfterSceneLoaded(isRuntimeScene);
    }
}

Routine TerrainMapSettings::RunListeners(Weak<TerrainMapSettings> self, bool isRuntimeScene)
{
    std::vector<Ref<ITerrainSceneLoadedListener>> listeners;
    {
        const Ref<TerrainMapSettings> settings = self.Lock();
        settings->localLog().LogWarning(
            k_WarningType, "TerrainSceneLoadedListener_AfterSceneLoaded Begin :", TrueOrFalse(isRuntimeScene));
        listeners = settings->CollectListeners();
    }
    // Stable, so that listeners of one order keep their place in the hierarchy; none may rely on it.
    std::stable_sort(listeners.begin(), listeners.end(),
                     [](const auto& a, const auto& b) { return a->loadOrder() < b->loadOrder(); });
    for (const Ref<ITerrainSceneLoadedListener>& listener : listeners)
    {
        // Tested again on each turn, because the map can be destroyed during the frame wait of the
        // turn before.
        if (!self.Lock())
        {
            break;
        }
        // Asked when the listener's turn comes, not when the list is made, so an earlier listener
        // can still switch a later one on or off. One that is passed over costs no frame.
        if (!listener || !listener->isOn())
        {
            continue;
        }
        TerrainSupportSystem::AfterSceneLoaded(*listener, isRuntimeScene);
        co_await NextFrame();
    }
    listeners.clear();
    if (const Ref<TerrainMapSettings> settings = self.Lock())
    {
        settings->localLog().LogWarning(k_WarningType, "TerrainSceneLoadedListener_AfterSceneLoaded End");
    }
}

void TerrainMapSettings::FinishAfterSceneLoaded(bool isRuntimeScene)
{
    localLog().LogWarning(k_WarningType, "FinishAfterSceneLoaded Begin : ", TrueOrFalse(isRuntimeScene));
    // Needed here as well as in the routine, because this method is public and can be called
    // directly.
    if (isDestroyed())
    {
        return;
    }
    // Published before the event is raised, so that its handlers can already read `Instance`, the
    // key light and the fog record.
    state().instance = Ref(this);
    // Must come before the constraint step, which works on the light found here.
    FindKeyLight();
    ConstrainKeyLight();
    SetupRenderSettings(false);
    localLog().LogWarning(k_WarningType, "FinishAfterSceneLoaded onAfterSceneLoaded");
    if (!onAfterSceneLoaded().empty())
    {
        RaiseGuarded(onAfterSceneLoaded());
    }
    localLog().LogWarning(k_WarningType, "FinishAfterSceneLoaded  End");
}

void TerrainMapSettings::SetCullingGroupCamera(const Ref<Camera>& camera)
{
    // A listener may destroy another while it takes the camera; that one is passed over.
    for (const Ref<ITerrainSceneLoadedListener>& listener : CollectListeners())
    {
        if (listener)
        {
            listener->SetCullingGroupCamera(camera);
        }
    }
}

void TerrainMapSettings::EnableKeyLight(bool lightEnabled)
{
    if (m_KeyLight)
    {
        m_KeyLight->setEnabled(lightEnabled);
    }
}

const std::array<Ref<Transform>, 4>& TerrainMapSettings::mapLODRoot()
{
    // Searched once only: children added or renamed after the first read are not picked up.
    if (!m_MapLODRoot)
    {
        m_MapLODRoot.emplace();
        for (const Ref<Transform>& child : std::vector<Ref<Transform>>(transform()->children()))
        {
            // A child named "LOD2" becomes "lod2" and fills slot 1. If two children match the same
            // name, the later one wins.
            const std::string name = ToLower(child->name());
            const auto slot = std::find(k_LODRootNames.begin(), k_LODRootNames.end(), name);
            if (slot != k_LODRootNames.end())
            {
                (*m_MapLODRoot)[static_cast<std::size_t>(slot - k_LODRootNames.begin())] = child;
            }
        }
    }
    return *m_MapLODRoot;
}

void TerrainMapSettings::ResetFogSettings()
{
    if (fogSettings)
    {
        fogSettings->Reset();
    }
}

// An existing record is kept unless exporting, so loading a map does not replace its saved fog
// with whatever the engine holds at that moment.
void TerrainMapSettings::SetupRenderSettings(bool onExport)
{
    if (!fogSettings)
    {
        fogSettings = New<TerrainFogSettings>();
        fogSettings->Record();
    }
    else if (onExport)
    {
        fogSettings->Record();
    }
}

void TerrainMapSettings::ApplyRenderSettings()
{
}

void TerrainMapSettings::ApplyLightmapData(int index)
{
    if (const Ref<TerrainMapLightmapSettings> lightmaps = GetComponentInChildren<TerrainMapLightmapSettings>())
    {
        lightmaps->ApplyLightmapData(index);
    }
}

PmrLocalLog& TerrainMapSettings::localLog()
{
    if (!m_LocalLog)
    {
        m_LocalLog = New<PmrLocalLog>("MapManager", "<Logic>", PmrLocalLog::PrefixMode::SQBracketSpace, false);
    }
    return *m_LocalLog;
}

void TerrainMapSettings::FindKeyLight()
{
    // Replaces any light stored before, and leaves the map without a key light when no root is
    // set.
    m_KeyLight = dynamicLightRoot ? dynamicLightRoot->GetComponentInChildren<Light>() : nullptr;
}

void TerrainMapSettings::ConstrainKeyLight()
{
    // The parent test keeps a light that already sits below a constraint from being wrapped in a
    // second one.
    if (!m_KeyLight || !keyLightAlwaysOppositToCamera ||
        m_KeyLight->GetComponentInParent<BillboardConstraintLateUpdate>(true))
    {
        return;
    }
    const Ref<Transform> light = m_KeyLight->transform();
    const Ref<SceneObject> constraint = SceneObject::Create(std::string(k_ConstraintName));
    // Takes over the light's position, so it must be read before the light is moved to zero below.
    constraint->transform()->setPosition(light->position());
    constraint->AddComponent<BillboardConstraintLateUpdate>();

    // Only the turn about the light's x axis is kept, as its own turn below the constraint, whatever the turn of the
    // light root; the constraint turns the light with it to face the camera.
    float pitch = light->eulerAngles().x;
    // Folds an angle past the vertical back to the same slope: 120 becomes 60, while 45 or 330
    // stay as they are.
    if (pitch > k_RightAngle && pitch < k_StraightAngle)
    {
        pitch = k_StraightAngle - pitch;
    }
    light->setLocalRotation(Quaternion::Euler(pitch, 0.0f, 0.0f));
    light->setPosition(Vector3::zero);
    // Passing false keeps the light's local values, so the pitch set above now counts from the
    // constraint. Keeping the world pose instead would cancel the constraint's turn.
    light->SetParent(constraint->transform(), false);
}

std::vector<Ref<ITerrainSceneLoadedListener>> TerrainMapSettings::CollectListeners() const
{
    // Inactive listeners are included; the load walk leaves it to `isOn` whether each one is
    // called.
    return GetComponentsInChildren<ITerrainSceneLoadedListener>(true);
}

} // namespace Palomir::SceneSystem::TerrainSupport
