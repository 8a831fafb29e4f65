/*
 * Keeps a shared list of scene objects that count as GUI for picking. Each enabled component lists
 * its own object, and IsOverListedObject casts a ray to see whether it hits one of them.
 */
#include "Framework/Runtime/Touch/TouchPickThisSceneObjectsListAsGUI.h"

#include "Base/Collections/Lists.h"
#include "Base/Objects/Lifetime.h"
#include "Base/Reflection/Reflect.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Physics.h"

namespace Palomir
{

PMR_REFLECT(TouchPickThisSceneObjectsListAsGUI, Behaviour)
{
}

std::vector<Ref<SceneObject>>& TouchPickThisSceneObjectsListAsGUI::s_SceneObjectListAsGUI()
{
    return Immortal<std::vector<Ref<SceneObject>>, TouchPickThisSceneObjectsListAsGUI>();
}

bool TouchPickThisSceneObjectsListAsGUI::IsOverListedObject(const Camera& camera, Vector2 screenPoint)
{
    std::vector<Ref<SceneObject>>& listed = s_SceneObjectListAsGUI();
    RaycastHit hit;
    // An empty list skips the raycast. Only the one reported hit is compared.
    if (listed.empty() || !Physics::Raycast(camera.ScreenPointToRay(screenPoint), hit))
    {
        return false;
    }
    std::erase(listed, nullptr);
    return Contains(listed, hit.collider->sceneObject());
}

void TouchPickThisSceneObjectsListAsGUI::Awake()
{
    // Kept so that OnDisable removes the same reference that OnEnable added.
    m_CacheSceneObject = sceneObject();
}

void TouchPickThisSceneObjectsListAsGUI::OnEnable()
{
    s_SceneObjectListAsGUI().push_back(m_CacheSceneObject);
}

void TouchPickThisSceneObjectsListAsGUI::OnDisable()
{
    // Removes one entry only, so an object with two such components stays listed until both are
    // disabled.
    RemoveFirst(s_SceneObjectListAsGUI(), m_CacheSceneObject);
}

} // namespace Palomir
