/*
 * Passes 2D contacts, overlaps and joint breaks to the bound script. The engine calls the relay
 * through `IContact2DReceiver`, and `Relay` forwards the same argument to the script's method of
 * the same name. Without a script the message is lost, not queued for a later one.
 */
#pragma once

#include "Core/Runtime/MessageRelays/PmrBehaviourMessage.h"
#include "Engine/Physics/Contacts.h"

namespace Palomir
{

/// A script for `PmrBehaviourCollision2DMessage`. `IContact2DReceiver` tells when each call comes.
class IPmrBehaviourCollision2DMessageScript : public IPmrBehaviourMessageScript
{
public:
    // The methods are pure virtual, so a script implements the whole family and leaves empty those
    // that it does not need.
    virtual void OnContactBegin2D(const Collision2D& collision) = 0;
    virtual void OnContactEnd2D(const Collision2D& collision) = 0;
    virtual void OnContactStay2D(const Collision2D& collision) = 0;
    virtual void OnJointBroken2D(const Ref<Joint2D>& joint) = 0;
    virtual void OnOverlapBegin2D(const Ref<Collider2D>& collider) = 0;
    virtual void OnOverlapEnd2D(const Ref<Collider2D>& collider) = 0;
    virtual void OnOverlapStay2D(const Ref<Collider2D>& collider) = 0;
};

/// Relays its object's 2D physics messages.
class PmrBehaviourCollision2DMessage : public PmrBehaviourMessageInternal<IPmrBehaviourCollision2DMessageScript>,
                                       public IContact2DReceiver
{
protected:
    // The collision travels by reference through the relay, so a script that needs its contents
    // after the call should copy what it needs.
    void OnContactBegin2D(const Collision2D& collision) override { Relay(&Script::OnContactBegin2D, collision); }
    void OnContactEnd2D(const Collision2D& collision) override { Relay(&Script::OnContactEnd2D, collision); }
    void OnContactStay2D(const Collision2D& collision) override { Relay(&Script::OnContactStay2D, collision); }
    void OnJointBroken2D(const Ref<Joint2D>& joint) override { Relay(&Script::OnJointBroken2D, joint); }
    void OnOverlapBegin2D(const Ref<Collider2D>& collider) override { Relay(&Script::OnOverlapBegin2D, collider); }
    void OnOverlapEnd2D(const Ref<Collider2D>& collider) override { Relay(&Script::OnOverlapEnd2D, collider); }
    void OnOverlapStay2D(const Ref<Collider2D>& collider) override { Relay(&Script::OnOverlapStay2D, collider); }
};

} // namespace Palomir
