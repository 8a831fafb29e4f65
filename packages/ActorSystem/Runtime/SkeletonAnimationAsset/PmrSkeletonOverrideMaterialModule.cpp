/*
 * Replaces a skeleton's atlas materials with pooled copies while a count of open changes is above
 * zero. The first BeginChangeMaterial fills a cache of copies and enters them in the renderer's
 * override table. The EndChangeMaterial that brings the count to zero empties that table but not
 * the cache, so a later change uses the same copies again. On despawn the copies go back to their
 * pool, after which the module can go back to its own.
 */
#include "ActorSystem/Runtime/SkeletonAnimationAsset/PmrSkeletonOverrideMaterialModule.h"

#include "Base/Collections/Lists.h"
#include "RenderSystem/Runtime/Materials/MaterialCopies.h"

#include <algorithm>

namespace Palomir::ActorSystem
{

const Ref<ObjectPool<Material>>& PmrSkeletonOverrideMaterialModule::s_MaterialPool()
{
    return StaticObjectPool<Material, ObjectPoolDefines::MAX_POOL_SIZE, PmrSkeletonOverrideMaterialModule>();
}

const Ref<ObjectPool<PmrSkeletonOverrideMaterialModule>>& PmrSkeletonOverrideMaterialModule::s_ModulePool()
{
    return StaticObjectPool<PmrSkeletonOverrideMaterialModule>();
}

Ref<PmrSkeletonOverrideMaterialModule>
PmrSkeletonOverrideMaterialModule::Get(const Ref<IPmrSkeletonAnimationAssetBehaviour>& owner)
{
    auto module = ObjectPoolExtensions::Get(s_ModulePool());
    // Held weakly, since the owner holds the module and strong references both ways would keep the
    // two alive. The renderer is kept separately, so that overrides can be cleared without going
    // through the owner.
    module->m_Owner = owner;
    module->m_SkeletonRenderer = owner->mainSkeletonAnimation();
    return module;
}

void PmrSkeletonOverrideMaterialModule::Recycle(const Ref<PmrSkeletonOverrideMaterialModule>& module)
{
    module->m_Owner = nullptr;
    module->m_SkeletonRenderer = nullptr;
    module->m_MaterialChangeRefCount = 0;
    module->m_CacheCustomMaterialOverride.clear();
    s_ModulePool()->Recycle(module);
}

void PmrSkeletonOverrideMaterialModule::BeginChangeMaterial()
{
    // Reached for first, so that a missing skeleton raises before any copy is made.
    auto& overrides = m_SkeletonRenderer->customMaterialOverride;
    if (m_CacheCustomMaterialOverride.empty())
    {
        CacheCopies();
    }
    for (const auto& [original, copy] : m_CacheCustomMaterialOverride)
    {
        // Repeated for nested changes too: an entry that was removed in the meantime is put back.
        overrides.Set(original, copy);
    }
    // Counted last, so that a call which raised leaves no change open.
    ++m_MaterialChangeRefCount;
}

void PmrSkeletonOverrideMaterialModule::EndChangeMaterial()
{
    // Stops at zero, so that a surplus end does not cancel the next begin: two begins and three
    // ends count 1, 2, 1, 0, 0, and the next begin gives 1 again.
    m_MaterialChangeRefCount = std::max(m_MaterialChangeRefCount - 1, 0);
    if (m_MaterialChangeRefCount == 0)
    {
        ClearOverrides();
    }
}

void PmrSkeletonOverrideMaterialModule::OnChangeMaterial(FunctionRef<void(const Ref<Material>&)> action) const
{
    // By index, since the action may end the change or despawn the owner.
    for (int index = 0; m_SkeletonRenderer && index < CountOf(m_SkeletonRenderer->customMaterialOverride); ++index)
    {
        // A reference of its own keeps the material alive even if the action removes its entry
        // from the table.
        if (const Ref<Material> replacement = m_SkeletonRenderer->customMaterialOverride.EntryAt(index).second)
        {
            action(replacement);
        }
    }
}

void PmrSkeletonOverrideMaterialModule::OnDespawnToSpawnPool()
{
    m_MaterialChangeRefCount = 0;
    for (const auto& [original, copy] : m_CacheCustomMaterialOverride)
    {
        ReleaseCopy(copy);
    }
    m_CacheCustomMaterialOverride.clear();
    // The renderer must not go on drawing with copies that the pool may now give to another
    // skeleton.
    ClearOverrides();
}

void PmrSkeletonOverrideMaterialModule::CacheCopies()
{
    const Ref<SkeletonDataAsset> data = m_Owner->mainSkeletonDataAsset();
    for (const Ref<SkeletonAtlasAsset>& atlas : data->atlasAssets)
    {
        const Ref<Material> original = atlas->primaryMaterial();
        // Atlases that share a material share its copy, and one without a primary material is
        // passed over.
        if (original && m_CacheCustomMaterialOverride.Find(original) == nullptr)
        {
            m_CacheCustomMaterialOverride.Add(original, TakeCopyOf(*original));
        }
    }
}

void PmrSkeletonOverrideMaterialModule::ClearOverrides() const
{
    if (m_SkeletonRenderer)
    {
        m_SkeletonRenderer->customMaterialOverride.clear();
    }
}

Ref<Material> PmrSkeletonOverrideMaterialModule::TakeCopyOf(const Material& original)
{
    Ref<Material> copy = ObjectPoolExtensions::Get(s_MaterialPool(), &MaterialCopies::MakeBlank);
    // Needed for a reused copy as much as for a blank one, since it comes back from the pool
    // without its textures and with the settings of its last use.
    MaterialCopies::CopyInto(*copy, original);
    return copy;
}

void PmrSkeletonOverrideMaterialModule::ReleaseCopy(const Ref<Material>& copy)
{
    // Otherwise a copy idle in the pool would keep its textures in memory.
    MaterialCopies::StripTextures(*copy);
    s_MaterialPool()->Recycle(copy);
}

} // namespace Palomir::ActorSystem
