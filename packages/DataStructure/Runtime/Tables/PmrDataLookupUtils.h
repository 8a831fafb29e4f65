#pragma once

#include "Base/Collections/OrderedMap.h"
#include "Core/Runtime/Extensions/ListExtends.h"

#include <concepts>
#include <vector>

namespace Palomir
{

/// Linear searches over `records`: a list, or the values of an `OrderedMap`. They append to the caller's list without
/// emptying it, and allocate nothing of their own.
///
/// `match(record)` answers a bool. `compareFunc(value, record)` answers a negative number when the value orders before
/// the record, 0 when they are equal, and a positive one after.
class PmrDataLookupUtils
{
public:
    template <class Records, class Match, class T>
    static void FindAll(const Records& records, const Match& match, std::vector<T>& resultList)
    {
        for (int i = IndexWhere(records, match, 0); i >= 0; i = IndexWhere(records, match, i + 1))
        {
            resultList.push_back(RecordAt(records, i));
        }
    }

    /// `FindAll`, returning the result list.
    template <class T, class Match>
    static std::vector<T>& FindWhere(const std::vector<T>& list, const Match& match, std::vector<T>& resultList)
    {
        FindAll(list, match, resultList);
        return resultList;
    }

    /// The first match; false and the default record when there is none.
    template <class T, class Match>
    static bool FindWhere(const std::vector<T>& list, const Match& match, T& item)
    {
        const int index = IndexWhere(list, match, 0);
        item = RecordOrDefault(list, index);
        return index >= 0;
    }

    /// The first match, or the default record.
    template <class Records, class Match>
    static auto Find(const Records& records, const Match& match)
    {
        return RecordOrDefault(records, IndexWhere(records, match, 0));
    }

    template <class Records, class Match>
    static bool Exists(const Records& records, const Match& match)
    {
        return IndexWhere(records, match, 0) >= 0;
    }

    /// Removes the records that match, and returns the same list.
    template <class T, class Match>
    static std::vector<T>& Filter(std::vector<T>& list, const Match& match)
    {
        ListExtends::RemoveAllWhere(list, match, 0);
        return list;
    }

    /// The first record that equals the value, or the default record.
    template <class Records, class TCompare, class Compare>
    static auto AnyMemberValueOf(const Records& records, const TCompare& compareValue, const Compare& compareFunc)
    {
        return Find(records, [&](const auto& record) { return compareFunc(compareValue, record) == 0; });
    }

    /// The records that equal the value.
    template <class Records, class TCompare, class Compare, class T>
    static std::vector<T>& Range(const Records& records, const TCompare& rangeValue, const Compare& compareFunc,
                                 std::vector<T>& resultList)
    {
        return Collect(records, resultList, [&](const T& record) { return compareFunc(rangeValue, record) == 0; });
    }

    /// The records from one value to the other, both included. One that equals `fromValue` is taken even when that
    /// orders after `toValue`.
    template <class Records, class TCompare, class Compare, class T>
    static std::vector<T>& Range(const Records& records, const TCompare& fromValue, const TCompare& toValue,
                                 const Compare& compareFunc, std::vector<T>& resultList)
    {
        return Collect(records, resultList, [&](const T& record) {
            const int fromOrder = compareFunc(fromValue, record);
            return fromOrder == 0 || (fromOrder < 0 && compareFunc(toValue, record) >= 0);
        });
    }

private:
    template <class T>
    static const T& RecordAt(const std::vector<T>& list, int index)
    {
        return At(list, index);
    }

    template <class TKey, class T>
    static const T& RecordAt(const OrderedMap<TKey, T>& dict, int index)
    {
        return dict.EntryAt(index).second;
    }

    template <class Records>
    static auto RecordOrDefault(const Records& records, int index)
    {
        using Record = std::remove_cvref_t<decltype(RecordAt(records, index))>;
        return index >= 0 ? RecordAt(records, index) : Record();
    }

    /// The position of the first match from `start` on, or -1. The count is read again before every step.
    template <class Records, class Match>
    static int IndexWhere(const Records& records, const Match& match, int start)
    {
        for (int i = start; i < CountOf(records); ++i)
        {
            if (match(RecordAt(records, i)))
            {
                return i;
            }
        }
        return -1;
    }

    /// As `FindAll`, over only the records that there were at the start.
    template <class Records, class T, class Match>
    static std::vector<T>& Collect(const Records& records, std::vector<T>& resultList, const Match& match)
    {
        for (int i = 0, count = CountOf(records); i < count; ++i)
        {
            if (match(RecordAt(records, i)))
            {
                resultList.push_back(RecordAt(records, i));
            }
        }
        return resultList;
    }
};

} // namespace Palomir
