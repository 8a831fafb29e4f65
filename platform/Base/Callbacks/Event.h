#pragma once

#include "Base/Callbacks/Delegate.h"
#include "Base/Collections/SnapshotList.h"

#include <algorithm>
#include <iterator>

namespace Engine
{

/// The multicast form of `Action`. A raise calls the listeners it began with, in the order they were added, and does
/// not allocate. The first error ends the raise and reaches the caller; to guard each listener, walk `listeners()`.
template <class... Args>
class Event
{
public:
    using Listener = Action<Args...>;

    /// Adds a listener, also one that is listed already. An empty one is ignored.
    Event& operator+=(Listener listener)
    {
        if (listener)
        {
            std::vector<Listener>& listeners = m_Listeners.Edit();
            if (listeners.size() == listeners.capacity())
            {
                // Before growing, forget the listeners whose objects are gone.
                std::erase(listeners, nullptr);
            }
            listeners.push_back(std::move(listener));
        }
        return *this;
    }

    /// Removes the last listener that equals this one, if any.
    Event& operator-=(const Listener& listener)
    {
        if (Contains(listener))
        {
            std::vector<Listener>& listeners = m_Listeners.Edit();
            const auto position = std::prev(std::find(listeners.rbegin(), listeners.rend(), listener).base());
            // Dropped after the erase: what it captured may come back to this event from a destructor.
            const Listener removed = std::move(*position);
            listeners.erase(position);
        }
        return *this;
    }

    void operator()(Args... args) const
    {
        for (const Listener& listener : m_Listeners.Snapshot())
        {
            listener(args...);
        }
    }

    bool Contains(const Listener& listener) const
    {
        const auto all = listeners();
        return std::find(all.begin(), all.end(), listener) != all.end();
    }

    void Clear() { m_Listeners.Clear(); }

    /// A snapshot of the listeners.
    auto listeners() const { return m_Listeners.Snapshot(); }

    std::size_t size() const { return m_Listeners.size(); }
    bool empty() const { return m_Listeners.empty(); }

private:
    SnapshotList<Listener> m_Listeners;
};

} // namespace Engine
