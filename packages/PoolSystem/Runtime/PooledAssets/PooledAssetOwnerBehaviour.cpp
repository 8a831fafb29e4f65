#include "PoolSystem/Runtime/PooledAssets/PooledAssetOwnerBehaviour.h"

#include "Base/Reflection/Reflect.h"

namespace Palomir
{

PMR_REFLECT(PooledAssetOwnerBehaviour, Behaviour)
{
}

void PooledAssetOwnerBehaviour::OnDestroy()
{
    if (const Ref<PooledAsset> asset = pooledAsset())
    {
        asset->OnDestroy();
    }
}

} // namespace Palomir
