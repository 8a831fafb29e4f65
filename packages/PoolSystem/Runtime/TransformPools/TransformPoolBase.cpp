/*
 * Tracks the woken pools in one shared list for the debug report, and settles where freed objects
 * are parented. Waking enters a pool and destruction takes it out, so an override that skips the
 * base call breaks the list.
 */
#include "PoolSystem/Runtime/TransformPools/TransformPoolBase.h"

#include "Base/Objects/Lifetime.h"
#include "Base/Reflection/Reflect.h"

namespace Palomir
{

PMR_REFLECT(TransformPoolBase, Behaviour)
{
    PMR_FIELD(reparentWhenDespawn);
    PMR_FIELD(m_PoolRoot);
}

std::vector<Ref<TransformPoolBase>>& TransformPoolBase::s_ActiveTransformPoolBase()
{
    return Immortal<std::vector<Ref<TransformPoolBase>>, TransformPoolBase>();
}

void TransformPoolBase::GetAllDebugMessage(std::string& builder)
{
    for (const Ref<TransformPoolBase>& pool : s_ActiveTransformPoolBase())
    {
        pool->GetDebugMessage(builder);
    }
}

void TransformPoolBase::Awake()
{
    s_ActiveTransformPoolBase().emplace_back(this);
    if (!m_PoolRoot)
    {
        m_PoolRoot = transform();
    }
}

void TransformPoolBase::OnDestroy()
{
    std::erase(s_ActiveTransformPoolBase(), this);
}

void TransformPoolBase::MoveUnderRoot(const Ref<Transform>& instance) const
{
    // Falls back to the pool's own transform when the root reference is empty, so the object is
    // not left without a parent.
    instance->SetParent(m_PoolRoot ? m_PoolRoot : transform(), true);
}

} // namespace Palomir
