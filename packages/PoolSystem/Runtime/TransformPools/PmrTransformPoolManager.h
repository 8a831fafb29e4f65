#pragma once

#include "PoolSystem/Runtime/TransformPools/TransformIntKeyPool.h"

namespace Palomir
{

/// Leads to the standard transform pools, which it does not own. The one that woke last is the instance.
class PmrTransformPoolManager : public Behaviour
{
public:
    /// The instance's `MaxCullLongWaitOffset`, for the game; the pools do not read it.
    static inline float MAX_CULLTRANSFORM_WAIT_OFFSET = 10.0f;

    /// Empty while there is none.
    static Ref<PmrTransformPoolManager>& Instance();

    /// Raises `NullReferenceError` without an instance.
    static Ref<TransformIntKeyPool> GetEffectObjectPool() { return Instance()->EffectObjectPool; }

    float MaxCullLongWaitOffset = 10.0f;
    Ref<EntitySceneObjectPool> entitySceneObjectPool;
    Ref<TransformIntKeyPool> EffectObjectPool;

protected:
    void Awake() override;
};

} // namespace Palomir
