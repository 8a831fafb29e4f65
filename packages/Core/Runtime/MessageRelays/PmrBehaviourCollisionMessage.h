/*
 * Passes 3D contacts, overlaps, joint breaks, character controller hits and particle messages to
 * the bound script. The engine calls the relay through `IContactReceiver`, and `Relay` forwards
 * the argument unchanged. Messages are neither filtered nor stored, so a script bound while two
 * objects already touch is not told of the earlier begin.
 */
#pragma once

#include "Core/Runtime/MessageRelays/PmrBehaviourMessage.h"
#include "Engine/Physics/Contacts.h"

namespace Palomir
{

/// A script for `PmrBehaviourCollisionMessage`. `IContactReceiver` tells when each call comes.
class IPmrBehaviourCollisionMessageScript : public IPmrBehaviourMessageScript
{
public:
    virtual void OnContactBegin(const Collision& collision) = 0;
    virtual void OnContactEnd(const Collision& collision) = 0;
    virtual void OnContactStay(const Collision& collision) = 0;
    // Carries the force and not the joint, unlike the 2D family, so a script with several joints
    // cannot tell from this call which one broke.
    virtual void OnJointBroken(float breakForce) = 0;
    virtual void OnCharacterControllerHit(const CharacterControllerHit& hit) = 0;
    // Names the other scene object, where the overlap calls below name a collider.
    virtual void OnParticleHit(const Ref<SceneObject>& other) = 0;
    virtual void OnOverlapBegin(const Ref<Collider>& other) = 0;
    virtual void OnOverlapEnd(const Ref<Collider>& other) = 0;
    virtual void OnOverlapStay(const Ref<Collider>& other) = 0;
    // Comes without an argument, so the call says that particles overlap but not with what.
    virtual void OnParticleOverlap() = 0;
};

/// Relays its object's 3D physics messages.
class PmrBehaviourCollisionMessage : public PmrBehaviourMessageInternal<IPmrBehaviourCollisionMessageScript>,
                                     public IContactReceiver
{
protected:
    void OnContactBegin(const Collision& collision) override { Relay(&Script::OnContactBegin, collision); }
    void OnContactEnd(const Collision& collision) override { Relay(&Script::OnContactEnd, collision); }
    void OnContactStay(const Collision& collision) override { Relay(&Script::OnContactStay, collision); }
    void OnJointBroken(float breakForce) override { Relay(&Script::OnJointBroken, breakForce); }
    void OnCharacterControllerHit(const CharacterControllerHit& hit) override
    {
        Relay(&Script::OnCharacterControllerHit, hit);
    }
    void OnParticleHit(const Ref<SceneObject>& other) override { Relay(&Script::OnParticleHit, other); }
    void OnOverlapBegin(const Ref<Collider>& other) override { Relay(&Script::OnOverlapBegin, other); }
    void OnOverlapEnd(const Ref<Collider>& other) override { Relay(&Script::OnOverlapEnd, other); }
    void OnOverlapStay(const Ref<Collider>& other) override { Relay(&Script::OnOverlapStay, other); }
    void OnParticleOverlap() override { Relay(&Script::OnParticleOverlap); }
};

} // namespace Palomir
