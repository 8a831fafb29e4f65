#pragma once

#include "Base/Callbacks/Delegate.h"
#include "Base/Compare.h"
#include "Base/Objects/Lifetime.h"
#include "DataStructure/Runtime/Queries/PmrDataStructureUtils.h"
#include "DataStructure/Runtime/Tables/PmrDataSource.h"
#include "Engine/Frame/Time.h"

#include <vector>

namespace Palomir
{

/// The order that a query's copy is in.
enum class SortMode
{
    None = 0,
    Ascending = 1,
    Descending = 2,
    Custom = 3,
};

enum class BinarySearchResult
{
    Empty = 0,           ///< There are no records; the point is -1.
    MatchIndex = 1,      ///< The point is that of an equal record.
    InsertionIndex = 2,  ///< The point is that of the first record after the target.
    CountOutOfRange = 3, ///< The target orders after all records; the point is that of the last.
};

/// A sortable copy of the records of a table or a sub-list, taken again at the first read after the table's data
/// version moved. Take one with `CreateFromPool`, give it to the source's `BindQuery`, and `Recycle` it once, when
/// done.
///
/// Every read returns the query's one list, which the next read may change. Reading an unbound query, and sorting
/// without the comparison, raise `NullReferenceError`. Main thread only.
template <class T>
class PmrListDataQuery : public virtual Object
{
public:
    /// Negative when the first record orders before the second, 0 when they are equal.
    using Comparison = Func<int(const T&, const T&)>;

    /// The two comparisons must be exact opposites, since a change of direction only reverses the copy.
    static Ref<PmrListDataQuery> CreateFromPool(Comparison ascendingComparison, Comparison descendingComparison)
    {
        Ref<PmrListDataQuery> query = s_Pool().empty() ? New<PmrListDataQuery>() : PopLast(s_Pool());
        query->ascendingCompare = std::move(ascendingComparison);
        query->descendingCompare = std::move(descendingComparison);
        return query;
    }

    void Recycle()
    {
        s_Pool().emplace_back(this);
        ascendingCompare = nullptr;
        descendingCompare = nullptr;
        m_DataSource = nullptr;
        dataSourceContainer = nullptr;
        ClearListDataAndResetSort();
    }

    /// Has no effect.
    void SetDebug([[maybe_unused]] bool flag) {}

    const Ref<PmrDataSource<T>>& dataSource() const { return m_DataSource; }
    /// The frame of the time-framed sort that the copy holds, or -1.
    int customSortFrameIndex() const { return m_CustomSortFrameIndex; }

    /// The copy, in whatever order it is in.
    const std::vector<T>& GetListData() { return GetListData_Internal(); }

    std::vector<T>& GetListData_Internal()
    {
        const std::uint32_t version = dataSourceContainer->dataVersion();
        if (version != m_DataVersion)
        {
            ClearListDataAndResetSort();
            m_DataList = m_DataSource->GetListDataInternal();
            m_DataVersion = version;
        }
        return m_DataList;
    }

    /// These two cost nothing when the copy is in that order already.
    const std::vector<T>& GetAscending() { return Order(SortMode::Descending, SortMode::Ascending, ascendingCompare); }
    const std::vector<T>& GetDescending()
    {
        return Order(SortMode::Ascending, SortMode::Descending, descendingCompare);
    }

    /// Sorts with every call.
    const std::vector<T>& GetSortedData(const Comparison& comparer)
    {
        if (BeginSort())
        {
            m_SortMode = SortMode::None;
            SortInternal(m_DataList, SortMode::Custom, comparer);
        }
        return m_DataList;
    }

    /// Sorts at most once in `frameInterval` frames. In between it gives the same list, even if the table has changed.
    const std::vector<T>& GetTimeFrameSortedData(const Comparison& comparer, int frameInterval)
    {
        if (m_CustomSortFrameIndex < 0 || Time::frameCount() - m_CustomSortFrameIndex >= frameInterval)
        {
            GetSortedData(comparer);
            m_CustomSortFrameIndex = Time::frameCount();
        }
        return m_DataList;
    }

    /// Puts the copy in ascending order and searches it. `compareFunc(aTarget, record)` must order as the values of
    /// `getCompareValueFunc(record)` do by themselves.
    template <class TCompare>
    BinarySearchResult BinarySearch(const TCompare& aTarget, const auto& compareFunc, const auto& getCompareValueFunc,
                                    int& aMatchOrInsertionPoint)
    {
        aMatchOrInsertionPoint = CountOf(GetListData_Internal()) - 1;
        if (m_DataList.empty())
        {
            return BinarySearchResult::Empty;
        }
        const TCompare lastValue(getCompareValueFunc(GetAscending().back()));
        if (const int order = CompareByOwnOrder(lastValue, aTarget); order <= 0)
        {
            return order < 0 ? BinarySearchResult::CountOutOfRange : BinarySearchResult::MatchIndex;
        }
        const bool isFound = PmrDataStructureUtils::BinarySearch(m_DataList, aTarget, compareFunc, getCompareValueFunc,
                                                                 aMatchOrInsertionPoint);
        return isFound ? BinarySearchResult::MatchIndex : BinarySearchResult::InsertionIndex;
    }

    /// These two are for the sources, which bind a query with them.
    void setDataSource(Ref<PmrDataSource<T>> source) { m_DataSource = std::move(source); }

    void ClearListDataAndResetSort()
    {
        m_DataList.clear();
        m_SortMode = SortMode::None;
        m_DataVersion = k_NoCopy;
        m_CustomSortFrameIndex = -1;
    }

    Ref<IPmrDataSourceContainer> dataSourceContainer; ///< Where the data version comes from.

protected:
    /// Reverses the list, and answers true, when it is in `fromSortMode`.
    bool ShouldReverse(std::vector<T>& list, SortMode fromSortMode, SortMode toSortMode)
    {
        if (m_SortMode != fromSortMode)
        {
            return false;
        }
        std::ranges::reverse(list);
        m_SortMode = toSortMode;
        return true;
    }

    /// Sorts the list, unless it is in that mode already.
    std::vector<T>& SortInternal(std::vector<T>& list, SortMode sortMode, const Comparison& comparer)
    {
        if (m_SortMode != sortMode)
        {
            // The query has no copy meanwhile: a comparer that reads it cannot disturb the sort, and after one that
            // raises, the next read starts afresh.
            std::vector<T> records = std::move(list);
            std::vector<T> buffer = std::move(m_SortBuffer);
            const std::uint32_t version = std::exchange(m_DataVersion, k_NoCopy);
            PmrDataStructureUtils::Sort(records, comparer, buffer);
            list = std::move(records);
            m_SortBuffer = std::move(buffer);
            m_DataVersion = version;
            m_SortMode = sortMode;
        }
        return list;
    }

    static constexpr std::uint32_t k_NoCopy = 0;

    std::vector<T> m_DataList;
    SortMode m_SortMode = SortMode::None;
    std::uint32_t m_DataVersion = k_NoCopy; ///< The container's version when the copy was taken.
    Comparison ascendingCompare;
    Comparison descendingCompare;

private:
    static auto& s_Pool() { return Immortal<std::vector<Ref<PmrListDataQuery>>, PmrListDataQuery>(); }

    /// Numbers and texts order as `CompareValues` says, anything else by its `<`.
    template <class TCompare>
    static int CompareByOwnOrder(const TCompare& a, const TCompare& b)
    {
        if constexpr (requires { CompareValues(a, b); })
        {
            return CompareValues(a, b);
        }
        else
        {
            return a < b ? -1 : (b < a ? 1 : 0);
        }
    }

    /// Drops the time-framed mark, brings the copy up to date, and answers whether there is anything to order.
    bool BeginSort()
    {
        m_CustomSortFrameIndex = -1;
        return GetListData_Internal().size() > 1;
    }

    const std::vector<T>& Order(SortMode opposite, SortMode wanted, const Comparison& comparer)
    {
        if (BeginSort() && !ShouldReverse(m_DataList, opposite, wanted))
        {
            SortInternal(m_DataList, wanted, comparer);
        }
        return m_DataList;
    }

    Ref<PmrDataSource<T>> m_DataSource;
    std::vector<T> m_SortBuffer; ///< Empty between sorts; kept for its capacity.
    int m_CustomSortFrameIndex = -1;
};

} // namespace Palomir
