/*
 * Merges scene objects by static batching, for a single behaviour, for the roots marked by configs
 * or for a map's whole group. The merging methods all end in `StaticBatchingUtility::Combine`,
 * given either one root or a list of objects with a root. The map's group is merged through the
 * scene-loaded listener call, the others when their methods are called directly. Cleanup removes
 * batching behaviours and the listed roots.
 */
#include "SceneSystem/Runtime/TerrainSupport/TerrainRuntimeStaticBatchingBehavior.h"

#include "Base/Reflection/Reflect.h"
#include "Engine/Rendering/Renderer.h"
#include "Engine/Rendering/StaticBatching.h"

namespace Palomir::SceneSystem::TerrainSupport
{

PMR_REFLECT(TerrainRuntimeStaticBatchingBehavior::StaticBatchingGroup)
{
    PMR_FIELD(sceneObjects);
}

PMR_REFLECT(TerrainRuntimeStaticBatchingBehavior, Behaviour)
{
    PMR_FIELD(m_Target);
    PMR_FIELD(m_StaticBatchingGroup);
    PMR_FIELD(m_MaterialCount);
    PMR_FIELD(batchingInMaterialGroup);
}

PMR_REFLECT(TerrainRuntimeStaticBatchingConfig, TerrainRuntimeStaticBatchingBehavior)
{
}

PMR_REFLECT(TerrainRuntimeStaticBatchingConfigGroup, Behaviour)
{
    PMR_FIELD(m_TerrainRuntimeStaticBatchingConfig);
    PMR_FIELD(m_CombineInOneRoot);
    PMR_FIELD(m_IsAfterSceneLoaded);
}

PMR_REFLECT(TerrainRuntimeStaticBatchingBehaviorGroup::MaterialGroup)
{
    PMR_FIELD(materialName);
    PMR_FIELD(sceneObjects);
}

PMR_REFLECT(TerrainRuntimeStaticBatchingBehaviorGroup, Behaviour, ITerrainSceneLoadedListener,
            ITerrainSceneExportListener)
{
    PMR_FIELD(batchingRootSceneObjects);
    PMR_FIELD(m_AutoDetectRoot);
    PMR_FIELD(maxVertexCount);
    PMR_FIELD(maxMaterialRefCount);
    PMR_FIELD(m_IgnorLayerMask);
    // Stored under the name of the once-flag, which the listener contract's accessors take in code.
    description.AddField("isAfterSceneLoaded", TypeOf<bool>(), true, false,
                         [](void* self) -> void* { return &static_cast<Self*>(self)->m_IsAfterSceneLoaded; });
    PMR_FIELD(combineInMaterialGroup);
    PMR_FIELD(m_On);
}

PMR_REFLECT(TerrainBuildTimeStaticBatchingBehavior, Behaviour)
{
    PMR_FIELD(targetRoot);
    PMR_FIELD(maxVertexCount);
    PMR_FIELD(maxMaterialRefCount);
    PMR_FIELD(staticBatchingObjects);
}

Ref<SceneObject> TerrainRuntimeStaticBatchingBehavior::target() const
{
    return m_Target ? m_Target : sceneObject();
}

void TerrainRuntimeStaticBatchingBehavior::OnAfterSceneLoadedFromGroup(bool /*isRuntimeScene*/)
{
    StaticBatchingUtility::Combine(sceneObject());
}

void TerrainRuntimeStaticBatchingConfigGroup::OnAfterSceneLoaded(bool /*isRuntimeScene*/)
{
    // Searched again on each call, so whatever list was stored in the field before is replaced.
    m_TerrainRuntimeStaticBatchingConfig = GetComponentsInChildren<TerrainRuntimeStaticBatchingConfig>();
    // With three configs this branch makes three separate merges, while the path below makes one
    // merge out of all their renderer objects.
    if (!m_CombineInOneRoot)
    {
        for (const Ref<TerrainRuntimeStaticBatchingConfig>& config : m_TerrainRuntimeStaticBatchingConfig)
        {
            StaticBatchingUtility::Combine(config->sceneObject());
        }
        return;
    }
    // An object reached through two configs is listed twice, as the engine is given it.
    std::vector<Ref<SceneObject>> objects;
    for (const Ref<TerrainRuntimeStaticBatchingConfig>& config : m_TerrainRuntimeStaticBatchingConfig)
    {
        for (const Ref<Renderer>& renderer : config->GetComponentsInChildren<Renderer>())
        {
            objects.push_back(renderer->sceneObject());
        }
    }
    StaticBatchingUtility::Combine(objects, sceneObject());
}

void TerrainRuntimeStaticBatchingBehaviorGroup::SetCullingGroupCamera(const Ref<Camera>& /*camera*/)
{
}

void TerrainRuntimeStaticBatchingBehaviorGroup::OnAfterSceneLoaded(bool /*isRuntimeScene*/)
{
    // The once-flag is tested by the caller, `TerrainSupportSystem::AfterSceneLoaded`; Combine has
    // no guard, so each direct call merges again.
    Combine();
}

void TerrainRuntimeStaticBatchingBehaviorGroup::OnBeforeSceneExport()
{
}

void TerrainRuntimeStaticBatchingBehaviorGroup::OnAfterSceneExport()
{
}

void TerrainRuntimeStaticBatchingBehaviorGroup::Combine()
{
    if (!combineInMaterialGroup)
    {
        StaticBatchingUtility::Combine(sceneObject());
        return;
    }
    // Walks a copy of the child list, so the loop stays valid if a merge changes the hierarchy.
    // Objects under different children are never passed in the same call.
    for (const Ref<Transform>& child : std::vector<Ref<Transform>>(transform()->children()))
    {
        StaticBatchingUtility::Combine(child->sceneObject());
    }
}

void TerrainRuntimeStaticBatchingBehaviorGroup::Cleanup()
{
    // Configs are found here too, since they derive from this type. The loop runs over the search
    // result, so destroying a behaviour does not disturb it.
    for (const Ref<TerrainRuntimeStaticBatchingBehavior>& behaviour :
         GetComponentsInChildren<TerrainRuntimeStaticBatchingBehavior>(true))
    {
        DestroyImmediate(behaviour);
    }
    // By index: the destroy hooks below a root may add roots, which go too.
    for (std::size_t i = 0; i < batchingRootSceneObjects.size(); ++i)
    {
        // Held by value: a root added during the destroy may reallocate the vector, and a
        // reference into it would then dangle.
        const Ref<SceneObject> root = batchingRootSceneObjects[i];
        if (root)
        {
            DestroyImmediate(root);
        }
    }
    batchingRootSceneObjects.clear();
}

void TerrainRuntimeStaticBatchingBehaviorGroup::GroupInMaterials_Editor()
{
}

} // namespace Palomir::SceneSystem::TerrainSupport
