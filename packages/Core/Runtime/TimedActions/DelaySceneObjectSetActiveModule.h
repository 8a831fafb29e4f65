#pragma once

#include "Core/Runtime/TimedActions/RunnableActionModule.h"
#include "Engine/Maths/Vector3.h"
#include "Engine/Scenes/SceneObject.h"

namespace Palomir
{

/// Shows scene objects for a while, such as short effects: each is hidden until its delay has passed, and hidden again
/// before it is handed back.
class DelaySceneObjectSetActiveModule : public RunnableActionModule<SceneObject>
{
public:
    /// `onDespawnAction` is required; `onUpdateFunc` may be empty.
    DelaySceneObjectSetActiveModule(TargetAction onDespawnAction, UpdateFunc onUpdateFunc);

    static void DefaultSpawnSceneObject(const Ref<SceneObject>& sceneObject);
    static void DefaultStartSceneObject(const Ref<SceneObject>& sceneObject);
    static void DefaultDespawnSceneObject(const Ref<SceneObject>& sceneObject);

    using RunnableActionModule::Spawn;
    /// Moves the object to the world position `playPos` first.
    void Spawn(float delay, float duration, Vector3 playPos, Ref<SceneObject> effectInst);
};

} // namespace Palomir
