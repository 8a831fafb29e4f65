#pragma once

#include "Base/Callbacks/Delegate.h"
#include "Base/Collections/Lists.h"
#include "Base/ScopeExit.h"

#include <vector>

namespace Palomir
{

/// The base of a reusable list search: the subclass says whether an item matches `m_PredicateObject`. A search does not
/// allocate, and must not start another on the same object.
template <class T>
class PredicateCallbackObject : public virtual Object
{
public:
    /// The position of the first item that matches `compareObject`, or -1.
    int FindIndex(const std::vector<T>& list, T compareObject)
    {
        m_PredicateObject = std::move(compareObject);
        const ScopeExit forget([&] { m_PredicateObject = T(); });
        for (int i = 0; i < CountOf(list); ++i)
        {
            if (predicateCallback(list[i]))
            {
                return i;
            }
        }
        return -1;
    }

    Func<bool(const T&)> predicateCallback = Bind(this, &PredicateCallbackObject::Predicate_Impl);

protected:
    virtual bool Predicate_Impl(const T& input) = 0;

    T m_PredicateObject{}; ///< What is being searched for; the default value between searches.
};

} // namespace Palomir
