/*
 * Registers the fields of the tile cutter and does its work once the map has loaded. The order
 * matters: lightmap values go onto the tiles first, then the tiles are merged if asked, then their
 * own meshes are freed in a run-time scene, and last the uncut source is hidden. The camera and
 * export hooks do nothing.
 */
#include "SceneSystem/Runtime/TerrainSupport/TerrainTiledMeshCutter.h"

#include "Base/Reflection/Reflect.h"
#include "Engine/Rendering/StaticBatching.h"

#include <algorithm>

namespace Palomir::SceneSystem::TerrainSupport
{

PMR_REFLECT(TerrainTiledMeshCutter::LightmapData)
{
    PMR_FIELD(index);
    PMR_FIELD(scaleOffset);
}

PMR_REFLECT(TerrainTiledMeshCutter, Behaviour, ITerrainSceneLoadedListener, ITerrainSceneExportListener)
{
    PMR_FIELD(size);
    PMR_FIELD(meshFilter);
    PMR_FIELD(meshes);
    PMR_FIELD(m_TiledMeshRenderers);
    PMR_FIELD(m_TiledMeshRenderersLightMapData);
    PMR_FIELD(copyLightmapSettings);
    PMR_FIELD(copyShadowSettings);
    PMR_FIELD(copyFlagsSettings);
    PMR_FIELD(runTimeBatching);
    // Stored under the name of the once-flag, which the listener contract's accessors take in code.
    description.AddField("isAfterSceneLoaded", TypeOf<bool>(), true, false,
                         [](void* self) -> void* { return &static_cast<Self*>(self)->m_IsAfterSceneLoaded; });
    PMR_FIELD(m_On);
}

void TerrainTiledMeshCutter::SetCullingGroupCamera(const Ref<Camera>& /*camera*/)
{
}

void TerrainTiledMeshCutter::OnAfterSceneLoaded(bool isRuntimeScene)
{
    // Filled before the merge, so it names the meshes that the filters held up to then, whatever
    // the merge does to the filters.
    std::vector<Ref<Mesh>> tileMeshes;
    // The lists are stored separately and may differ in length: with 5 tiles and 3 records only
    // the first 3 tiles are handled.
    const std::size_t count = std::min(m_TiledMeshRenderers.size(), m_TiledMeshRenderersLightMapData.size());
    for (std::size_t i = 0; i < count; ++i)
    {
        const Ref<MeshRenderer>& tile = m_TiledMeshRenderers[i];
        if (!tile)
        {
            // Skipping a dead tile leaves the index alone, so later tiles still meet their own
            // records.
            continue;
        }
        tile->lightmapIndex = m_TiledMeshRenderersLightMapData[i].index;
        tile->lightmapScaleOffset = m_TiledMeshRenderersLightMapData[i].scaleOffset;
        if (const Ref<MeshFilter> filter = tile->GetComponent<MeshFilter>())
        {
            tileMeshes.push_back(filter->sharedMesh);
        }
    }
    if (runTimeBatching)
    {
        StaticBatchingUtility::Combine(Behaviour::sceneObject());
        if (isRuntimeScene)
        {
            // The merged batch holds the geometry from now on.
            for (const Ref<Mesh>& mesh : tileMeshes)
            {
                DestroyImmediate(mesh);
            }
        }
    }
    // Runs with or without merging, and switches off the whole object that carries the source
    // mesh.
    if (meshFilter)
    {
        meshFilter->sceneObject()->SetActive(false);
    }
}

void TerrainTiledMeshCutter::OnBeforeSceneExport()
{
}

void TerrainTiledMeshCutter::OnAfterSceneExport()
{
}

} // namespace Palomir::SceneSystem::TerrainSupport
