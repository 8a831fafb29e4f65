#pragma once

#include "Engine/Scenes/SceneObject.h"

#include <string>
#include <string_view>

namespace Palomir
{

/// An authored link to a scene object, under a label.
struct PmrNamedSceneObject
{
    std::string name;
    Ref<SceneObject> sceneObject;

    /// Compares with the object's name, not the label. An empty name matches any object; a missing object matches none.
    bool CompareName(std::string_view objectName) const;
};

} // namespace Palomir
