/*
 * Creates the shared root object at most once between resets, and gives out the same reference
 * from then on.
 */
#include "Core/Runtime/Singletons/SingletonBehaviour.h"

#include "Engine/Application/Application.h"
#include "Engine/Scenes/Scene.h"

namespace Palomir
{

Ref<SceneObject> SingletonBehaviourRoot::sceneObject()
{
    // Tests the flag and not the reference: a destroyed root reads as empty, and testing that
    // would make a second one.
    if (!s_HasSceneObject)
    {
        s_HasSceneObject = true;
        s_SceneObject() = SceneObject::Create("[Runtime]");
        s_SceneObject()->hideFlags = HideFlags::DontSave;
        if (Application::isPlaying())
        {
            Scenes::KeepAcrossLoads(s_SceneObject());
        }
    }
    return s_SceneObject();
}

void SingletonBehaviourRoot::ResetStaticVariables()
{
    s_HasSceneObject = false;
    s_SceneObject() = nullptr;
}

Ref<SceneObject>& SingletonBehaviourRoot::s_SceneObject()
{
    return Immortal<Ref<SceneObject>, SingletonBehaviourRoot>();
}

} // namespace Palomir
