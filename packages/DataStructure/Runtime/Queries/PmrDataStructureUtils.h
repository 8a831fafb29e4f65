#pragma once

#include "Base/Collections/Lists.h"
#include "Base/Json/Json.h"
#include "Base/Text/Strings.h"

#include <algorithm>
#include <string>
#include <vector>

namespace Palomir
{

/// Searching, sorting and dumping lists of records. A comparison answers a negative number when its first argument
/// orders before its second, 0 when they are equal, and a positive one after.
class PmrDataStructureUtils
{
public:
    /// The search below, over the whole list. `getCompareValue` is not called.
    template <class T>
    static bool BinarySearch(const std::vector<T>& aContainer, const auto& aTarget, const auto& compareFunc,
                             [[maybe_unused]] const auto& getCompareValue, int& aMatchOrInsertionPoint)
    {
        return BinarySearch(aContainer, 0, CountOf(aContainer), aTarget, compareFunc, nullptr, aMatchOrInsertionPoint);
    }

    /// Searches the ascending records in [aBegin, aEnd) by `compareFunc(aTarget, record)`. The point is that of any
    /// equal record, or else where the target belongs. Raises `RangeError` for a range that is none of the list's.
    /// `assertCompare` is not called.
    template <class T>
    static bool BinarySearch(const std::vector<T>& aContainer, int aBegin, int aEnd, const auto& aTarget,
                             const auto& compareFunc, [[maybe_unused]] const auto& assertCompare,
                             int& aMatchOrInsertionPoint)
    {
        CheckIndex(aBegin, CheckIndex(aEnd, aContainer.size() + 1) + 1);
        int low = aBegin;
        int high = aEnd;
        while (low < high)
        {
            const int middle = low + (high - low) / 2;
            const int order = compareFunc(aTarget, At(aContainer, middle));
            if (order == 0)
            {
                aMatchOrInsertionPoint = middle;
                return true;
            }
            if (order < 0)
            {
                high = middle;
            }
            else
            {
                low = middle + 1;
            }
        }
        aMatchOrInsertionPoint = low;
        return false;
    }

    /// A stable merge sort. Like `StableSort` it gives some order of the same records whatever the comparer answers,
    /// but is much faster on long lists, at the price of a `buffer` that the caller keeps. An error leaves the list
    /// spoilt.
    template <class T>
    static void Sort(std::vector<T>& list, const auto& comparer, std::vector<T>& buffer)
    {
        const auto less = [&](const T& a, const T& b) { return comparer(a, b) < 0; };
        const std::size_t count = list.size();
        buffer.resize(count);
        for (std::size_t runLength = 1; runLength < count; runLength *= 2)
        {
            const auto at = [&](std::size_t index) {
                return std::move_iterator(list.begin() + std::min(index, count));
            };
            for (std::size_t start = 0; start < count; start += 2 * runLength)
            {
                const auto middle = at(start + runLength);
                std::merge(at(start), middle, middle, at(start + 2 * runLength), buffer.begin() + start, less);
            }
            list.swap(buffer);
        }
        buffer.clear();
    }

    /// An indented JSON array.
    template <class T>
    static std::string ToJson(const std::vector<T>& list)
    {
        return Json::Write(list, {.indented = true});
    }

    template <class T>
    static std::string ToJson(const std::vector<T>& list, const std::string& prefix, std::string_view postfix)
    {
        return (prefix + ToJson(list)).append(postfix);
    }

    /// Only a true `bool` selects this form, so that a literal postfix never does.
    template <class T>
    static void ToJson(const std::vector<T>& list, std::string& builder, std::same_as<bool> auto appendLine)
    {
        builder += ToJson(list);
        if (appendLine)
        {
            AppendLine(builder);
        }
    }
};

} // namespace Palomir
