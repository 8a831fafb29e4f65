#pragma once

#include "Base/Collections/Lists.h"
#include "Base/Numbers.h"
#include "Base/Objects/Ref.h"
#include "Base/Text/Strings.h"

#include <algorithm>
#include <string>
#include <vector>

namespace Palomir
{

/// A reusable object that owns memory, such as a buffer.
class IMemoryObject : public virtual Object
{
public:
    /// Must not change while the object lies in a pool.
    virtual int ByteLength() const = 0;
};

/// Keeps spare `IMemoryObject`s in buckets by size. Nothing limits a bucket or empties it on low memory: the objects go
/// with the manager, which belongs to its creator. Main thread only.
template <class T>
class MemoryObjectPoolManager
{
public:
    /// Makes `poolCount` buckets whose lower bounds are `thrusholdInByte` apart, down to 0. Each starts with room for
    /// `poolCapacity` objects.
    MemoryObjectPoolManager(int thrusholdInByte, int poolCount, int poolCapacity)
    {
        for (int steps = poolCount - 1; steps >= 0; --steps)
        {
            m_PoolArray.emplace_back(thrusholdInByte * steps, poolCapacity);
        }
    }

    int objectCount() const
    {
        int count = 0;
        for (const MemoryObjectPool& pool : m_PoolArray)
        {
            count += pool.Count();
        }
        return count;
    }

    /// Files the object under the size `thrusholdInByte`, usually its own. With a negative size it is not kept.
    void Push(const Ref<T>& o, int thrusholdInByte)
    {
        for (MemoryObjectPool& pool : m_PoolArray)
        {
            if (pool.thrusholdInByte <= thrusholdInByte)
            {
                pool.Push(o);
                byteLength += o->ByteLength();
                return;
            }
        }
    }

    /// Takes an object from the bucket of that size or the nearest below it; failing that, the nearest above. So it may
    /// be smaller than asked for. Size 0 asks for the smallest. False only when the manager is empty.
    bool Pop(int thrusholdInByte, Ref<T>& o)
    {
        o = nullptr;
        return thrusholdInByte == 0 ? PopFromSmall(o) : PopFromLarge(thrusholdInByte, o);
    }

    /// A line for each bucket, and the total.
    std::string PrintPool() const
    {
        std::string text;
        AppendLine(text, "内存池块:");
        for (int i = 0; i < CountOf(m_PoolArray); ++i)
        {
            const MemoryObjectPool& pool = m_PoolArray[i];
            AppendLine(text, Format("\tindex={0} above={1} count={2} dataSize={3}", i, pool.thrusholdInByte,
                                    pool.Count(), ByteToString(pool.byteLength)));
        }
        AppendLine(text, "Total data size : " + ByteToString(byteLength));
        return text;
    }

    /// "2048 (2.0kb)".
    static std::string ByteToString(int num) { return Format("{0} ({1:F1}kb)", num, static_cast<float>(num) / 1024); }

    int byteLength = 0; ///< Of all the objects held.

private:
    /// One bucket: a stack of the objects from a size up.
    class MemoryObjectPool
    {
    public:
        MemoryObjectPool(int lowerBound, int capacity) : thrusholdInByte(lowerBound)
        {
            m_Pool.reserve(Narrow<std::size_t>(capacity));
        }

        int Count() const { return CountOf(m_Pool); }

        void Push(const Ref<T>& o)
        {
            byteLength += o->ByteLength();
            m_Pool.push_back(o);
        }

        Ref<T> Pop()
        {
            Ref<T> o = PopLast(m_Pool);
            byteLength -= o->ByteLength();
            return o;
        }

        int thrusholdInByte;
        int byteLength = 0;

    private:
        std::vector<Ref<T>> m_Pool;
    };

    bool PopFromSmall(Ref<T>& o)
    {
        return std::any_of(m_PoolArray.rbegin(), m_PoolArray.rend(),
                           [&](MemoryObjectPool& pool) { return Pop_Impl(pool, o); });
    }

    bool PopFromLarge(int thrusholdInByte, Ref<T>& o)
    {
        for (MemoryObjectPool& pool : m_PoolArray)
        {
            if (pool.thrusholdInByte <= thrusholdInByte && Pop_Impl(pool, o))
            {
                return true;
            }
        }
        return PopFromSmall(o);
    }

    bool Pop_Impl(MemoryObjectPool& pool, Ref<T>& o)
    {
        if (pool.Count() == 0)
        {
            return false;
        }
        o = pool.Pop();
        byteLength -= o->ByteLength();
        return true;
    }

    std::vector<MemoryObjectPool> m_PoolArray; ///< The largest bound first.
};

} // namespace Palomir
