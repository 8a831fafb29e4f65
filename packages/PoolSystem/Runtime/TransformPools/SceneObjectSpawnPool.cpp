/*
 * Spawns authored objects by template id and schedules their return. Waking must come first, as it
 * fills both the template lookup and the free lists from the authored records. A spawn then reuses
 * a free object or clones the template, activates it and queues its delayed despawn.
 */
#include "PoolSystem/Runtime/TransformPools/SceneObjectSpawnPool.h"

#include "Core/Runtime/Extensions/CloneUtility.h"

namespace Palomir
{

PMR_REFLECT(SceneObjectSpawnPool::SceneObjectSpawnPoolTemplateConfig)
{
    PMR_FIELD(templateId);
    PMR_FIELD(cullAbove);
    PMR_FIELD(cullDelay);
    PMR_FIELD(cullMaxPerPass);
    PMR_FIELD(templateSceneObject);
    PMR_FIELD(parentNode);
    PMR_FIELD(lifetime);
}

PMR_REFLECT(SceneObjectSpawnPool, TransformPoolBase)
{
    PMR_FIELD(m_SceneObjectTemplate);
}

void SceneObjectSpawnPool::Awake()
{
    TransformPool::Awake();
    for (const SceneObjectSpawnPoolTemplateConfig& config : m_SceneObjectTemplate)
    {
        m_SceneObjectTemplateLookup.Add(config.templateId, config);
        // `AddListFor` copies only the two count limits; without this the delay would stay 0 and a
        // pass would run on every update while culling.
        AddListFor(config)->cullDelay = static_cast<float>(config.cullDelay);
    }
}

void SceneObjectSpawnPool::Spawn(const std::string& templateId)
{
    const SceneObjectSpawnPoolTemplateConfig* config = m_SceneObjectTemplateLookup.Find(templateId);
    if (config == nullptr)
    {
        return;
    }
    Ref<Transform> instance;
    if (!SpawnPooledTransform(templateId, instance))
    {
        // Also reached when the object taken from the stack had been destroyed.
        instance = CloneUtility::CloneSceneObject(config->templateSceneObject, config->parentNode, true)->transform();
    }
    instance->sceneObject()->SetActive(true);
    if (config->lifetime > 0.0f)
    {
        Despawn(templateId, instance, config->lifetime, false);
    }
}

} // namespace Palomir
