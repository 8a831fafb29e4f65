#pragma once

#include "Base/Callbacks/Event.h"
#include "Engine/Objects/EngineObject.h"

#include <string>
#include <vector>

namespace Engine
{

/// A listener that content sets up: a parameterless method that the target's description lists with PMR_METHOD.
struct AuthoredCall
{
    Ref<EngineObject> target;
    std::string method;
};

/// A parameterless event that can be an authored field. A raise makes the authored calls, then calls the listeners that
/// code has added; a clone has only the former. A call whose target is gone is skipped, and one whose method does not
/// exist is logged.
class AuthoredEvent
{
    PMR_DESCRIBED;

public:
    AuthoredEvent& operator+=(Action<> listener);
    AuthoredEvent& operator-=(const Action<>& listener);

    /// Removes the listeners that code has added.
    void ClearListeners() { m_Listeners.Clear(); }

    void operator()() const;

private:
    std::vector<AuthoredCall> m_Calls;
    Event<> m_Listeners;
};

} // namespace Engine
