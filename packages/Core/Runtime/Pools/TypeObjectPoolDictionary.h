#pragma once

#include "Core/Runtime/Pools/ObjectPoolDictionary.h"
#include "Core/Runtime/Pools/ObjectRecyclablePool.h"
#include "Core/Runtime/Singletons/Singleton.h"

namespace Palomir
{

/// The shared pools for objects whose class is known only at run time. Objects come back as they were left.
class TypeObjectPoolDictionary : public SingletonManager<TypeObjectPoolDictionary>
{
public:
    /// Raises `InvalidOperationError` for a type that cannot be made without arguments.
    Ref<Object> Get(const Type& type);
    /// An object of a class that was never asked for is let go.
    void Recycle(const Ref<Object>& object);

    void OnCreate() override {}
    void GetSummary(std::string& text) override;

private:
    ObjectPoolMap<const Type*, Object> m_FreeCache;
};

/// The shared pools for recyclable objects, which can be handed back without knowing their class.
class RecyclableObjectDictionary : public SingletonManager<RecyclableObjectDictionary>
{
public:
    template <std::derived_from<IRecyclableObject> T>
    Ref<T> Get()
    {
        return ObjectPoolDictionaryUtils::Get<T>(m_FreeCache, &TypeOf<T>(), ObjectPoolDefines::MAX_POOL_SIZE);
    }

    /// Calls `OnRecycle` only when the object is really kept.
    void Recycle(const Ref<IRecyclableObject>& object);

    void OnCreate() override {}
    void GetSummary(std::string& text) override {}

private:
    ObjectPoolMap<const Type*, IRecyclableObject> m_FreeCache;
};

} // namespace Palomir
