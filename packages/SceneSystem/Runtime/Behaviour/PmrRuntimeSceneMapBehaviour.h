#pragma once

#include "Base/Callbacks/Delegate.h"
#include "CameraRig/TargetGroup.h"
#include "CameraRig/VirtualCameraBase.h"
#include "Engine/Maths/Vector2.h"
#include "Engine/Scenes/Behaviour.h"
#include "SceneSystem/Runtime/TemplateSettings/PmrSceneMapTemplateSettings.h"

#include <string>
#include <vector>

namespace Palomir
{

namespace SceneSystem::TerrainSupport
{
class TerrainMapSettings;
} // namespace SceneSystem::TerrainSupport

namespace SceneSystem::SceneEditor
{
class AreaTriggerManager;
} // namespace SceneSystem::SceneEditor

/// An editor-side interface of scene components with hooks around a scene's export.
class ISceneExportListener : public virtual Object
{
public:
    virtual std::int32_t loadOrder() const { return 0; }
    virtual bool isOn() const { return true; }
    virtual void OnBeforeSceneExport() = 0;
    virtual void OnAfterSceneExport() = 0;
};

/// The root component of a map scene: the map as the rest of the system sees it. When it wakes it finds the map's
/// render settings and named roots; from its first frame it is registered with `SceneSystemLocator`, which makes the
/// most recently started map the main one. It switches the map's level-of-detail roots, drives the scene's virtual
/// cameras and target group, loads templates under itself, and owns the map's main template settings, whose loaded
/// handles it releases when it is destroyed.
class PmrRuntimeSceneMapBehaviour : public Behaviour
{
    PMR_DESCRIBED;

public:
    using SpawnCallback = Action<const Ref<Object>&, const Ref<SceneObject>&>;

    bool detectgroundWhenStand() const { return m_DetectgroundWhenStand; }
    const Ref<SceneSystem::TerrainSupport::TerrainMapSettings>& mapSettings() const { return m_TerrainMapSettings; }
    void setMapSettings(Ref<SceneSystem::TerrainSupport::TerrainMapSettings> settings);
    const Ref<PmrMainSceneMapTemplateSettings>& mainSceneMapTemplateSettings() const
    {
        return m_MainSceneMapTemplateSettings;
    }
    void setMainSceneMapTemplateSettings(Ref<PmrMainSceneMapTemplateSettings> settings);

    void SetDebugInfo(std::string sceneName, std::string scenePath);

    /// Roots 0 to `index` active, the others inactive; an index outside the roots changes nothing.
    void SetLOD(std::int32_t index);
    void SetHighestLOD();
    void SetLowestLOD();

    /// Adds the creature's transform to the target group once.
    void AdddTarget(const Ref<Component>& creature, float weight, float radius);
    void RemoveTarget(const Ref<Component>& creature);

    /// Activates the objects of every navigation-mesh obstacle under the map, inactive ones included.
    void EnableNavMeshObstacle();

    /// Activates the camera at `index` and deactivates the others (all of them for an index outside the array).
    void ActiveVirtualCamera(std::int32_t index, const Ref<VirtualCameraBase>& globalVirtualCamera);
    /// Gives the camera the targets it lacks, from the global camera (the look-at target from the target group when
    /// there is one), activates it and calls `ActiveVirtualCameraAction`. Nothing for an empty camera.
    void ActiveVirtualCamera(const Ref<VirtualCameraBase>& sceneVcam,
                             const Ref<VirtualCameraBase>& globalVirtualCamera);
    void ActiveSceneDefaultVirtualCamera(const Ref<VirtualCameraBase>& globalVirtualCamera);

    /// Loads a template and clones it, keeping its placement relative to the parent found by `parentPath` (the map
    /// itself when empty, the scene root when nothing is found); the clone keeps the asset's handle. The callback gets
    /// the user data and the clone, or an empty clone when the template failed to load.
    void SpawnSceneObject(std::string assetPath, std::string parentPath, SpawnCallback callback, Ref<Object> userData);

    /// Destroys the object of the first active extra-settings holder under the map named after the file.
    void UnloadSceneMapTemplateSettings(std::string_view assetPath);

    /// Editor support: raises `InvalidOperationError` when the scene has a virtual camera or target group that the
    /// map does not reference; then enables the map settings.
    void OnSceneExport();

    const Ref<SceneObject>& navRoot() const { return m_NavRoot; }
    const Ref<SceneObject>& artworkRoot() const { return m_ArtworkRoot; }
    const Ref<SceneObject>& runtimeLightRoot() const { return m_RuntimeLightRoot; }
    const std::vector<Ref<Transform>>& sceneLODRoot() const { return m_SceneLODRoot; }
    const Ref<TargetGroup>& targetGroup() const { return m_TargetGroup; }
    /// The map's area triggers, for the game code.
    const Ref<SceneSystem::SceneEditor::AreaTriggerManager>& areaTriggerMgr() const { return m_AreaTriggerMgr; }
    const std::string& sceneName() const { return m_SceneName; }
    const std::string& scenePath() const { return m_ScenePath; }

    Vector2 m_GridMapSize;                    ///< For the game code.
    Ref<SceneObject> streamingLoadRoot;       ///< For the game code.
    Ref<SceneObject> m_Audio3DRoot;           ///< For the game code.
    Ref<SceneObject> m_MovieCameraRoot;       ///< For the game code.
    Ref<SceneObject> m_SelectiveObstacleRoot; ///< For the game code.
    float gridSampleRange = 0.25f;            ///< For the game code.
    Action<> ActiveVirtualCameraAction;       ///< Called after a scene virtual camera was activated.

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    Routine SpawnSceneObjectRoutine(std::string assetPath, std::string parentPath, SpawnCallback callback,
                                    Ref<Object> userData);
    void TakeRootsFromMapSettings();
    void ShowLightOnInvisibleLayers() const;

    Ref<SceneObject> m_NavRoot;
    Ref<SceneObject> m_ArtworkRoot;
    Ref<SceneObject> m_RuntimeLightRoot;
    Ref<VirtualCameraBase> m_SceneVcam;
    std::vector<Ref<VirtualCameraBase>> m_VirtualCameraArray;
    Ref<TargetGroup> m_TargetGroup;
    Ref<SceneSystem::SceneEditor::AreaTriggerManager> m_AreaTriggerMgr;
    std::vector<Ref<Transform>> m_SceneLODRoot;
    bool m_DetectgroundWhenStand = false;
    Ref<SceneSystem::TerrainSupport::TerrainMapSettings> m_TerrainMapSettings;
    std::string m_SceneName;
    std::string m_ScenePath;
    Ref<PmrMainSceneMapTemplateSettings> m_MainSceneMapTemplateSettings;
};

} // namespace Palomir
