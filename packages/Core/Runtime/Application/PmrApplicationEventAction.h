#pragma once

#include "Base/Callbacks/Delegate.h"
#include "Base/Collections/Lists.h"

#include <string>
#include <type_traits>
#include <vector>

namespace Palomir
{

/// A listener with its place in a pass.
template <class... Args>
struct PmrApplicationEventActionOf
{
    int executeOrder = 0; ///< Lower runs earlier.
    Action<Args...> action;
    std::string name; ///< For logs.
};

using PmrApplicationEventAction = PmrApplicationEventActionOf<>;

/// Keeps lists of listeners in execute order.
class PmrApplicationEventActionUtils
{
public:
    /// Inserts behind the listeners of the same order, and answers the place. The same action may be listed several
    /// times.
    template <class... Args>
    static std::size_t ListenEvent(std::vector<PmrApplicationEventActionOf<Args...>>& list, int executeOrder,
                                   std::type_identity_t<Action<Args...>> action, std::string actionDisplayName)
    {
        PmrApplicationEventActionOf<Args...> record{executeOrder, std::move(action), std::move(actionDisplayName)};
        const auto place =
            std::ranges::partition_point(list, [&](const auto& listed) { return Compare(listed, record) <= 0; });
        return static_cast<std::size_t>(list.insert(place, std::move(record)) - list.begin());
    }

    /// Negative when `a` runs before `b`, positive when after.
    template <class... Args>
    static int Compare(const PmrApplicationEventActionOf<Args...>& a, const PmrApplicationEventActionOf<Args...>& b)
    {
        return int{a.executeOrder > b.executeOrder} - int{a.executeOrder < b.executeOrder};
    }
};

} // namespace Palomir
