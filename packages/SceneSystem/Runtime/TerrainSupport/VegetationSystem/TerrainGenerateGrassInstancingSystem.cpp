/*
 * Describes the grass component's fields for reflection and connects a loaded scene to the
 * instanced grass. After loading, the profile's level-of-detail settings and trunk data go to the
 * `GrassSystemInstancingBuffer` on the same object, which is looked up on each call rather than
 * kept. The authored grass roots are handled separately, and export empties their list.
 */
#include "SceneSystem/Runtime/TerrainSupport/VegetationSystem/TerrainGenerateGrassInstancingSystem.h"

#include "Base/Reflection/Reflect.h"
#include "Engine/Rendering/Renderer.h"
#include "SceneSystem/Runtime/TerrainSupport/VegetationSystem/GrassSystemInstancingBuffer.h"

namespace Palomir::SceneSystem
{

PMR_REFLECT(TerrainGenerateGrassInstancingSystemSettings, SettingsAsset)
{
    PMR_FIELD(grassShaders);
}

} // namespace Palomir::SceneSystem

namespace Palomir::SceneSystem::TerrainSupport
{

PMR_REFLECT(TerrainGenerateGrassInstancingSystem, TerrainNodeSortBase, ITerrainSceneLoadedListener,
            ITerrainSceneExportListener)
{
    PMR_FIELD(m_GrassRoots);
    PMR_FIELD(profile);
    PMR_FIELD(m_ShowGrass);
    // Stored under the name of the once-flag, which the listener contract's accessors take in code.
    description.AddField("isAfterSceneLoaded", TypeOf<bool>(), true, false,
                         [](void* self) -> void* { return &static_cast<Self*>(self)->m_IsAfterSceneLoaded; });
    PMR_FIELD(m_IsRuntimeScene);
    PMR_FIELD(m_On);
    PMR_FIELD(gpuInstancing);
    PMR_FIELD(mergeBoundingSphereData);
    PMR_FIELD(minBoundingSphereSize);
    PMR_FIELD(minMergeBoundingSphereDistance);
    PMR_FIELD(minMergeBoundingSphereSize);
    PMR_FIELD(MeshMaterialCount);
    PMR_FIELD(MaxVisibleSphereSize);
    PMR_FIELD(m_GenerateGrassInstancingSystemSettings);
}

using Terrain::VegetationSystem::GrassSystemInstancingBuffer;

void TerrainGenerateGrassInstancingSystem::OnAfterSceneLoaded(bool isRuntimeScene)
{
    const Ref<GrassSystemInstancingBuffer> grass = GetComponent<GrassSystemInstancingBuffer>();
    // Leaving here also keeps the earlier `m_IsRuntimeScene`.
    if (!profile || !grass)
    {
        return;
    }
    grass->vegetationLODSettings = profile->vegetationLODSettings;
    // If this raises, the settings above are already assigned, but the authored renderers stay
    // active and `m_IsRuntimeScene` is not updated.
    grass->SetGrassTrunkData(profile->data());
    if (!isRuntimeScene)
    {
        for (const Ref<SceneObject>& root : m_GrassRoots)
        {
            if (!root)
            {
                continue;
            }
            for (const Ref<Renderer>& renderer : root->GetComponentsInChildren<Renderer>(true))
            {
                // Switches off the object that carries the renderer, not just the renderer
                // component.
                renderer->sceneObject()->SetActive(false);
            }
        }
    }
    m_IsRuntimeScene = isRuntimeScene;
}

void TerrainGenerateGrassInstancingSystem::SetCullingGroupCamera(const Ref<Camera>& camera)
{
    if (const Ref<GrassSystemInstancingBuffer> grass = GetComponent<GrassSystemInstancingBuffer>())
    {
        grass->SetCullingGroupCamera(camera);
    }
}

// The flag is stored even when there are no roots; null entries are skipped.
void TerrainGenerateGrassInstancingSystem::setShowGrass(bool value)
{
    m_ShowGrass = value;
    for (const Ref<SceneObject>& root : m_GrassRoots)
    {
        if (root)
        {
            root->SetActive(value);
        }
    }
}

// Drops the reference to the settings asset before the export; the roots are still kept at this
// point.
void TerrainGenerateGrassInstancingSystem::OnBeforeSceneExport()
{
    m_GenerateGrassInstancingSystemSettings = nullptr;
}

void TerrainGenerateGrassInstancingSystem::OnAfterSceneExport()
{
    // With the list empty, `setShowGrass` only stores its flag and a later load has no authored
    // renderers to switch off.
    m_GrassRoots.clear();
    m_GenerateGrassInstancingSystemSettings = nullptr;
}

} // namespace Palomir::SceneSystem::TerrainSupport
