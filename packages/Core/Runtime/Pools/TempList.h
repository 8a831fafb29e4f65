#pragma once

#include "Base/Objects/Lifetime.h"

#include <vector>

namespace Palomir
{

/// One shared scratch list per element type, for gathering results without allocating.
template <class T>
class TempList
{
public:
    /// The list, emptied. What is put in it is good only until the next `Get` for the same type.
    static std::vector<T>& Get()
    {
        auto& list = s_TempList();
        list.clear();
        list.reserve(k_InitialCapacity);
        return list;
    }

private:
    static constexpr std::size_t k_InitialCapacity = 64;

    static std::vector<T>& s_TempList() { return Immortal<std::vector<T>, TempList>(); }
};

/// Spare lists that keep their capacity, for when more than one scratch list is needed at a time.
template <class T>
class ListPool
{
public:
    /// An empty list.
    static std::vector<T> Get()
    {
        if (spares().empty())
        {
            return {};
        }
        std::vector<T> list = std::move(spares().back());
        spares().pop_back();
        return list;
    }

    static void Release(std::vector<T>&& list)
    {
        list.clear();
        spares().push_back(std::move(list));
    }

private:
    static std::vector<std::vector<T>>& spares() { return Immortal<std::vector<std::vector<T>>, ListPool>(); }
};

} // namespace Palomir
