/*
 * Registers templates under integer ids at waking and clones them on request. The HUD variant
 * feeds its own list through the same registration.
 */
#include "PoolSystem/Runtime/TransformPools/TransformIntKeyPool.h"

namespace Palomir
{

PMR_REFLECT(TransformIntKeyPool::SceneObjectTemplateIntKeyTemplate, KeyedTemplate<int>)
{
    PMR_FIELD(desc);
}

PMR_REFLECT(TransformIntKeyPool, TransformPoolBase)
{
    PMR_FIELD(m_SceneObjectTemplate);
}

PMR_REFLECT(EntitySceneObjectPool, TransformIntKeyPool)
{
}

PMR_REFLECT(TransformHUDPool::HUDTemplate, TransformIntKeyPool::SceneObjectTemplateIntKeyTemplate)
{
}

PMR_REFLECT(TransformHUDPool, TransformIntKeyPool)
{
    PMR_FIELD(m_HUDTemplate);
}

Ref<SceneObject> TransformIntKeyPool::GetTemplate(int templateId) const
{
    constexpr int k_FallbackId = 0;
    // With ids 0 and 3 registered, a request for 7 clones the template of 0.
    return CloneTemplate(m_SceneObjectTemplateLookup.Contains(templateId) ? templateId : k_FallbackId);
}

void TransformIntKeyPool::Awake()
{
    TransformPool::Awake();
    Register(m_SceneObjectTemplate);
}

void TransformHUDPool::Awake()
{
    // Has to precede the base `Awake`, which registers whatever this list holds at that moment.
    m_SceneObjectTemplate.assign(m_HUDTemplate.begin(), m_HUDTemplate.end());
    TransformIntKeyPool::Awake();
}

} // namespace Palomir
