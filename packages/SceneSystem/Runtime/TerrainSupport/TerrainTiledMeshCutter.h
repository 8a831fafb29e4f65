#pragma once

#include "Engine/Rendering/MeshRenderer.h"
#include "Engine/Scenes/Behaviour.h"
#include "SceneSystem/Runtime/TerrainSupport/ITerrainSceneComponent.h"

#include <vector>

namespace Palomir::SceneSystem::TerrainSupport
{

/// A large ground mesh cut into tiles by the map's build tools. When the map has loaded it gives each tile back its
/// place in the baked lightmaps, merges the tiles when `runTimeBatching` is set, and hides the uncut source mesh.
///
/// The tiles and their records go index for index; surplus entries of the longer list are passed over, and a tile
/// without a mesh filter keeps no mesh to free.
class TerrainTiledMeshCutter : public TerrainSceneListenerBehaviour<TerrainTiledMeshCutter>
{
    PMR_DESCRIBED;

public:
    /// A tile's place in the lightmaps.
    struct LightmapData
    {
        int index = -1;
        Vector4 scaleOffset{1.0f, 1.0f, 0.0f, 0.0f}; ///< Scale x, scale y, offset x, offset y.
    };

    static constexpr int k_LoadOrder = 1000;

    void SetCullingGroupCamera(const Ref<Camera>& camera) override;
    /// Outside a run-time scene the tile meshes are kept after merging.
    void OnAfterSceneLoaded(bool isRuntimeScene) override;
    void OnBeforeSceneExport() override;
    void OnAfterSceneExport() override;

    int size = 100;             ///< The tile size of the cutting tool.
    Ref<MeshFilter> meshFilter; ///< The uncut source.
    std::vector<Ref<Mesh>> meshes;
    bool copyLightmapSettings = false;
    bool copyShadowSettings = false;
    bool copyFlagsSettings = false;
    bool runTimeBatching = false;

private:
    std::vector<Ref<MeshRenderer>> m_TiledMeshRenderers;
    std::vector<LightmapData> m_TiledMeshRenderersLightMapData;
};

} // namespace Palomir::SceneSystem::TerrainSupport
