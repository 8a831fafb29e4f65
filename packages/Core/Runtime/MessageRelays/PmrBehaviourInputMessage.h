/*
 * Passes pointer messages to the bound script. Since the relay remembers nothing between calls, a
 * script bound between a press and its release hears the release without the press, and one that
 * is unbound while the pointer is over the object hears no exit.
 */
#pragma once

#include "Core/Runtime/MessageRelays/PmrBehaviourMessage.h"
#include "Engine/Input/PointerMessages.h"

namespace Palomir
{

/// A script for `PmrBehaviourInputMessage`. `IPointerReceiver` tells when each call comes.
class IPmrBehaviourInputMessageScript : public IPmrBehaviourMessageScript
{
public:
    // None of these calls carries a position or a button; a script that needs them has to get them
    // elsewhere.
    virtual void OnPointerPressed() = 0;
    virtual void OnPointerDragged() = 0;
    virtual void OnPointerEntered() = 0;
    virtual void OnPointerExited() = 0;
    virtual void OnPointerHovering() = 0;
    virtual void OnPointerReleased() = 0;
    virtual void OnPointerClicked() = 0;
};

/// Relays what the pointer does over its object's collider.
class PmrBehaviourInputMessage : public PmrBehaviourMessageInternal<IPmrBehaviourInputMessageScript>,
                                 public IPointerReceiver
{
protected:
    void OnPointerPressed() override { Relay(&Script::OnPointerPressed); }
    void OnPointerDragged() override { Relay(&Script::OnPointerDragged); }
    void OnPointerEntered() override { Relay(&Script::OnPointerEntered); }
    void OnPointerExited() override { Relay(&Script::OnPointerExited); }
    void OnPointerHovering() override { Relay(&Script::OnPointerHovering); }
    void OnPointerReleased() override { Relay(&Script::OnPointerReleased); }
    void OnPointerClicked() override { Relay(&Script::OnPointerClicked); }
};

} // namespace Palomir
