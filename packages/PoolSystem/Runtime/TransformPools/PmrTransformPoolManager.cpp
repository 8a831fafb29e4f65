/*
 * Makes the latest manager to wake the shared instance and copies its authored offset to the
 * static value; changing the member afterwards does not update that copy.
 */
#include "PoolSystem/Runtime/TransformPools/PmrTransformPoolManager.h"

namespace Palomir
{

PMR_REFLECT(PmrTransformPoolManager, Behaviour)
{
    PMR_FIELD(MaxCullLongWaitOffset);
    PMR_FIELD(entitySceneObjectPool);
    PMR_FIELD(EffectObjectPool);
}

Ref<PmrTransformPoolManager>& PmrTransformPoolManager::Instance()
{
    return Immortal<Ref<PmrTransformPoolManager>, PmrTransformPoolManager>();
}

void PmrTransformPoolManager::Awake()
{
    Instance() = this;
    MAX_CULLTRANSFORM_WAIT_OFFSET = MaxCullLongWaitOffset;
}

} // namespace Palomir
