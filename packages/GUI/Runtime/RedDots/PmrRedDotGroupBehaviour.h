#pragma once

#include "Base/Collections/HashMap.h"
#include "GUI/Runtime/RedDots/PmrRedDot.h"

#include <string_view>
#include <vector>

namespace Palomir
{

/// Lets a widget find the badges of its object by their object names. The array is filled when the widget is authored
/// and stored with it; the look-up by name is built on the first search.
class PmrRedDotGroupBehaviour : public Behaviour
{
    PMR_DESCRIBED;

public:
    /// Every badge on the object and below it, inactive ones included, in hierarchy order.
    void GenerateArrayChildRedDot();
    /// Raises `DuplicateKeyError` on the first search when two badges share a name.
    bool TryGetRedDot(std::string_view name, Ref<PmrRedDot>& redDot);
    const std::vector<Ref<PmrRedDot>>& redDotArray() const { return mChildRedDotArrayArray; }

private:
    std::vector<Ref<PmrRedDot>> mChildRedDotArrayArray;
    HashMap<std::string, Ref<PmrRedDot>> m_ChildRedDotLookup;
    bool m_HasLookup = false;
};

} // namespace Palomir
