/*
 * Drives the spawn pools listed in a component through its life: Awake hands the component to each
 * pool, LateUpdate updates them in list order, and OnDestroy tears them down.
 */
#include "PoolSystem/Runtime/SpawnPools/SpawnPoolBehaviour.h"

#include "Base/Reflection/Reflect.h"

namespace Palomir
{

PMR_REFLECT(SpawnPoolBehaviourAbstract, Behaviour)
{
}

PMR_REFLECT(SpawnPoolBehaviour, SpawnPoolBehaviourAbstract)
{
    PMR_FIELD(m_SpawnPool);
}

// Created as a child of this component's transform on the first call, then kept for later calls.
Ref<Transform> SpawnPoolBehaviourAbstract::inactiveRoot()
{
    if (!m_InactiveRoot)
    {
        m_InactiveRoot = SceneObject::Create(name() + "_root", transform())->transform();
        m_InactiveRoot->sceneObject()->SetActive(false);
    }
    return m_InactiveRoot;
}

Ref<SpawnPool> SpawnPoolBehaviour::GetSpawnPoolOf(const Ref<Component>& component)
{
    const auto owner = component->GetComponent<SpawnPoolBehaviour>();
    if (!owner || owner->m_SpawnPool.empty())
    {
        throw InvalidOperationError(Format("'{0}' has no spawn pool", component->name()));
    }
    return owner->m_SpawnPool.front();
}

void SpawnPoolBehaviour::Awake()
{
    for (const Ref<SpawnPool>& pool : m_SpawnPool)
    {
        pool->Awake(this);
    }
}

void SpawnPoolBehaviour::LateUpdate()
{
    for (const Ref<SpawnPool>& pool : m_SpawnPool)
    {
        pool->Update();
    }
}

void SpawnPoolBehaviour::OnDestroy()
{
    // Routines stop first, so that none resumes on a pool that the loop has already torn down.
    StopAllRoutines();
    for (const Ref<SpawnPool>& pool : m_SpawnPool)
    {
        pool->OnDestroy();
    }
}

} // namespace Palomir
