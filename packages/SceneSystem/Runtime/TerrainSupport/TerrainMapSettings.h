#pragma once

#include "Base/Callbacks/Event.h"
#include "Core/Runtime/Logging/PmrLocalLog.h"
#include "Engine/Rendering/Light.h"
#include "Engine/Rendering/RenderSettings.h"
#include "SceneSystem/Runtime/Settings/EnvironmentRenderSettings.h"
#include "SceneSystem/Runtime/TerrainSupport/ITerrainSceneComponent.h"
#include "SceneSystem/Runtime/TerrainSupport/ShadowReceiver.h"
#include "SceneSystem/Runtime/TerrainSupport/TerrainCameraEffect.h"
#include "SceneSystem/Runtime/TerrainSupport/TerrainRendererSortingOrderBehavior.h"

#include <array>
#include <optional>

namespace Palomir::SceneSystem::TerrainSupport
{

/// The render-support root of a map scene, on the map's settings object. Once the map has loaded, the scene loader
/// runs `AfterSceneLoaded`, which calls the scene-loaded listeners below it one per frame in load order and then
/// finishes the map: it becomes `Instance`, constrains the key light and records the scene's fog.
///
/// An error of a listener ends the routine and reaches whoever runs it; the once-flag stays set, so the map is not
/// prepared again.
class TerrainMapSettings : public TerrainRendererSortingOrderBehavior
{
    PMR_DESCRIBED;

public:
    /// The map's fog values, as the engine's render settings hold them.
    class TerrainFogSettings : public virtual Object
    {
        PMR_DESCRIBED;

    public:
        /// Copies the engine's fog into the record.
        void Record();
        /// Writes the record back to the engine, with the start and end distances times the quality level's rate.
        void Reset() const;

        float fogDensity = 0.0f;
        Color fogColor;
        FogMode fogMode = FogMode::Linear;
        float fogEndDistance = 0.0f;
        float fogStartDistance = 0.0f;
        bool fog = false;
    };

    /// The map settings that finished last; empty before the first finish. It reads empty once destroyed.
    static Ref<TerrainMapSettings> Instance();

    /// Raised once for each finished map, after the render settings are set up.
    static Event<>& onAfterSceneLoaded();

    /// Set by the game code; nothing in the system reads it.
    static inline bool isGameApplicationRunning = false;

    /// Prepares the map once: the listeners one per frame in load order, then the finish. A second run ends at once.
    Routine AfterSceneLoaded(bool isRuntimeScene);
    /// Publishes the map, constrains the key light and records the fog.
    void FinishAfterSceneLoaded(bool isRuntimeScene);

    /// Hands the camera to every scene-loaded listener below the settings object, inactive ones included, every call.
    void SetCullingGroupCamera(const Ref<Camera>& camera);

    const Ref<Light>& keyLight() const { return m_KeyLight; }
    /// Switches the key light on or off; nothing without one.
    void EnableKeyLight(bool lightEnabled);

    /// The children named "lod1" to "lod4" (in any case), found on the first read; a missing one leaves its slot empty.
    const std::array<Ref<Transform>, 4>& mapLODRoot();

    /// Applies the map's fog scaled by the current quality level; nothing without a fog record.
    void ResetFogSettings();
    /// Records the scene's fog when there is no fog record yet, or always when `onExport`.
    void SetupRenderSettings(bool onExport);
    /// Does nothing.
    void ApplyRenderSettings();
    /// Switches to a lightmap set through the first `TerrainMapLightmapSettings` on the object or below it.
    void ApplyLightmapData(int index);

    int maxVertexCount = 1200;      ///< For the batching tools.
    int maxMaterialRefCount = 8;    ///< For the batching tools.
    bool isAlphaStageScene = false; ///< Scene data.
    bool keyLightAlwaysOppositToCamera = false;
    bool supportOcclusionCulling = false;           ///< Scene data.
    Ref<Transform> navMeshRoot;                     ///< The root of the map's navigation mesh.
    Ref<Transform> dynamicLightRoot;                ///< The key light is found below it.
    Ref<Transform> animationRoot;                   ///< Scene data.
    bool useEnvironmentRenderSettingProfile = true; ///< Scene data.
    Ref<TerrainFogSettings> fogSettings;
    Ref<SceneRender::ShadowReceiver> shadowReceiver;  ///< Scene data.
    Ref<TerrainCameraEffect> cameraEffectSceneObject; ///< Scene data.

private:
    static Routine RunAfterSceneLoaded(Weak<TerrainMapSettings> self, bool isRuntimeScene);
    static Routine RunListeners(Weak<TerrainMapSettings> self, bool isRuntimeScene);

    PmrLocalLog& localLog();
    void FindKeyLight();
    void ConstrainKeyLight();
    std::vector<Ref<ITerrainSceneLoadedListener>> CollectListeners() const;

    Ref<Light> m_KeyLight;
    std::optional<std::array<Ref<Transform>, 4>> m_MapLODRoot;
    bool m_NeedStaticOcclusionCulling = true;                               ///< Scene data.
    Ref<EnvironmentRenderSettingProfile> m_EnvironmentRenderSettingProfile; ///< Scene data.
    Ref<PmrLocalLog> m_LocalLog;
    bool m_HasInvokeAfterSceneLoaded = false;
};

} // namespace Palomir::SceneSystem::TerrainSupport
