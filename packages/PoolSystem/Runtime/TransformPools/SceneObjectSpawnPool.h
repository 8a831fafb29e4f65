#pragma once

#include "Base/Collections/HashMap.h"
#include "PoolSystem/Runtime/TransformPools/TransformPool.h"

namespace Palomir
{

/// Shows authored templates by name, and takes each object back when its lifetime is over.
class SceneObjectSpawnPool : public TransformPool<std::string>
{
    PMR_DESCRIBED;

public:
    struct SceneObjectSpawnPoolTemplateConfig : TransformPoolTemplateConfig
    {
        Ref<SceneObject> templateSceneObject;
        Ref<Transform> parentNode; ///< Of new clones.
        float lifetime = 1.0f;     ///< Seconds of game time; with 0 or less the object never comes back.
    };

    using TransformPool::Spawn;

    /// An unknown name does nothing.
    void Spawn(const std::string& templateId);

protected:
    /// Raises `DuplicateKeyError` for a repeated template id.
    void Awake() override;

private:
    std::vector<SceneObjectSpawnPoolTemplateConfig> m_SceneObjectTemplate;
    HashMap<std::string, SceneObjectSpawnPoolTemplateConfig> m_SceneObjectTemplateLookup;
};

} // namespace Palomir
