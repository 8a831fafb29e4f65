#pragma once

#include "Base/Collections/HashMap.h"
#include "Base/Objects/Ref.h"

namespace Palomir
{

/// Hands out the ascending order numbers of one sort layer.
class PmrSortOrderModule : public virtual Object
{
public:
    static constexpr int s_BaseSortOrder = 0;
    static constexpr int s_MaxSortOrder = 2100000000; ///< An order above it asks for a place after all others.

    /// Every read takes a number.
    int nextSortOrder() { return m_NextSortOrder++; }
    void Reset(int value) { m_NextSortOrder = value; }

private:
    int m_NextSortOrder = s_BaseSortOrder;
};

/// The numbering of each sort layer.
class PmrSortLayerModule : public virtual Object
{
public:
    /// Made when it is first asked for.
    Ref<PmrSortOrderModule> GetSortOrderModule(int layerIndex);

private:
    HashMap<int, Ref<PmrSortOrderModule>> m_SortOrders;
};

} // namespace Palomir
