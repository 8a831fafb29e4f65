#pragma once

#include "Base/Reflection/Reflect.h"
#include "DataStructure/Runtime/Queries/PmrListDataQuery.h"
#include "DataStructure/Runtime/Tables/PmrDataLookupUtils.h"
#include "DataStructure/Runtime/Tables/PmrDataModifier.h"

#include <ranges>
#include <string>
#include <vector>

namespace Palomir
{

/// The base of a game's in-memory table: records by key, in no promised order. The subclass stores the records in
/// `m_Database` and keeps its own secondary indices of `PmrDataLookupList`s. Main thread only.
///
/// Adding, replacing and removing do not move the data version, so `GetListData` and queries do not see them until it
/// does: make them within a `PmrDataModifier`, or call `SetDataDirty` after them.
template <class TKey, class TValue>
class PmrDataLookup : public PmrQueryableDataSource<TValue>, public IPmrDataSourceContainer
{
public:
    using Query = PmrListDataQuery<TValue>;
    using RecordAction = Action<const TValue&>;

    std::uint32_t dataVersion() const override { return m_DataVersion; }
    bool isModifyingData() const override { return m_DataModificationLock > 0; }
    void SetDataDirty() { ++m_DataVersion; }

    Ref<IPmrDataSourceContainer> BeginModify() override
    {
        ++m_DataModificationLock;
        return this;
    }

    void EndModify() override
    {
        --m_DataModificationLock;
        SetDataDirty();
    }

    /// The (key, record) pairs. Adding or removing during the pass raises `InvalidOperationError`.
    auto begin() const { return m_Database.begin(); }
    auto end() const { return m_Database.end(); }

    /// All records, as they were at the first read in this data version.
    const std::vector<TValue>& GetListData() { return GetListDataInternal(); }

    const std::vector<TValue>& GetListDataInternal() override
    {
        if (std::exchange(m_ListDataVersion, m_DataVersion) != m_DataVersion)
        {
            const auto records = m_Database | std::views::values;
            m_DataList.assign(records.begin(), records.end());
        }
        return m_DataList;
    }

    /// False and the default record when the key is missing.
    bool TryGetValue(const TKey& key, TValue& record) const
    {
        const TValue* found = m_Database.Find(key);
        record = found != nullptr ? *found : TValue();
        return found != nullptr;
    }

    /// Adds the records to those that are there, and moves the data version.
    void Intialize(const std::vector<TValue>& records)
    {
        AddRange(records);
        SetDataDirty();
    }

    template <std::ranges::input_range Records = std::initializer_list<TValue>>
    void AddRange(Records&& records)
    {
        for (const TValue& record : records)
        {
            OnAdd(record);
        }
    }

    Ref<PmrDataLookup> Add(const TValue& record)
    {
        OnAdd(record);
        return this;
    }

    Ref<PmrDataLookup> Replace(const TValue& record)
    {
        OnReplace(record);
        return this;
    }

    /// A missing key is ignored, here and in `RemoveRange`.
    virtual Ref<PmrDataLookup> Remove(const TKey& key) { return OnRemove(key); }
    virtual Ref<PmrDataLookup> RemoveRange(const std::vector<TKey>& keys) { return RemoveRange(std::views::all(keys)); }

    /// The same for a sequence of keys that is computed as it is read.
    template <std::ranges::view Keys>
    Ref<PmrDataLookup> RemoveRange(Keys keys)
    {
        for (const TKey& key : keys)
        {
            OnRemove(key);
        }
        return this;
    }

    /// Takes the record out of the table and its secondary indices, then hands it to `onRecycleAction`.
    virtual Ref<PmrDataLookup> OnRemove(const TKey& key)
    {
        Ref<PmrDataLookup> self = this;
        if (TValue record; TryGetValue(key, record))
        {
            m_Database.RemoveUnordered(key);
            RemoveFromSecondaryList(record);
            onRecycleAction.InvokeIfSet(record);
        }
        return self;
    }

    /// Moves the data version and recycles every record. An override empties the secondary indices.
    virtual void Clear()
    {
        SetDataDirty();
        for (const auto& entry : m_Database)
        {
            // A copy, so that a callback that changes the table gets its error instead of a dangling record.
            onRecycleAction.InvokeIfSet(TValue(entry.second));
        }
        m_Database.clear();
    }

    /// These search the table as it is now, whatever the data version. See `PmrDataLookupUtils`.
    template <class TCompare>
    std::vector<TValue>& Range(const TCompare& rangeValue, const auto& compareFunc,
                               std::vector<TValue>& resultList) const
    {
        return PmrDataLookupUtils::Range(m_Database, rangeValue, compareFunc, resultList);
    }

    template <class TCompare>
    std::vector<TValue>& Range(const TCompare& fromValue, const TCompare& toValue, const auto& compareFunc,
                               std::vector<TValue>& resultList) const
    {
        return PmrDataLookupUtils::Range(m_Database, fromValue, toValue, compareFunc, resultList);
    }

    bool Exists(const auto& match) const { return PmrDataLookupUtils::Exists(m_Database, match); }
    TValue Find(const auto& match) const { return PmrDataLookupUtils::Find(m_Database, match); }

    void FindAll(const auto& match, std::vector<TValue>& resultList) const
    {
        PmrDataLookupUtils::FindAll(m_Database, match, resultList);
    }

    TValue AnyMemberValueOf(const auto& compareValue, const auto& compareFunc) const
    {
        return PmrDataLookupUtils::AnyMemberValueOf(m_Database, compareValue, compareFunc);
    }

    /// The data version and the records as indented JSON, a line break, and whatever the subclass appends.
    std::string ToJson() const
    {
        std::string builder;
        AppendLine(builder, Json::Write(Dump{m_DataVersion, m_Database.Values()}, {.indented = true}));
        ToJson(builder);
        return builder;
    }

    /// From now on the query reads this table.
    void BindQuery(const Ref<Query>& query)
    {
        query->ClearListDataAndResetSort();
        query->setDataSource(this);
        RegisterQuery(query);
    }

    void RegisterQuery(const Ref<Query>& query) override { query->dataSourceContainer = this; }

    /// Is given each record that is removed or cleared away, for instance to return it to a pool.
    RecordAction onRecycleAction;

protected:
    /// These two store the record under its key, and decide what a key that is present means.
    virtual void OnAdd(const TValue& value) = 0;
    virtual void OnReplace(const TValue& value) = 0;
    virtual void RemoveFromSecondaryList(const TValue& value) = 0;
    /// These two are for the subclass's own use; the base never calls them.
    virtual void AddToSecondaryList(const TValue& value) = 0;
    virtual void OnUpdate(const RecordAction& onUpdate, const TValue& value) = 0;
    /// Appends the subclass's part of the dump, such as its indices.
    virtual void ToJson(std::string& builder) const {}

    /// Binds a query that is known to be fresh.
    void OnCreateQuery(const Ref<Query>& query)
    {
        query->setDataSource(this);
        query->dataSourceContainer = this;
    }

    /// The sub-list under the key of a secondary index, or empty. An index maps keys to `Ref`s of sub-lists.
    template <class Index>
    static typename Index::mapped_type GetDataFrom(const Index& dict, const typename Index::key_type& key)
    {
        return dict.GetOrDefault(key);
    }

    /// `creator()` makes the sub-list when the key has none yet.
    template <class Index>
    static void AddDataTo(Index& dict, const typename Index::key_type& key, const TValue& record, const auto& creator)
    {
        if (!dict.Contains(key))
        {
            dict.Add(key, creator());
        }
        dict.At(key)->Add(record);
    }

    /// A sub-list that becomes empty stays, so queries that are bound to it go on working.
    template <class Index>
    static void RemoveDataFrom(const Index& dict, const typename Index::key_type& key, const TValue& record)
    {
        if (const auto subList = GetDataFrom(dict, key))
        {
            subList->Remove(record);
        }
    }

    OrderedMap<TKey, TValue> m_Database;
    std::vector<TValue> m_DataList;
    std::uint32_t m_DataVersion = 1;
    std::uint32_t m_ListDataVersion = 0; ///< The version at which `m_DataList` was filled.

private:
    struct Dump
    {
        std::uint32_t dataVersion = 0;
        std::vector<TValue> records;

        PMR_REFLECT_TEMPLATE(Dump)
        {
            PMR_FIELD(dataVersion);
            PMR_FIELD(records);
        }
    };

    int m_DataModificationLock = 0; ///< How many modifications are open.
};

} // namespace Palomir
