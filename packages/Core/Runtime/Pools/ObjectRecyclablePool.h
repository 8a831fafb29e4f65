#pragma once

#include "Core/Runtime/Pools/ObjectPool.h"

namespace Palomir
{

/// An object that resets itself on its way back to a pool.
class IRecyclable : public virtual Object
{
public:
    virtual void OnRecycle() = 0;
};

/// Marks the objects that `RecyclableObjectDictionary` keeps.
class IRecyclableObject : public virtual IRecyclable
{
};

/// One shared pool for each `IRecyclable` class. It comes to exist with the first `Recycle`; what was taken before that
/// is not counted.
template <class T>
class ObjectRecyclablePool
{
public:
    static Ref<T> Get()
    {
        const Ref<ObjectPool<T>>& pool = s_ObjectPoolRecyclable();
        return pool ? ObjectPoolExtensions::Get(pool) : New<T>();
    }

    /// Calls `OnRecycle`, also when the pool is full.
    static void Recycle(Ref<T> toRelease)
    {
        Ref<ObjectPool<T>>& pool = s_ObjectPoolRecyclable();
        if (!pool)
        {
            pool = New<ObjectPool<T>>(ObjectPoolDefines::MAX_POOL_SIZE);
        }
        static_cast<IRecyclable&>(*toRelease).OnRecycle();
        pool->Recycle(std::move(toRelease));
    }

private:
    static Ref<ObjectPool<T>>& s_ObjectPoolRecyclable() { return Immortal<Ref<ObjectPool<T>>, ObjectRecyclablePool>(); }
};

} // namespace Palomir
