#pragma once

#include "DataStructure/Runtime/Queries/PmrListDataQuery.h"
#include "DataStructure/Runtime/Tables/PmrDataLookupUtils.h"

#include <string>
#include <vector>

namespace Palomir
{

/// What a table needs of the sub-lists in its secondary indices.
template <class T>
class IPmrDataLookupList : public virtual Object
{
public:
    virtual bool Contains(const T& item) const = 0;
    /// Appends it, even when it is present.
    virtual void Add(const T& item) = 0;
    /// Removes the first equal item, if any.
    virtual void Remove(const T& item) = 0;
};

/// The records of a table that share one secondary key. The table's index owns it. It has no data version of its own:
/// its queries go by the table's.
template <class TValue>
class PmrDataLookupList : public PmrDataSource<TValue>, public IPmrDataLookupList<TValue>
{
public:
    using Query = PmrListDataQuery<TValue>;
    using Owner = PmrQueryableDataSource<TValue>;

    explicit PmrDataLookupList(const Ref<Owner>& owner) : m_DataOwner(owner) {}

    /// Empty once the table is gone.
    Ref<Owner> dataOwner() const { return m_DataOwner.Lock(); }
    /// The live list.
    const std::vector<TValue>& GetListData() const { return m_DataList; }
    const std::vector<TValue>& GetListDataInternal() override { return m_DataList; }

    bool Contains(const TValue& item) const override { return Engine::Contains(m_DataList, item); }
    void Add(const TValue& item) override { m_DataList.push_back(item); }
    void Remove(const TValue& item) override { RemoveFirst(m_DataList, item); }

    void AddRangeTo(std::vector<TValue>& resultList) const
    {
        resultList.insert(resultList.end(), m_DataList.begin(), m_DataList.end());
    }

    /// The searches of `PmrDataLookupUtils`.
    std::vector<TValue>& FindWhere(const auto& match, std::vector<TValue>& resultList)
    {
        return PmrDataLookupUtils::FindWhere(GetListDataInternal(), match, resultList);
    }

    bool FindWhere(const auto& match, TValue& item)
    {
        return PmrDataLookupUtils::FindWhere(GetListDataInternal(), match, item);
    }

    template <class TCompare>
    std::vector<TValue>& Range(const TCompare& rangeValue, const auto& compareFunc, std::vector<TValue>& resultList)
    {
        return PmrDataLookupUtils::Range(GetListDataInternal(), rangeValue, compareFunc, resultList);
    }

    template <class TCompare>
    std::vector<TValue>& Range(const TCompare& fromValue, const TCompare& toValue, const auto& compareFunc,
                               std::vector<TValue>& resultList)
    {
        return PmrDataLookupUtils::Range(GetListDataInternal(), fromValue, toValue, compareFunc, resultList);
    }

    TValue AnyMemberValueOf(const auto& compareValue, const auto& compareFunc)
    {
        return PmrDataLookupUtils::AnyMemberValueOf(GetListDataInternal(), compareValue, compareFunc);
    }

    /// An indented JSON array.
    std::string ToJson() const { return PmrDataStructureUtils::ToJson(m_DataList); }

    /// From now on the query reads this sub-list.
    void BindQuery(const Ref<Query>& query)
    {
        query->ClearListDataAndResetSort();
        OnCreateQuery(query);
    }

protected:
    void setDataOwner(const Ref<Owner>& owner) { m_DataOwner = owner; }

    /// Binds a query that is known to be fresh.
    void OnCreateQuery(const Ref<Query>& query)
    {
        query->setDataSource(this);
        m_DataOwner->RegisterQuery(query);
    }

    std::vector<TValue> m_DataList;

private:
    Weak<Owner> m_DataOwner;
};

} // namespace Palomir
