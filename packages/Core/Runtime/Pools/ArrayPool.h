#pragma once

#include "Base/Collections/HashMap.h"
#include "Base/Collections/Lists.h"
#include "Base/Numbers.h"
#include "Base/Objects/Lifetime.h"
#include "Base/Reflection/Type.h"

#include <algorithm>
#include <string>
#include <vector>

namespace Palomir
{

/// The limits of one element type's array pool.
struct ArrayPoolInitializeParameters
{
    int dataSizeInBytes = 0;     ///< What one element counts against `maxBytes`.
    int maxArraySizeCount = 256; ///< How many different lengths are held.
    int maxArrayCacheCount = 64; ///< A length keeps this many arrays, plus one.
    int maxBytes = 0x40000;
};

/// The array pool of one element type, whatever that is.
class IArrayPoolDictionary : public virtual Object
{
public:
    virtual const std::string& name() const = 0;
    virtual int dataSizeInBytes() const = 0;
    virtual int arrayLengthCount() const = 0;
    virtual int totalSizeInBytes() const = 0;
    virtual int totalUseCount() const = 0;
    /// Drops the length that is asked for least, preferring one that holds arrays.
    virtual void ReleaseUnusedMemory() = 0;
    /// Drops everything.
    virtual void ReleaseMemory() = 0;
};

template <class T>
class ArrayPoolDictionary;

/// Lends out arrays by exact length, for code that needs the same lengths again and again. Each element type has a pool
/// of its own, which silently drops what exceeds its limits and is emptied on low memory. Main thread only.
class ArrayPool
{
public:
    /// For the game's own use; the pools do not consult it.
    static inline bool debugLog = false;
    /// The limits for a value type, and for any other type, that has none of its own.
    static inline ArrayPoolInitializeParameters DefaultValueTypeSize{.dataSizeInBytes = 8};
    static inline ArrayPoolInitializeParameters DefaultClassTypeSize{.dataSizeInBytes = 32};

    /// Without `clearData` a reused array still has its old contents. Raises `OverflowError` for a negative size.
    template <class T>
    static std::vector<T> Get(int size, bool clearData)
    {
        return ArrayPoolDictionary<T>::Instance()->Get(size, clearData);
    }

    /// Takes the array, leaving the caller's empty. An empty one is ignored, and one of a type that was never asked for
    /// is dropped.
    template <class T>
    static void Recycle(std::vector<T>&& item)
    {
        std::vector<T> taken = std::move(item);
        if (const auto& pool = ArrayPoolDictionary<T>::s_Instance())
        {
            pool->Recycle(std::move(taken));
        }
    }

    /// Exchanges the array for one of another length with the same first elements.
    template <class T>
    static void Resize(std::vector<T>& array, int newSize)
    {
        ArrayPoolDictionary<T>::Instance()->Resize(array, newSize);
    }

    /// Call it before the type's first array is asked for. Raises `DuplicateKeyError` for a type that has limits, as
    /// the numbers, vectors, colours and materials do.
    static void RegisterArrayDataTypeSize(const Type& type, const ArrayPoolInitializeParameters& initializeParameters);
    static ArrayPoolInitializeParameters GetInitializeParameters(const Type& type);

    static void ReleaseMemory();
    static int totalSizeInBytes();
    /// The total, then a line for each pool.
    static std::string Summary();

private:
    template <class T>
    friend class ArrayPoolDictionary;

    static void Register(Ref<IArrayPoolDictionary> arrayPoolDictionary);
    /// The type that names and limits an array: for an array of references, the class they refer to.
    static const Type& ElementTypeOf(const Type& type);
};

/// The spare arrays of `T`, stacked by length. See `ArrayPool`, which owns it and explains its operations.
template <class T>
class ArrayPoolDictionary : public IArrayPoolDictionary
{
public:
    explicit ArrayPoolDictionary(const ArrayPoolInitializeParameters& parameters)
        : maxArraySizeCount(parameters.maxArraySizeCount),
          maxArrayCacheCount(parameters.maxArrayCacheCount),
          maxBytes(parameters.maxBytes),
          m_DataSizeInBytes(parameters.dataSizeInBytes)
    {
    }

    /// Made on first use.
    static const Ref<ArrayPoolDictionary>& Instance()
    {
        if (!s_Instance())
        {
            s_Instance() = New<ArrayPoolDictionary>(ArrayPool::GetInitializeParameters(TypeOf<T>()));
            ArrayPool::Register(s_Instance());
        }
        return s_Instance();
    }

    const std::string& name() const override { return m_Name; }
    int dataSizeInBytes() const override { return m_DataSizeInBytes; }
    int arrayLengthCount() const override { return CountOf(m_ArrayPoolLookup); }
    int totalSizeInBytes() const override { return m_TotalSizeInBytes; }

    int totalUseCount() const override
    {
        int total = 0;
        for (const Ref<ArrayPoolStack>& stack : m_ArrayFramePoolList)
        {
            total += stack->useCount;
        }
        return total;
    }

    std::vector<T> Get(int size, bool clearData)
    {
        const Ref<ArrayPoolStack> stack = m_ArrayPoolLookup.GetOrDefault(size);
        if (stack)
        {
            ++stack->useCount;
        }
        if (!stack || stack->arrays.empty())
        {
            return std::vector<T>(Narrow<std::size_t>(size));
        }
        m_TotalSizeInBytes -= stack->arraySizeInBytes;
        std::vector<T> array = PopLast(stack->arrays);
        if (clearData)
        {
            std::fill(array.begin(), array.end(), T());
        }
        return array;
    }

    void Recycle(std::vector<T> item)
    {
        if (item.empty())
        {
            return;
        }
        // The number of lengths is tested even for a length that is held already.
        if (m_TotalSizeInBytes + std::ssize(item) * m_DataSizeInBytes > maxBytes ||
            arrayLengthCount() >= maxArraySizeCount)
        {
            ReleaseUnusedMemory();
            return;
        }
        ArrayPoolStack& stack = GetOrAddStack(CountOf(item));
        if (CountOf(stack.arrays) <= maxArrayCacheCount)
        {
            m_TotalSizeInBytes += stack.arraySizeInBytes;
            stack.arrays.push_back(std::move(item));
        }
    }

    void Resize(std::vector<T>& array, int newSize)
    {
        if (CountOf(array) != newSize)
        {
            std::vector<T> resized = Get(newSize, true);
            std::copy_n(array.begin(), std::min(CountOf(array), newSize), resized.begin());
            Recycle(std::exchange(array, std::move(resized)));
        }
    }

    void ReleaseUnusedMemory() override
    {
        const auto leastUsed = std::ranges::min_element(m_ArrayFramePoolList, {}, [](const Ref<ArrayPoolStack>& stack) {
            return std::pair(stack->arrays.empty(), stack->useCount);
        });
        if (leastUsed != m_ArrayFramePoolList.end())
        {
            const Ref<ArrayPoolStack> stack = *leastUsed;
            m_TotalSizeInBytes -= CountOf(stack->arrays) * stack->arraySizeInBytes;
            m_ArrayPoolLookup.Remove(stack->arrayLength);
            m_ArrayFramePoolList.erase(leastUsed);
        }
    }

    void ReleaseMemory() override
    {
        // The arrays end last, since an element's destructor may use the pool.
        const auto dropped = std::move(m_ArrayFramePoolList);
        m_ArrayPoolLookup.clear();
        m_TotalSizeInBytes = 0;
    }

    /// See `ArrayPoolInitializeParameters`.
    int maxArraySizeCount;
    int maxArrayCacheCount;
    int maxBytes;

private:
    friend class ArrayPool;

    /// The spare arrays of one length.
    struct ArrayPoolStack : Object
    {
        int arrayLength = 0;
        int arraySizeInBytes = 0;
        int useCount = 1;
        std::vector<std::vector<T>> arrays;
    };

    static Ref<ArrayPoolDictionary>& s_Instance() { return Immortal<Ref<ArrayPoolDictionary>, ArrayPool>(); }

    ArrayPoolStack& GetOrAddStack(int length)
    {
        Ref<ArrayPoolStack>& stack = m_ArrayPoolLookup[length];
        if (!stack)
        {
            stack = New<ArrayPoolStack>();
            stack->arrayLength = length;
            stack->arraySizeInBytes = length * m_DataSizeInBytes;
            m_ArrayFramePoolList.push_back(stack);
        }
        return *stack;
    }

    std::string m_Name = ArrayPool::ElementTypeOf(TypeOf<T>()).name() + "[]";
    int m_DataSizeInBytes;
    int m_TotalSizeInBytes = 0;
    HashMap<int, Ref<ArrayPoolStack>> m_ArrayPoolLookup;
    std::vector<Ref<ArrayPoolStack>> m_ArrayFramePoolList; ///< The same stacks, oldest first.
};

} // namespace Palomir
