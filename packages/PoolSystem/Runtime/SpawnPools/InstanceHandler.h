#pragma once

#include "Base/Callbacks/Delegate.h"
#include "Engine/Scenes/SceneObject.h"

namespace Palomir
{

/// Makes and destroys the instances of every spawn pool that has no delegates of its own.
class InstanceHandler
{
public:
    /// Is given the template and a world pose.
    using InstantiateDelegate = Func<Ref<SceneObject>(const Ref<SceneObject>&, Vector3, Quaternion)>;
    using DestroyDelegate = Action<const Ref<SceneObject>&>;

    /// The game's replacements for the two operations below; empty unless it sets them.
    static InstantiateDelegate& InstantiateDelegates();
    static DestroyDelegate& DestroyDelegates();

    /// Clones through `CloneUtility`, which counts the clone.
    static Ref<SceneObject> InstantiateTemplate(const Ref<SceneObject>& template_, Vector3 position,
                                                Quaternion rotation);

    /// Destroys at the end of the frame. The count of `CloneUtility` stays as it is.
    static void DestroyInstance(const Ref<SceneObject>& instance);

    /// Reparents, keeping the world pose unless the instance is laid out by a rect transform.
    static void SetParent(const Ref<Transform>& instance, const Ref<Transform>& parent);
};

} // namespace Palomir
