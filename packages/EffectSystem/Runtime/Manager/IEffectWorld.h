#pragma once

#include "PoolSystem/Runtime/TransformPools/TransformIntKeyPool.h"

#include <string>

namespace Palomir::EffectSystem
{

class EffectObject;
class EffectMovementEventHandler;

/// The pool of effect holder objects, and the factory of the handlers that end effects when their movement ends.
class IEffectWorld : public virtual Object
{
public:
    virtual Ref<TransformIntKeyPool> GetEffectObjectPool() = 0;
    virtual Ref<EffectMovementEventHandler> CreateMovementEventHandler(const Ref<EffectObject>& effect) = 0;
};

/// The usual world: the holder pool is the int-keyed transform pool registered under a name, looked up once on first
/// use. That pool must be registered before the first effect plays.
class PmrEffectWorld : public IEffectWorld
{
public:
    explicit PmrEffectWorld(std::string poolName) : m_PoolName(std::move(poolName)) {}

    /// Raises `KeyError` on the first call when no pool of the name is registered.
    Ref<TransformIntKeyPool> GetEffectObjectPool() override;
    Ref<EffectMovementEventHandler> CreateMovementEventHandler(const Ref<EffectObject>& effect) override;

private:
    std::string m_PoolName;
    bool m_Initialized = false;
    Ref<TransformIntKeyPool> m_EffectObjectPool;
};

} // namespace Palomir::EffectSystem
