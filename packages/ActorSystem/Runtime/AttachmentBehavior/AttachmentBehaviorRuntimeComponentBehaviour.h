#pragma once

#include "Base/Reflection/Value.h"
#include "Engine/Scenes/Behaviour.h"

#include <span>

namespace Palomir::ActorSystem
{

/// The base of the game's components that modify an attachment while it is alive. The attachment passes on `SetEnable`
/// and its despawn to those that were added to it as modifiers; the other calls are the game's to make.
class AttachmentBehaviorRuntimeComponentBehaviour : public Behaviour
{
public:
    virtual void Intitalize(std::span<const Value> args) = 0;
    virtual void Play(bool loop) = 0;
    virtual void OnTransformHierarchyChange(const Ref<Transform>& t) = 0;
    virtual void SetEnable(bool val) = 0;
    virtual void OnDespawnToSpawnPool() = 0;
};

} // namespace Palomir::ActorSystem
