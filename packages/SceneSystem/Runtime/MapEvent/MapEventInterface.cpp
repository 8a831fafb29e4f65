/*
 * Keeps the shared, ordered list of map-event controllers and connects it to game entities, which
 * are found by handle through the game-entity service. A handle that leads to no scene object is
 * ignored. Controllers enter through Add and leave through Remove, which the controllers also call
 * when they are destroyed.
 */
#include "SceneSystem/Runtime/MapEvent/MapEventInterface.h"

#include "Base/Objects/Lifetime.h"
#include "SceneSystem/Runtime/Services/SceneSystemLocator.h"

#include <algorithm>

namespace Palomir
{

const Ref<MapEventInterface>& MapEventInterface::Instance()
{
    struct Shared
    {
        Ref<MapEventInterface> instance = New<MapEventInterface>();
    };
    return Immortal<Shared, MapEventInterface>().instance;
}

void MapEventInterface::Add(const Ref<MapEventControlerBase>& ctrl)
{
    // Removing first keeps one entry per controller: adding A, B and A again leaves B, A.
    Remove(ctrl);
    m_Controllers.emplace_back(ctrl);
}

void MapEventInterface::Remove(const Ref<MapEventControlerBase>& ctrl)
{
    const auto found = std::find(m_Controllers.begin(), m_Controllers.end(), ctrl);
    if (found != m_Controllers.end())
    {
        m_Controllers.erase(found);
    }
}

void MapEventInterface::CreateFootMarkEffectControl(std::int64_t handle)
{
    Ref<SceneObject> sceneObject;
    if (!SceneSystemLocator::gameEntityService()->FindEntitySceneObject(handle, sceneObject) || !sceneObject)
    {
        return;
    }
    // An object that already has the controller is left alone, so a repeated call does not change
    // the registry's order.
    if (!sceneObject->GetComponent<MapEventFootMarkEffectController>())
    {
        Instance()->Add(sceneObject->AddComponent<MapEventFootMarkEffectController>());
    }
}

void MapEventInterface::RemovePlayerEffect(std::int64_t handle)
{
    Ref<SceneObject> sceneObject;
    if (!SceneSystemLocator::gameEntityService()->FindEntitySceneObject(handle, sceneObject) || !sceneObject)
    {
        return;
    }
    for (const Ref<MapEventControlerBase>& controller : sceneObject->GetComponents<MapEventControlerBase>())
    {
        Remove(controller);
    }
}

void MapEventInterface::ResetAllEffectConfig()
{
    // A reset may add or remove controllers: walk a snapshot.
    const std::vector<Weak<MapEventControlerBase>> snapshot = m_Controllers;
    for (const Weak<MapEventControlerBase>& entry : snapshot)
    {
        // Lock gives null for a destroyed controller. One that is unregistered during the walk is
        // still reset, and one added during it is not.
        if (const Ref<MapEventControlerBase> controller = entry.Lock())
        {
            controller->ResetEffectConfig();
        }
    }
}

} // namespace Palomir
