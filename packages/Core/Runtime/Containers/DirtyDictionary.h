#pragma once

#include "Base/Collections/OrderedMap.h"
#include "Base/Objects/Object.h"

namespace Palomir
{

/// A map with a mark for "changed since last looked at". Its users set and clear the mark; the map never does.
template <class TKey, class TValue>
class DirtyDictionary : public OrderedMap<TKey, TValue>
{
public:
    bool isContentDirty = false;
};

} // namespace Palomir
