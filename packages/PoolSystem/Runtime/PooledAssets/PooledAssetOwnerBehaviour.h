#pragma once

#include "PoolSystem/Runtime/PooledAssets/PooledAsset.h"

namespace Palomir
{

/// Holds the pooled asset of its object, and tells it when the object is destroyed. An override of `OnDestroy` calls
/// this one.
class PooledAssetOwnerBehaviour : public Behaviour, public IPooledAssetOwner
{
public:
    /// An instance that was never active, as under an inactive pool root, gets no `OnDestroy` and reports here.
    ~PooledAssetOwnerBehaviour() override;

    /// Empty until the object is first spawned through a pool.
    Ref<PooledAsset> pooledAsset() const override { return m_PooledAsset; }
    void setPooledAsset(Ref<PooledAsset> asset) override { m_PooledAsset = std::move(asset); }

    /// False also without a pooled asset.
    bool isSpawned() const { return m_PooledAsset && m_PooledAsset->isSpawned(); }

protected:
    void OnDestroy() override;

private:
    Ref<PooledAsset> m_PooledAsset;
    bool m_HasReportedDestruction = false;
};

} // namespace Palomir
