/*
 * Wakes the base pool before it registers the reflected list of templates, each of which is keyed
 * by a string.
 */
#include "PoolSystem/Runtime/TransformPools/TransformStringKeyPool.h"

namespace Palomir
{

PMR_REFLECT(TransformStringKeyPool::SceneObjectTemplateStringKeyTemplate, KeyedTemplate<std::string>)
{
}

PMR_REFLECT(TransformStringKeyPool, TransformPoolBase)
{
    PMR_FIELD(m_SceneObjectTemplate);
}

void TransformStringKeyPool::Awake()
{
    TransformPool::Awake();
    Register(m_SceneObjectTemplate);
}

} // namespace Palomir
