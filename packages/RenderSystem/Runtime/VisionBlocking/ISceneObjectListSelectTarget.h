#pragma once

#include "Engine/Scenes/SceneObject.h"

#include <vector>

namespace Palomir
{

/// A component whose list of scene objects the editor's selection tools fill.
class ISceneObjectListSelectTarget : public virtual Object
{
public:
    virtual const std::vector<Ref<SceneObject>>& targetSceneObjectArray() const = 0;
    virtual void setTargetSceneObjectArray(std::vector<Ref<SceneObject>> sceneObjects) = 0;
};

} // namespace Palomir
