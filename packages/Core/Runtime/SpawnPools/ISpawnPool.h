#pragma once

#include "Engine/Scenes/Transform.h"

namespace Palomir
{

/// A pool of scene objects, as the instances that it has handed out see it.
class ISpawnPool : public virtual Object
{
public:
    /// Whether instances stay under their parents when they come back.
    virtual bool dontReparent() const = 0;

    /// The group under which the pool keeps its instances.
    virtual Ref<Transform> spawnPoolRoot() const = 0;

    /// Forgets an instance that will not come back.
    virtual void RemoveFromSpawned(const Ref<Transform>& instance) = 0;

    /// Takes the instance back; the second form keeps it under `parent` instead of the pool's group.
    virtual void Despawn(const Ref<Transform>& instance) = 0;
    virtual void Despawn(const Ref<Transform>& instance, const Ref<Transform>& parent) = 0;
};

} // namespace Palomir
