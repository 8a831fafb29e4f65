#pragma once

#include "PoolSystem/Runtime/TransformPools/NamedTransformPool.h"

namespace Palomir
{

/// A named transform pool whose keys are names.
class TransformStringKeyPool : public NamedTransformPool<TransformStringKeyPool, std::string>
{
    PMR_DESCRIBED;

public:
    struct SceneObjectTemplateStringKeyTemplate : KeyedTemplate<std::string>
    {
    };

    /// A clone of that id's template, or else a new empty object.
    Ref<SceneObject> GetTemplate(const std::string& templateId) const { return CloneTemplate(templateId); }

protected:
    void Awake() override;

private:
    std::vector<SceneObjectTemplateStringKeyTemplate> m_SceneObjectTemplate;
};

} // namespace Palomir
