#include "PoolSystem/Runtime/SpawnPools/RuntimeTemplatePoolOptionBehaviour.h"

#include "Base/Reflection/Reflect.h"
#include "PoolSystem/Runtime/SpawnPools/SpawnPoolBehaviour.h"

namespace Palomir
{

PMR_REFLECT(RuntimeTemplatePoolOptionBehaviour, Behaviour)
{
    PMR_FIELD(m_RuntimeTemplatePoolConfig);
}

void RuntimeTemplatePoolOptionBehaviour::CopyFromParent()
{
    const Ref<SpawnPool> pool = SpawnPoolBehaviour::GetSpawnPoolOf(transform()->parent());
    if (!m_RuntimeTemplatePoolConfig)
    {
        m_RuntimeTemplatePoolConfig.emplace();
    }
    pool->templatePoolConfig.CopyTo(*m_RuntimeTemplatePoolConfig);
}

void RuntimeTemplatePoolOptionBehaviour::Start()
{
    if (m_RuntimeTemplatePoolConfig)
    {
        const Ref<SpawnPool> pool = SpawnPoolBehaviour::GetSpawnPoolOf(transform()->parent());
        pool->runtimeTemplatePoolConfig.Add(name(), *m_RuntimeTemplatePoolConfig);
    }
}

} // namespace Palomir
