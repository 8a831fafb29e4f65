/*
 * Stacks free objects and thins them out in timed passes. A despawn that lifts the count above the
 * limit switches culling on; updates then gather time until a pass is due.
 */
#include "PoolSystem/Runtime/TransformPools/PooledTransformList.h"

#include "Base/Collections/Lists.h"

namespace Palomir
{

Ref<Transform> PooledTransformListBase::Spawn()
{
    return PopLast(m_Stack);
}

void PooledTransformListBase::Despawn(const Ref<Transform>& instance)
{
    m_Stack.push_back(instance);
    StartCullAbove();
}

void PooledTransformListBase::StartCullAbove()
{
    cullingActive = cullingActive || Count() > cullAbove;
}

void PooledTransformListBase::OnUpdate(float deltaTime)
{
    if (!cullingActive)
    {
        return;
    }
    m_CullTimePass += deltaTime;
    if (m_CullTimePass < cullDelay)
    {
        return;
    }
    m_CullTimePass = 0.0f;
    // With 11 free, a limit of 8 and 2 per pass, the passes destroy 2, then 1, and the third finds
    // no surplus and switches culling off.
    const int surplus = std::min(Count() - cullAbove, cullMaxPerPass);
    cullingActive = surplus > 0;
    DestroyNewest(surplus);
}

void PooledTransformListBase::DestroyNewest(int count)
{
    for (; count > 0 && !m_Stack.empty(); --count)
    {
        if (const Ref<Transform> instance = Spawn())
        {
            transformPool->DestroyInstance(instance->sceneObject());
        }
    }
}

} // namespace Palomir
