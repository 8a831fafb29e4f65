#pragma once

#include "Engine/Objects/Asset.h"
#include "Engine/Rendering/Shader.h"
#include "SceneSystem/Runtime/TerrainSupport/ITerrainSceneComponent.h"
#include "SceneSystem/Runtime/TerrainSupport/TerrainGrassInstancingProfile.h"
#include "SceneSystem/Runtime/TerrainSupport/TerrainNodeSortTree.h"

#include <vector>

namespace Palomir::SceneSystem
{

/// The shaders that the editor's grass generation looks for. Nothing reads it at run time.
class TerrainGenerateGrassInstancingSystemSettings : public SettingsAsset
{
    PMR_DESCRIBED;

public:
    std::vector<Ref<Shader>> grassShaders;
};

} // namespace Palomir::SceneSystem

namespace Palomir::SceneSystem::TerrainSupport
{

/// The first scene-loaded listener of a map, on its grass object: it hands the map's grass profile to the
/// `GrassSystemInstancingBuffer` beside it. A profile whose trunk file cannot be read raises to the listener walk.
/// The generation options are the editor's and bind nothing at run time.
class TerrainGenerateGrassInstancingSystem
    : public TerrainSceneListenerBehaviour<TerrainGenerateGrassInstancingSystem, TerrainNodeSortBase>
{
    PMR_DESCRIBED;

public:
    static constexpr int k_LoadOrder = 100;

    /// Gives the grass component the profile's settings and trunks; outside a run-time scene it also deactivates the
    /// authored grass renderers, so that only the instanced grass shows. Nothing without a profile or a component.
    void OnAfterSceneLoaded(bool isRuntimeScene) override;
    /// Passes the camera to the grass component beside it.
    void SetCullingGroupCamera(const Ref<Camera>& camera) override;
    void OnBeforeSceneExport() override;
    /// Leaves the component without grass roots.
    void OnAfterSceneExport() override;

    bool showGrass() const { return m_ShowGrass; }
    /// Activates or deactivates the grass roots; the instanced grass draws on.
    void setShowGrass(bool value);
    bool isRuntimeScene() const { return m_IsRuntimeScene; }
    const OrderedMap<std::string, BoundingSphereData>& boundingSphereData() const { return m_BoundingSphereData; }
    const std::vector<Ref<SceneObject>>& grassRoots() const { return m_GrassRoots; }

    Ref<TerrainGrassInstancingProfile> profile;
    bool gpuInstancing = false;
    bool mergeBoundingSphereData = true;
    float minBoundingSphereSize = 10.0f;
    float minMergeBoundingSphereDistance = 2.5f;
    float minMergeBoundingSphereSize = 5.0f;
    int MeshMaterialCount = 8;
    float MaxVisibleSphereSize = 10.0f;

private:
    std::vector<Ref<SceneObject>> m_GrassRoots;
    bool m_ShowGrass = true;
    bool m_IsRuntimeScene = false;
    std::vector<std::vector<BoundingSphereData>> m_MergeTempPass; ///< Editor working storage.
    Ref<TerrainGenerateGrassInstancingSystemSettings> m_GenerateGrassInstancingSystemSettings;
};

} // namespace Palomir::SceneSystem::TerrainSupport
