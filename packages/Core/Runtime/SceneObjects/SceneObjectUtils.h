#pragma once

#include "Engine/Scenes/SceneObject.h"

namespace Palomir
{

/// Questions about a scene object's components.
class SceneObjectUtils
{
public:
    /// Whether a `T` is on the scene object, or on the component's.
    template <class T>
    static bool HasComponent(const Ref<SceneElement>& go)
    {
        return go->GetComponent<T>() != nullptr;
    }

    /// Logs a warning for each component on the object or below it that a tween still animates.
    static void LogTween(const Ref<SceneObject>& go);
};

} // namespace Palomir
