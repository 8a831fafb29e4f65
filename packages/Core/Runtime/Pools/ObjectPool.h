#pragma once

#include "Base/Callbacks/Delegate.h"
#include "Base/Objects/Lifetime.h"
#include "Base/Reflection/Type.h"
#include "Core/Runtime/Pools/ObjectPoolStatistics.h"

#include <algorithm>
#include <string>
#include <type_traits>
#include <vector>

namespace Palomir
{

struct ObjectPoolDefines
{
    /// The capacity of most pools.
    static constexpr int MAX_POOL_SIZE = 128;
};

/// What all `ObjectPool`s have in common, whatever they hold.
class ObjectPoolBase : public IObjectPool
{
public:
    int countAll() const override { return m_CountAll; }
    void setCountAll(int count) { m_CountAll = count; }
    int countActive() const { return countAll() - countInactive(); }

    /// Empty unless the creator sets it.
    std::string poolName;

protected:
    ObjectPoolBase(std::string poolType, int maxPoolSize);

    [[noreturn]] static void RaiseEmpty();
    static void ReportSecondRelease(std::size_t elementHash);

    int m_MaxPoolSize;
    int m_CountAll = 0;
};

/// A stack of spare objects of class `T`. Take from it with `ObjectPoolExtensions::Get`. It registers with
/// `ObjectPoolStatistics`, and so lives for the rest of the process. Main thread only.
template <class T>
class ObjectPool : public ObjectPoolBase
{
public:
    using RecycleAction = Action<const Ref<T>&>;

    /// Registers under the full name of `T`.
    explicit ObjectPool(int maxPoolSize) : ObjectPool(TypeOf<T>().fullName(), maxPoolSize) {}
    ObjectPool(std::string poolType, int maxPoolSize) : ObjectPoolBase(std::move(poolType), maxPoolSize)
    {
        // So that recycling does not allocate, up to the usual size.
        m_Stack.reserve(std::clamp(maxPoolSize, 0, ObjectPoolDefines::MAX_POOL_SIZE) + 1);
    }

    int countInactive() const override { return static_cast<int>(m_Stack.size()); }

    /// Drops the spare elements. `countAll` stays, so they count as active from then on.
    void ClearObjectPool() override
    {
        // One by one, since an element's destructor may use the pool.
        while (!m_Stack.empty())
        {
            Pop();
        }
    }

    /// Takes the element back, and answers whether it was kept; only then is the action called. The size is tested
    /// before the push, so the pool keeps its maximum plus one. Releasing the top element again is logged and ignored.
    virtual bool Recycle(Ref<T> element, const RecycleAction& recycleAction = nullptr)
    {
        if (!m_Stack.empty() && m_Stack.back() == element) [[unlikely]]
        {
            ReportSecondRelease(std::hash<Ref<T>>()(element));
            return false;
        }
        if (std::ssize(m_Stack) > m_MaxPoolSize)
        {
            --m_CountAll;
            Lifetime::KeepUntilEndOfFrame(element);
            return false;
        }
        if (recycleAction)
        {
            recycleAction(element);
        }
        m_Stack.push_back(std::move(element));
        return true;
    }

    /// The element recycled last. Raises `InvalidOperationError` when there is none.
    Ref<T> Pop()
    {
        if (m_Stack.empty()) [[unlikely]]
        {
            RaiseEmpty();
        }
        Ref<T> element = std::move(m_Stack.back());
        m_Stack.pop_back();
        return element;
    }

    /// Pops when there is an element. Otherwise the caller makes one and counts it.
    bool TryGet(Ref<T>& element)
    {
        const bool hasElement = !m_Stack.empty();
        element = hasElement ? Pop() : nullptr;
        return hasElement;
    }

private:
    std::vector<Ref<T>> m_Stack;
};

/// The usual ways to take from a pool: a spare element, or else a new one, which is counted.
class ObjectPoolExtensions
{
public:
    /// Is given the element, and whether it was just made.
    template <class T>
    using GetAction = std::type_identity_t<Action<const Ref<T>&, bool>>;

    template <class T>
    static Ref<T> Get(const Ref<ObjectPool<T>>& pool, const GetAction<T>& onGetAction = nullptr)
    {
        return Get(pool, [] { return New<T>(); }, onGetAction);
    }

    template <class T, std::invocable Creator>
    static Ref<T> Get(const Ref<ObjectPool<T>>& pool, const Creator& creator, const GetAction<T>& onGetAction = nullptr)
    {
        const bool isNew = pool->countInactive() == 0;
        Ref<T> element = isNew ? Ref<T>(creator()) : pool->Pop();
        if (isNew)
        {
            pool->setCountAll(pool->countAll() + 1);
        }
        if (onGetAction)
        {
            onGetAction(element, isNew);
        }
        return element;
    }
};

/// The process's one pool of `T` for `Tag`, made on first use: what a class's static pool returns.
template <class T, int MaxPoolSize = ObjectPoolDefines::MAX_POOL_SIZE, class Tag = T>
const Ref<ObjectPool<T>>& StaticObjectPool()
{
    static const auto* const pool = new Ref<ObjectPool<T>>(New<ObjectPool<T>>(MaxPoolSize));
    return *pool;
}

} // namespace Palomir
