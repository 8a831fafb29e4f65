#pragma once

#include "ActorSystem/Runtime/SkeletonAnimationAsset/IPmrSkeletonAnimationAssetBehaviour.h"
#include "Core/Runtime/Pools/ObjectPool.h"

#include <vector>

namespace Palomir::ActorSystem
{

/// Lets the game tint or fade one skeleton without touching shared materials: while at least one change is open, the
/// skeleton is drawn with private copies of its atlases' materials. The copies, and what was done to them, last until
/// the owner is despawned. Modules and copies are pooled.
///
/// For an owner without a skeleton or its data, beginning a change raises `NullReferenceError`.
class PmrSkeletonOverrideMaterialModule : public virtual Object
{
public:
    static Ref<PmrSkeletonOverrideMaterialModule> Get(const Ref<IPmrSkeletonAnimationAssetBehaviour>& owner);

    /// Call `OnDespawnToSpawnPool` first, or the copies are lost to their pool.
    static void Recycle(const Ref<PmrSkeletonOverrideMaterialModule>& module);

    /// Changes nest. Ending the last one removes all of the skeleton's overrides, whoever made them.
    void BeginChangeMaterial();
    void EndChangeMaterial();

    /// Calls the action with each material that overrides another at the moment.
    void OnChangeMaterial(FunctionRef<void(const Ref<Material>&)> action) const;

    /// Ends all changes, and hands the copies back without their textures.
    void OnDespawnToSpawnPool();

private:
    static const Ref<ObjectPool<Material>>& s_MaterialPool();
    static const Ref<ObjectPool<PmrSkeletonOverrideMaterialModule>>& s_ModulePool();

    static Ref<Material> TakeCopyOf(const Material& original);
    static void ReleaseCopy(const Ref<Material>& copy);

    void CacheCopies();
    void ClearOverrides() const;

    Weak<IPmrSkeletonAnimationAssetBehaviour> m_Owner;
    Ref<SkeletonRenderer> m_SkeletonRenderer;
    int m_MaterialChangeRefCount = 0;
    SkeletonRenderer::MaterialOverrides m_CacheCustomMaterialOverride; ///< From each atlas's material to its copy.
};

} // namespace Palomir::ActorSystem
