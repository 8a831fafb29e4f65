#pragma once

#include "AI/BehaviorTree/Runtime/BehaviorTreeAction/Action/IActionTarget.h"
#include "Engine/Scenes/Behaviour.h"

namespace Palomir::AI::BehaviorTree
{

/// Makes a kind of component the target of the trees that it runs, under its object's name.
template <std::derived_from<Behaviour> Base = Behaviour>
class ActionTargetComponent : public Base, public IActionTarget
{
public:
    const std::string& name() const override { return Base::name(); }
    Ref<SceneObject> sceneObject() const override { return Base::sceneObject(); }
    /// -1 unless overridden: no kind of the game's.
    int targetObjectType() const override { return -1; }
};

} // namespace Palomir::AI::BehaviorTree
