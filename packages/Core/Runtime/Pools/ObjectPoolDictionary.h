#pragma once

#include "Base/Collections/OrderedMap.h"
#include "Base/Text/Strings.h"
#include "Core/Runtime/Pools/ObjectPool.h"

namespace Palomir
{

/// Pools by key. A type is keyed as `const Type*`.
template <class TKey, class TValue>
using ObjectPoolMap = OrderedMap<TKey, Ref<ObjectPool<TValue>>>;

/// Keyed pooling over a map that the caller owns. A key's pool is made by its first get.
class ObjectPoolDictionaryUtils
{
public:
    /// A spare element of the key's pool (empty when that is no `T`), or else a new `T`. The key's text names the pool.
    template <class T, class TKey, class TValue>
    static Ref<T> Get(ObjectPoolMap<TKey, TValue>& freeCache, const std::type_identity_t<TKey>& key, int maxPoolSize)
    {
        const auto pool = GetPool(freeCache, key, maxPoolSize, [&] { return KeyText(key); });
        return ObjectPoolExtensions::Get(pool, [] { return New<T>(); }).template As<T>();
    }

    /// When the key has no pool the value is let go.
    template <class TKey, class TValue>
    static void Recycle(ObjectPoolMap<TKey, TValue>& freeCache, const std::type_identity_t<TKey>& key,
                        const std::type_identity_t<Ref<TValue>>& value,
                        const typename ObjectPool<TValue>::RecycleAction& onRecycleAction = nullptr)
    {
        if (const auto pool = freeCache.GetOrDefault(key))
        {
            pool->Recycle(value, onRecycleAction);
        }
    }

    /// The key's pool; a new one is named by `makeName()`.
    template <class TKey, class TValue, class MakeName>
    static Ref<ObjectPool<TValue>> GetPool(ObjectPoolMap<TKey, TValue>& freeCache,
                                           const std::type_identity_t<TKey>& key, int maxPoolSize,
                                           const MakeName& makeName)
    {
        Ref<ObjectPool<TValue>>& pool = freeCache[key];
        if (!pool)
        {
            const std::string name = makeName();
            pool = New<ObjectPool<TValue>>(name, maxPoolSize);
            pool->poolName = name;
        }
        return pool;
    }

    template <class TKey>
    static std::string KeyText(const TKey& key)
    {
        if constexpr (std::is_pointer_v<TKey>)
        {
            return ToText(*key);
        }
        else
        {
            return ToText(key);
        }
    }

    /// Appends the owner's type name, then one line of counts per key.
    template <class TKey, class TValue>
    static void GetSummary(const Object& owner, const ObjectPoolMap<TKey, TValue>& freeCache, std::string& text)
    {
        AppendLine(text, owner.GetType().name() + " : ");
        for (const auto& [key, pool] : freeCache)
        {
            AppendLine(text, Format("\t{0} : {1} : active={2},inactive={3},all={4}", KeyText(key), pool->poolName,
                                    pool->countActive(), pool->countInactive(), pool->countAll()));
        }
    }
};

/// One pool per key, all of one size, for objects of class `TValue` and its subclasses.
template <class TKey, class TValue>
class ObjectPoolDictionary : public virtual Object
{
public:
    using GetAction = Action<const TKey&, const Ref<TValue>&>;

    explicit ObjectPoolDictionary(int poolSize) : m_PoolSize(poolSize) {}

    const GetAction& onGetNewObject() const { return m_OnGetNewObject; }
    void setOnGetNewObject(GetAction action) { m_OnGetNewObject = std::move(action); }
    const GetAction& onGetPooledObject() const { return m_OnGetPooledObject; }
    void setOnGetPooledObject(GetAction action) { m_OnGetPooledObject = std::move(action); }

    /// With the two stored actions.
    template <class T = TValue>
    Ref<T> Get(const TKey& key)
    {
        return Get<T>(key, m_OnGetNewObject, m_OnGetPooledObject);
    }

    /// A spare element of the key's pool (empty when that is no `T`), or else a new `T`.
    template <class T = TValue>
    Ref<T> Get(const TKey& key, const GetAction& onGetNewObjectAction, const GetAction& onGetPooledObjectAction)
    {
        const auto pool = ObjectPoolDictionaryUtils::GetPool(m_FreeCache, key, m_PoolSize, [&] {
            return TypeOf<T>().name() + "@" + ObjectPoolDictionaryUtils::KeyText(key);
        });
        if (Ref<TValue> pooled; pool->TryGet(pooled))
        {
            const Ref<T> element = pooled.template As<T>();
            onGetPooledObjectAction.InvokeIfSet(key, element);
            return element;
        }
        const Ref<T> element = New<T>();
        onGetNewObjectAction.InvokeIfSet(key, element);
        pool->setCountAll(pool->countAll() + 1);
        return element;
    }

    /// When nothing was ever taken under the key, the object is let go.
    void Recycle(const TKey& key, const Ref<TValue>& object)
    {
        ObjectPoolDictionaryUtils::Recycle(m_FreeCache, key, object);
    }

    void GetSummary(std::string& text) const { ObjectPoolDictionaryUtils::GetSummary(*this, m_FreeCache, text); }

private:
    int m_PoolSize;
    ObjectPoolMap<TKey, TValue> m_FreeCache;
    GetAction m_OnGetNewObject;
    GetAction m_OnGetPooledObject;
};

} // namespace Palomir
