#pragma once

#include "Base/Callbacks/Event.h"
#include "Base/Reflection/Reflect.h"
#include "Engine/Objects/EngineObject.h"

#include <optional>

namespace Engine
{

/// A callback that content can hold: a described method, or the setter of a described property, of some object.
struct AuthoredCall
{
    Ref<EngineObject> target;
    std::string method;
    /// The text of the one value to pass. Without it the method gets the event's arguments, if it takes any.
    std::optional<std::string> argument;

    /// Does nothing when the target is gone. Raises InvalidOperationError when it describes no such member, and
    /// FormatError when the argument is no value of the parameter's type.
    void Invoke(std::span<const Value> eventArguments) const;
};

/// An event that is also an authored field. A raise makes the authored calls first, then calls the listeners that code
/// has added; only the former are saved and cloned. The first error ends the raise and reaches the caller.
template <class... Args>
class EngineEvent
{
public:
    std::vector<AuthoredCall> calls;

    EngineEvent& operator+=(Action<Args...> listener)
    {
        m_Listeners += std::move(listener);
        return *this;
    }

    EngineEvent& operator-=(const Action<Args...>& listener)
    {
        m_Listeners -= listener;
        return *this;
    }

    /// Removes the listeners that code has added.
    void Clear() { m_Listeners.Clear(); }

    /// True when a raise would call nothing: there are neither authored calls nor listeners.
    bool empty() const { return calls.empty() && m_Listeners.empty(); }

    /// Most authored events have neither calls nor listeners, so a raise of one costs two tests and no call.
    void operator()(Args... args) const
    {
        if (!empty())
        {
            Raise(args...);
        }
    }

    PMR_REFLECT_TEMPLATE(EngineEvent) { PMR_FIELD(calls); }

private:
    void Raise(Args... args) const
    {
        const auto listeners = m_Listeners.listeners();
        for (size_t index = 0; index < calls.size(); ++index)
        {
            calls[index].Invoke(std::array<Value, sizeof...(Args)>{Value::From(args)...});
        }
        for (const Action<Args...>& listener : listeners)
        {
            listener(args...);
        }
    }

    Event<Args...> m_Listeners;
};

} // namespace Engine
