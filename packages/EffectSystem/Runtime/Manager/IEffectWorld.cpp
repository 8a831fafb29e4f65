/*
 * Supplies effects with their holder pool, which is looked up on the first request and then kept,
 * and with a new movement handler built for the given effect at each call.
 */
#include "EffectSystem/Runtime/Manager/IEffectWorld.h"

#include "EffectSystem/Runtime/Movement/EffectMovementEventHandler.h"

namespace Palomir::EffectSystem
{

Ref<TransformIntKeyPool> PmrEffectWorld::GetEffectObjectPool()
{
    if (!m_Initialized)
    {
        m_Initialized = true;
        m_EffectObjectPool = TransformIntKeyPool::Get(m_PoolName);
    }
    return m_EffectObjectPool;
}

Ref<EffectMovementEventHandler> PmrEffectWorld::CreateMovementEventHandler(const Ref<EffectObject>& effect)
{
    return New<EffectMovementEventHandler>(effect);
}

} // namespace Palomir::EffectSystem
