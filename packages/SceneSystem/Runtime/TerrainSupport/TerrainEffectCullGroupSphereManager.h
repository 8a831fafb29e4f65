#pragma once

#include "Engine/Rendering/CullingGroup.h"
#include "Engine/Scenes/Behaviour.h"
#include "SceneSystem/Runtime/Settings/TerrainQualityGlobalSettings.h"
#include "SceneSystem/Runtime/TerrainSupport/ITerrainSceneComponent.h"
#include "SceneSystem/Runtime/TerrainSupport/TerrainCullGroupSphere.h"

#include <memory>
#include <vector>

namespace Palomir::SceneSystem::TerrainSupport
{

/// Holds a map's effect spheres and, once the map has loaded, culls them all with one engine culling group against
/// the main camera: each change of a sphere's visibility or distance band switches its record's effects. The bands
/// are `m_Distances` scaled by the quality level's `cullGroupDistanceScale`, and follow quality changes. Without
/// records or without a camera nothing is culled and the effects keep the state the scene gave them.
class TerrainEffectCullGroupSphereManager : public TerrainSceneListenerBehaviour<TerrainEffectCullGroupSphereManager>
{
    PMR_DESCRIBED;

public:
    static constexpr int k_LoadOrder = 1000;

    /// Builds the culling group over the records, replacing any earlier one; the argument is not used.
    void OnAfterSceneLoaded(bool isRuntimeScene) override;
    /// Only the group's target camera changes: distances are still measured from the first camera.
    void SetCullingGroupCamera(const Ref<Camera>& camera) override;
    void OnBeforeSceneExport() override;
    /// Switches every record's effects off and removes the sphere behaviours below the roots.
    void OnAfterSceneExport() override;

    /// Scales the band limits by the level; the mode is not used. Nothing before the culling group exists.
    void SetCullingGroupBoundingDistances(const Ref<TerrainQualitySettings>& level,
                                          TerrainQualityGlobalSettings::Mode mode);
    /// Hands the change to the record at the event's index.
    void OnCullingGroupStateChanged(const CullingGroupEvent& event);

    /// Scene preparation. Reports the missing systems of every record.
    void Check() const;
    /// Removes from the list every system that some record holds.
    void Check(std::vector<Ref<ParticleSystem>>& particleSystems) const;
    /// Gives every effect back its own emission, drops the records and removes every active sphere behaviour of the
    /// loaded scenes.
    void Restore();
    /// Do nothing.
    void AutoEffectOptimization();
    void GenerateGroupData();

    const std::vector<Ref<TerrainCullGroupSphereData>>& records() const { return m_TerrainCullGroupSphereData; }
    const std::vector<float>& runtimeDistances() const { return m_RuntimeDistances; }
    const Ref<CullingGroup>& cullingGroup() const { return m_CullingGroup; }

    bool editorMode = true; ///< Scene-view drawing of the records; the export clears it.

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnApplicationQuit() override;
    void OnDrawGizmos() override;

private:
    static Ref<Camera> FindCamera();
    void DisposeCullingGroup();

    float m_MaxRadius = 10.0f; ///< Metres: the largest sphere the scene tooling merges into.
    std::vector<Ref<Transform>> m_Roots;
    std::shared_ptr<CullingGroup::Spheres> m_BoundingSpheres; ///< Shared with the culling group.
    std::vector<Ref<TerrainCullGroupSphere>> m_TerrainCullGroupSphere;
    std::vector<Ref<TerrainCullGroupSphereData>> m_TerrainCullGroupSphereData;
    std::vector<float> m_Distances{50.0f}; ///< Metres, before the quality scale.
    std::vector<float> m_RuntimeDistances;
    Ref<CullingGroup> m_CullingGroup;
    bool m_ListenQualitySettingsChange = false;
    bool m_IsQuitted = false;
};

} // namespace Palomir::SceneSystem::TerrainSupport
