/*
 * Passes an object's destruction on to its pooled asset, normally from the destroy callback and
 * otherwise from the destructor, with a flag that keeps the destructor from reporting a second
 * time.
 */
#include "PoolSystem/Runtime/PooledAssets/PooledAssetOwnerBehaviour.h"

#include "Base/Reflection/Reflect.h"
#include "Engine/Log/EngineLog.h"

namespace Palomir
{

PMR_REFLECT(PooledAssetOwnerBehaviour, Behaviour)
{
}

PooledAssetOwnerBehaviour::~PooledAssetOwnerBehaviour()
{
    if (m_PooledAsset && !m_HasReportedDestruction)
    {
        Guard([this] { m_PooledAsset->OnDestroy(); });
    }
}

void PooledAssetOwnerBehaviour::OnDestroy()
{
    m_HasReportedDestruction = true;
    if (const Ref<PooledAsset> asset = pooledAsset())
    {
        asset->OnDestroy();
    }
}

} // namespace Palomir
