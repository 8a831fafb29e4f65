#pragma once

#include "Base/Objects/Ref.h"

#include <string>

namespace Engine
{
class SceneObject;
}

namespace Palomir::AI::BehaviorTree
{

/// The owner of a run, which every node of the tree can reach. Runners and nodes do not keep it alive.
class IActionTarget : public virtual Object
{
public:
    virtual const std::string& name() const = 0;
    /// A number of the game's choosing that tells kinds of owner apart.
    virtual int targetObjectType() const = 0;
    virtual Ref<SceneObject> sceneObject() const = 0;
};

} // namespace Palomir::AI::BehaviorTree
