/*
 * Gives a component the name and transform of its object, and takes it off that object when it is
 * destroyed.
 */
#include "Engine/Scenes/Component.h"

#include "Base/Objects/Lifetime.h"
#include "Base/Reflection/Reflect.h"
#include "Engine/Scenes/SceneObject.h"

namespace Engine
{

PMR_REFLECT(Component, SceneElement)
{
    PMR_PROPERTY(sceneObject);
    PMR_PROPERTY(transform);
}

Ref<Transform> Component::transform() const
{
    return m_SceneObject ? m_SceneObject->transform() : nullptr;
}

const std::string& Component::name() const
{
    // Without an object it refers to a shared string that is never destroyed, as a temporary would
    // dangle.
    return m_SceneObject ? m_SceneObject->name() : Immortal<std::string, Component>();
}

void Component::setName(std::string name)
{
    m_SceneObject->setName(std::move(name));
}

SceneObject& Component::hostObject() const
{
    return *m_SceneObject;
}

void Component::DestroyNow()
{
    // The last hooks run while the component is still on its object and not yet marked as
    // destroyed.
    EndLifecycle();
    Lifetime::MarkDestroyed(*this);
    if (m_SceneObject)
    {
        std::erase(m_SceneObject->m_Components, this);
        m_SceneObject->NoteStructureChanged();
    }
}

} // namespace Engine
