#pragma once

#include "Base/Collections/HashMap.h"
#include "Core/Runtime/Extensions/CloneUtility.h"
#include "PoolSystem/Runtime/TransformPools/TransformPool.h"

#include <string>
#include <string_view>
#include <vector>

namespace Palomir
{

/// An authored template of a `NamedTransformPool`, with the cull limits of its key.
template <class K>
struct KeyedTemplate
{
    K templateId{};
    Ref<SceneObject> templateSceneObject;
    bool enableTemplateSceneObject = false; ///< For the game; the pools do not read it.
    int cullAbove = 8;
    int cullMaxPerPass = 2;

    PMR_REFLECT_TEMPLATE(KeyedTemplate)
    {
        PMR_FIELD(templateId);
        PMR_FIELD(templateSceneObject);
        PMR_FIELD(enableTemplateSceneObject);
        PMR_FIELD(cullAbove);
        PMR_FIELD(cullMaxPerPass);
    }
};

/// The base of a transform pool `Pool` that has authored templates, and is found by the name of its object from its
/// waking until it is destroyed.
template <class Pool, class K>
class NamedTransformPool : public TransformPool<K>
{
public:
    /// Raises `KeyError`.
    static Ref<Pool> Get(std::string_view name) { return s_SceneObjectPools().At(name); }

protected:
    /// For `Awake`. Raises `DuplicateKeyError` for a repeated template id, and for a name that another pool has.
    template <std::derived_from<KeyedTemplate<K>> Template>
    void Register(const std::vector<Template>& templates)
    {
        for (const Template& template_ : templates)
        {
            m_SceneObjectTemplateLookup.Add(template_.templateId, template_);
            this->AddListFor(template_);
        }
        s_SceneObjectPools().Add(this->name(), static_cast<Pool*>(this));
    }

    void OnDestroy() override
    {
        // By identity: the object may have been renamed, or its name may be another pool's.
        erase_if(s_SceneObjectPools(), [this](const auto& entry) { return entry.second == this; });
        TransformPool<K>::OnDestroy();
    }

    /// A clone of the id's template, or else a new empty object.
    Ref<SceneObject> CloneTemplate(const K& templateId) const
    {
        const KeyedTemplate<K>* template_ = m_SceneObjectTemplateLookup.Find(templateId);
        return template_ != nullptr ? CloneUtility::CloneSceneObject(template_->templateSceneObject)
                                    : SceneObject::Create();
    }

    HashMap<K, KeyedTemplate<K>> m_SceneObjectTemplateLookup;

private:
    using Pools = HashMap<std::string, Ref<Pool>>;

    static Pools& s_SceneObjectPools() { return Immortal<Pools, NamedTransformPool>(); }
};

} // namespace Palomir
