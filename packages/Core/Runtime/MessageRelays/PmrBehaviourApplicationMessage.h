/*
 * Hands the application's focus, pause and quit notifications to the bound script. The engine
 * calls the overrides, and `Relay` passes the call on, or drops it while no script is bound.
 */
#pragma once

#include "Core/Runtime/MessageRelays/PmrBehaviourMessage.h"

namespace Palomir
{

/// A script for `PmrBehaviourApplicationMessage`.
class IPmrBehaviourApplicationMessageScript : public IPmrBehaviourMessageScript
{
public:
    virtual void OnAppFocusChanged(bool focus) = 0;
    virtual void OnAppPauseChanged(bool pause) = 0;
    virtual void OnAppQuitting() = 0;
};

/// Relays the application's focus, pause and quit notifications.
class PmrBehaviourApplicationMessage : public PmrBehaviourMessageInternal<IPmrBehaviourApplicationMessageScript>
{
protected:
    // These three override hooks that come with `Behaviour`, so the relay needs no receiver
    // interface as a second base.
    void OnApplicationFocus(bool focus) override { Relay(&Script::OnAppFocusChanged, focus); }
    void OnApplicationPause(bool pause) override { Relay(&Script::OnAppPauseChanged, pause); }
    void OnApplicationQuit() override { Relay(&Script::OnAppQuitting); }
};

} // namespace Palomir
