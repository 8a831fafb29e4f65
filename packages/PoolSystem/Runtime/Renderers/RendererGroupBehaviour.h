#pragma once

#include "Core/Runtime/Graphics/RendererGroupBase.h"
#include "PoolSystem/Runtime/PooledAssets/PooledAssetOwnerBehaviour.h"

#include <cstdint>

namespace Palomir
{

namespace PoolSystem
{

/// The renderer group of pooled objects. Only game code sets its `safeMode`.
class RendererGroup final : public RendererGroupOf<RendererGroup>
{
};

} // namespace PoolSystem

/// Owns the renderer group of its object, and that object's pooled asset. It has no group until `CacheRenderers` or
/// `SetRenderers`; of the changes asked for before, only the visibility is kept. It is a pool listener, so that the
/// first `SetRendererEnable` of each spawn applies.
class RendererGroupBehaviour : public PooledAssetOwnerBehaviour, public virtual ISpawnPoolEventListener
{
public:
    const Ref<PoolSystem::RendererGroup>& rendererGroup() const { return m_RendererGroup; }
    /// The group's live list; null without a group.
    std::shared_ptr<RendererList> renderers() const;
    const Ref<SceneObject>& cachedSceneObject() const { return sceneObject(); }

    /// Makes the group from the renderers on and below the object. With a group it only logs an error.
    virtual void CacheRenderers();
    void SetRenderers(std::span<const Ref<Renderer>> renderers);
    /// Appends to the caller's list. Without a group it logs an error.
    virtual void GetRenderers(RendererList& renderers) const;

    /// Sets the layer of its own object too, and so raises `RangeError` outside 0 to 31.
    virtual void SetRendererLayer(int layer);
    void SetRendererEnable(bool flag);
    void SetRendererPropertyBlock(const Ref<MaterialPropertyBlock>& block);
    void SetRendererProperty(const RendererAction& onRendererFound);
    void SetMaterialKeyword(std::string_view keyword, bool isEnable);

    void OnCreateFromSpawnPool(const Ref<IPooledAsset>& pooledAsset) override {}
    void OnRespawnFromSpawnPool() override {}
    /// An override calls this one.
    void OnDespawnToSpawnPool() override;

protected:
    static constexpr std::uint8_t k_NoVisibilityYet = 255;

    void OnDestroy() override;

    /// Shows or hides the group without noting it in `m_RendererEnableFlag`.
    void SetRendererEnableInternal(bool flag);

    std::uint8_t m_RendererEnableFlag = k_NoVisibilityYet; ///< 0 hidden, 1 shown.
    int m_RendererLayer = 0;

private:
    Ref<PoolSystem::RendererGroup> m_RendererGroup;
};

} // namespace Palomir
