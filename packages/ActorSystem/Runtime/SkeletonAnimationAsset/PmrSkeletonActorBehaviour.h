#pragma once

#include "Core/Runtime/GameEntity/IActor.h"
#include "Engine/Scenes/Behaviour.h"

#include <string_view>
#include <vector>

namespace Palomir::ActorSystem
{

/// On the object of a skeleton actor: lists its root nodes, and leads back to the actor, which it does not own.
class PmrSkeletonActorBehaviour : public Behaviour
{
    PMR_DESCRIBED;

public:
    Ref<IActor> actor() const { return m_Actor.Lock(); }
    void setActor(const Ref<IActor>& actor) { m_Actor = actor; }

    /// The first root of that name, or else this object's own transform.
    Ref<Transform> FindRoot(std::string_view rootName) const;

private:
    Weak<IActor> m_Actor;
    std::vector<Ref<Transform>> m_Roots;
};

} // namespace Palomir::ActorSystem
