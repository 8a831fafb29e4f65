/*
 * Plugs visibility into the spawn, start and despawn steps of the base module, which decides when
 * each of them runs.
 */
#include "Core/Runtime/TimedActions/DelaySceneObjectSetActiveModule.h"

#include "Engine/Scenes/Transform.h"

namespace Palomir
{

DelaySceneObjectSetActiveModule::DelaySceneObjectSetActiveModule(TargetAction onDespawnAction, UpdateFunc onUpdateFunc)
    : RunnableActionModule(&DefaultSpawnSceneObject, &DefaultStartSceneObject, std::move(onUpdateFunc),
                           [onDespawnAction](const Ref<SceneObject>& sceneObject) {
                               // Hidden before the caller's action runs: the action may reuse or
                               // show the object, and hiding it afterwards would undo that.
                               DefaultDespawnSceneObject(sceneObject);
                               onDespawnAction(sceneObject);
                           })
{
}

void DelaySceneObjectSetActiveModule::DefaultSpawnSceneObject(const Ref<SceneObject>& sceneObject)
{
    sceneObject->SetActive(false);
}

void DelaySceneObjectSetActiveModule::DefaultStartSceneObject(const Ref<SceneObject>& sceneObject)
{
    sceneObject->SetActive(true);
}

void DelaySceneObjectSetActiveModule::DefaultDespawnSceneObject(const Ref<SceneObject>& sceneObject)
{
    sceneObject->SetActive(false);
}

void DelaySceneObjectSetActiveModule::Spawn(float delay, float duration, Vector3 playPos, Ref<SceneObject> effectInst)
{
    // Must precede the next call, which moves the reference away. The object is dereferenced here,
    // so it may not be null.
    effectInst->transform()->setPosition(playPos);
    Spawn(delay, duration, std::move(effectInst));
}

} // namespace Palomir
