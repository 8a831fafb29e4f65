#pragma once

#include "PoolSystem/Runtime/TransformPools/TransformPoolBase.h"

#include <vector>

namespace Palomir
{

/// A stack of free objects that destroys its surplus a few at a time. Its transform pool owns it.
class PooledTransformListBase : public virtual Object
{
public:
    int Count() const { return static_cast<int>(m_Stack.size()); }

    /// The one freed last, which may have been destroyed since. Raises `RangeError` when there is none.
    Ref<Transform> Spawn();
    void Despawn(const Ref<Transform>& instance);

    void StartCullAbove();
    void OnUpdate(float deltaTime);

    /// Destroys that many objects, the one freed last first.
    void DestroyNewest(int count);

    Weak<TransformPoolBase> transformPool;
    int cullAbove = 8; ///< The free objects that are never culled.
    int cullMaxPerPass = 2;
    float cullDelay = 0.0f;    ///< Seconds of game time between passes.
    float useTimestamp = 0.0f; ///< The game time of the last spawn attempt.
    bool cullingActive = false;

private:
    std::vector<Ref<Transform>> m_Stack;
    float m_CullTimePass = 0.0f;
};

/// The free objects of one key.
template <class K>
class PooledTransformList : public PooledTransformListBase
{
public:
    K poolID{};
};

} // namespace Palomir
