#pragma once

#include "PoolSystem/Runtime/TransformPools/NamedTransformPool.h"

namespace Palomir
{

/// A named transform pool whose keys are kind ids.
class TransformIntKeyPool : public NamedTransformPool<TransformIntKeyPool, int>
{
    PMR_DESCRIBED;

public:
    struct SceneObjectTemplateIntKeyTemplate : KeyedTemplate<int>
    {
        std::string desc; ///< The author's note.
    };

    /// A clone of that id's template, or else of the template of id 0, or else a new empty object.
    Ref<SceneObject> GetTemplate(int templateId) const;

protected:
    void Awake() override;

    std::vector<SceneObjectTemplateIntKeyTemplate> m_SceneObjectTemplate;
};

/// The pool of the world's entity objects.
class EntitySceneObjectPool : public TransformIntKeyPool
{
};

/// The pool of the heads-up display's labels. Its own templates replace the base's.
class TransformHUDPool : public TransformIntKeyPool
{
    PMR_DESCRIBED;

public:
    struct HUDTemplate : SceneObjectTemplateIntKeyTemplate
    {
    };

protected:
    void Awake() override;

private:
    std::vector<HUDTemplate> m_HUDTemplate;
};

} // namespace Palomir
