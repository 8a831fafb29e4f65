#pragma once

#include "Base/Objects/Ref.h"

#include <cstdint>
#include <vector>

namespace Palomir
{

template <class T>
class PmrListDataQuery;

/// Something that holds records for a `PmrListDataQuery` to copy. It has no listeners: readers notice a change by the
/// data version of its container.
template <class TValue>
class PmrDataSource : public virtual Object
{
public:
    /// For queries. The list belongs to the source.
    virtual const std::vector<TValue>& GetListDataInternal() = 0;
};

/// A source that knows where the data version of its records, and of its sub-lists, is kept.
template <class TValue>
class PmrQueryableDataSource : public PmrDataSource<TValue>
{
public:
    /// For `BindQuery`: gives the query its container.
    virtual void RegisterQuery(const Ref<PmrListDataQuery<TValue>>& query) = 0;
    virtual bool isModifyingData() const = 0;
};

/// Whatever keeps the version of a set of records. Modifications nest, and the end of each moves the version.
class IPmrDataSourceContainer : public virtual Object
{
public:
    virtual Ref<IPmrDataSourceContainer> BeginModify() = 0;
    virtual void EndModify() = 0;
    virtual std::uint32_t dataVersion() const = 0;
    virtual bool isModifyingData() const = 0;
};

} // namespace Palomir
