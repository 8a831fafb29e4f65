#pragma once

#include "Base/Collections/OrderedMap.h"
#include "Engine/Rendering/MeshRenderer.h"
#include "Engine/Scenes/Behaviour.h"
#include "Skeletal/Skeleton.h"

namespace Engine
{

/// Shows a skeleton through the `MeshRenderer` beside it, which it adds when there is none. Late in every frame it
/// gives that renderer the atlases' materials, or their overrides.
class SkeletonRenderer : public Behaviour
{
public:
    using MaterialOverrides = OrderedMap<Ref<Material>, Ref<Material>>;

    /// Makes the skeleton from `skeletonDataAsset`, unless there is one and not `overwrite`. Waking does this.
    virtual void Initialize(bool overwrite);

    /// Whether it has been initialised with a data asset.
    bool isValid() const { return m_Skeleton != nullptr; }

    /// Initialises when need be; empty without a data asset.
    const Ref<Skeleton>& skeleton();

    /// Takes the materials off the renderer until the next frame, and forgets what was playing.
    virtual void ClearState();

    /// Sets "_Color" in the renderer's property block, keeping the block's other values.
    void SetPropertyBlockColor(Color color);
    /// Leaves the renderer without a property block.
    void ClearPropertyBlock();

    /// Mirrors the skeleton horizontally, or stops doing so.
    void SetFlipped(bool isFlipped);

    Ref<SkeletonDataAsset> skeletonDataAsset;
    std::string initialSkinName;

    /// For an atlas's material, the one to draw with instead. It is run-time state.
    MaterialOverrides customMaterialOverride;

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    const Ref<MeshRenderer>& meshRenderer();

    Ref<Skeleton> m_Skeleton;
    Ref<MeshRenderer> m_MeshRenderer;
    Ref<MaterialPropertyBlock> m_PropertyBlock;
    std::vector<Ref<Material>> m_Materials; ///< Kept for its storage.
};

} // namespace Engine
