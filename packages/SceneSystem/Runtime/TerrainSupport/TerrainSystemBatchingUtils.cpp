/*
 * Decides by rules whether a renderer should join static batching, and reports to a sink how often
 * each material is used. The checks are layered: the material overload of `ShouldBatching` rules
 * out instanced drawing, then calls the renderer overload, which starts with `CanBatching`. The
 * counting pass leaves out the same instanced uses, so its counts suit the `materialRefCount`
 * argument. Both limits are static and shared by all callers, and a counting pass that is given
 * limits changes them for later decisions too.
 */
#include "SceneSystem/Runtime/TerrainSupport/TerrainSystemBatchingUtils.h"

#include "Base/Collections/HashMap.h"
#include "Engine/Particles/ParticleSystemRenderer.h"
#include "Engine/Rendering/MeshRenderer.h"
#include "Engine/Scenes/Layers.h"
#include "SceneSystem/Runtime/TerrainSupport/TerrainMapOptimizationOption.h"
#include "SceneSystem/Runtime/TerrainSupport/TerrainRuntimeStaticBatchingBehavior.h"

#include <typeinfo>

namespace Palomir::SceneSystem::TerrainSupport
{

namespace
{

void Note(std::string& reason, const Renderer& renderer, std::string_view note)
{
    reason += renderer.name();
    reason += ": ";
    reason += note;
    reason += '\n';
}

Ref<Mesh> SharedMeshOf(const Renderer& renderer)
{
    const Ref<MeshFilter> filter = renderer.GetComponent<MeshFilter>();
    return filter ? filter->sharedMesh : nullptr;
}

// Zero fails as well: a scale of (1, 0, 1) is not positive, so an instanced material on such an
// object still counts as a candidate for batching.
bool IsScaledPositively(const Renderer& renderer)
{
    const Vector3 scale = renderer.transform()->lossyScale();
    return scale.x > 0.0f && scale.y > 0.0f && scale.z > 0.0f;
}

/// Instanced drawing takes care of an instanced material on an object that is not mirrored.
bool IsDrawnInstanced(const Material& material, const Renderer& renderer)
{
    return material.enableInstancing && IsScaledPositively(renderer);
}

} // namespace

bool TerrainSystemBatchingUtils::CanBatching(const Ref<Renderer>& renderer, std::string& reason)
{
    if (renderer.As<SkinnedMeshRenderer>())
    {
        Note(reason, *renderer, "a skinned mesh renderer is never batched");
        return false;
    }
    const Renderer& kind = *renderer;
    // Compares the exact dynamic type, so a class derived from `ParticleSystemRenderer` does not
    // match here. The reference is what makes `typeid` look at the object and not at the handle.
    if (typeid(kind) == typeid(ParticleSystemRenderer))
    {
        Note(reason, *renderer, "a particle renderer is never batched");
        return false;
    }
    // One material is enough whatever the mesh, so a missing mesh does not lead to a refusal on
    // this path.
    if (renderer->sharedMaterials().size() == 1)
    {
        return true;
    }
    const Ref<Mesh> mesh = SharedMeshOf(*renderer);
    if (mesh && mesh->subMeshCount >= 2)
    {
        // A note does not mean a refusal: this case is accepted and still leaves its text in the
        // reason.
        Note(reason, *renderer, "a multi-material mesh");
        return true;
    }
    Note(reason, *renderer, "several materials on a mesh of one sub-mesh, or no mesh");
    return false;
}

bool TerrainSystemBatchingUtils::IsNegtiveScale(const Ref<Renderer>& renderer)
{
    // Only the first material is looked at, and one without either normal map property makes the
    // answer false however the object is scaled.
    const Ref<Material> material = renderer->sharedMaterial();
    if (!material || !(material->HasProperty("_NormalTex") || material->HasProperty("_BumpMap")))
    {
        return false;
    }
    const Vector3 scale = renderer->transform()->lossyScale();
    // One negative axis is enough, so (-1, -1, 1) counts although the two mirrorings cancel out.
    // Zero does not count.
    return scale.x < 0.0f || scale.y < 0.0f || scale.z < 0.0f;
}

bool TerrainSystemBatchingUtils::ShouldBatching(const Ref<Renderer>& renderer, std::string& reason)
{
    if (!CanBatching(renderer, reason))
    {
        return false;
    }
    // The refusals from here on add no note, so a false answer can come with an unchanged reason.
    if (renderer->GetComponentInParent<TerrainRuntimeStaticBatchingBehavior>())
    {
        return false;
    }
    const Ref<TerrainMapOptimizationOption> option = renderer->GetComponentInParent<TerrainMapOptimizationOption>();
    if (option && option->disableAutoStaticBatching)
    {
        return false;
    }
    if (renderer->GetComponentInParent<TerrainRuntimeStaticBatchingBehaviorGroup>())
    {
        return false;
    }
    const int layer = renderer->sceneObject()->layer();
    if (layer == Layers::NameToLayer("SCENE_VEGETATION") || layer == Layers::NameToLayer("SCENE_TERRAIN"))
    {
        return false;
    }
    return !IsNegtiveScale(renderer);
}

bool TerrainSystemBatchingUtils::ShouldBatching(const Ref<Material>& material, const Ref<Renderer>& renderer,
                                                int materialRefCount, std::string& reason)
{
    // Tested first, so an instanced material is turned down before any note is written. A null
    // material skips this test and is judged by the renderer and the count alone.
    if (material && IsDrawnInstanced(*material, *renderer))
    {
        return false;
    }
    if (!ShouldBatching(renderer, reason))
    {
        return false;
    }
    // Only a note; the refusal itself comes from the comparison at the end, as long as the limit
    // is at least 1.
    if (materialRefCount == 1)
    {
        Note(reason, *renderer, "its material has a single user");
    }
    const Ref<Mesh> mesh = SharedMeshOf(*renderer);
    // The limit is inclusive: with 2000, a mesh of 2000 vertices passes and one of 2001 is
    // refused. Without a mesh there is nothing to measure and the check is skipped.
    if (mesh && mesh->vertexCount() > maxVertexCount)
    {
        return false;
    }
    // Strictly more than the limit: with 8, a count of 8 gives false and 9 gives true.
    return materialRefCount > maxMaterialRefCount;
}

void TerrainSystemBatchingUtils::CountMaterial(const Ref<Transform>& root, IMaterialCounting& counting,
                                               int maxVertexCount, int maxMaterialRefCount)
{
    // The parameters hide the static members of the same name, so the class name is needed to
    // reach the members.
    TerrainSystemBatchingUtils::maxVertexCount = maxVertexCount;
    TerrainSystemBatchingUtils::maxMaterialRefCount = maxMaterialRefCount;
    CountMaterial(root, counting);
}

void TerrainSystemBatchingUtils::CountMaterial(const Ref<Transform>& root, IMaterialCounting& counting)
{
    counting.OnMaterialCountBegin();
    const std::vector<Ref<Renderer>> renderers = root->GetComponentsInChildren<Renderer>();
    // The counts must be complete before the first report, since each report carries the total
    // over the whole tree; hence two passes.
    HashMap<Ref<Material>, int> counts;
    for (const Ref<Renderer>& renderer : renderers)
    {
        for (const Ref<Material>& material : renderer->sharedMaterials())
        {
            if (material && !IsDrawnInstanced(*material, *renderer))
            {
                ++counts[material];
            }
        }
    }
    std::string reason;
    const int rendererCount = static_cast<int>(renderers.size());
    // The sink is the tools' code: it may change a renderer's materials or destroy a renderer while it is told of
    // one. Each renderer's materials are taken as they stand when its turn comes, and a destroyed one is passed over.
    std::vector<Ref<Material>> materials;
    for (const Ref<Renderer>& renderer : renderers)
    {
        if (!renderer)
        {
            continue;
        }
        materials = renderer->sharedMaterials();
        for (const Ref<Material>& material : materials)
        {
            if (material)
            {
                // A material is missing from the counts when all its uses are drawn instanced, or
                // when the sink put it on a renderer after the counting. It is then reported with
                // 0.
                const auto counted = counts.find(material);
                counting.OnMaterialCount(material, renderer, counted != counts.end() ? counted->second : 0,
                                         rendererCount, reason);
                reason.clear();
            }
        }
    }
    counting.OnMaterialCountEnd();
}

} // namespace Palomir::SceneSystem::TerrainSupport
