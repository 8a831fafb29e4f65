#pragma once

#include "CameraRig/RigExtensions.h"

namespace Engine
{

/// An impulse's strength over game time: it rises evenly to 1, holds, and falls evenly to 0. All in seconds.
struct ImpulseEnvelope
{
    float attackTime = 0.0f;
    float sustainTime = 0.2f;
    float decayTime = 0.7f;

    float duration() const { return attackTime + sustainTime + decayTime; }
    float StrengthAt(float age) const;
};

/// The kind of impulse that a source sends.
struct ImpulseDefinition
{
    int channelMask = 1; ///< Heard by the listeners that share a bit with it.
    ImpulseEnvelope envelope;
    float impactRadius = 100.0f;         ///< Felt in full up to this distance.
    float dissipationDistance = 1000.0f; ///< Fades to nothing over this much more.
};

/// Sends camera shakes to every listener. An impulse keeps the definition it began with, and outlives its source.
class ImpulseSource : public Component
{
public:
    void GenerateImpulseAt(Vector3 position, Vector3 velocity) const;

    /// From the source's own position.
    void GenerateImpulse(Vector3 velocity) const;

    ImpulseDefinition definition;
};

/// Pushes its camera's shot along the velocities of the running impulses, each at its present strength.
class ImpulseListener : public RigExtension
{
public:
    /// The push felt at a place now.
    Vector3 SignalAt(Vector3 position) const;

    RigStage applyAfter = RigStage::Aim;
    int channelMask = 1;
    float gain = 1.0f;
    bool use2DDistance = false; ///< Ignores z when measuring the distance to an impulse.

protected:
    void OnAfterStage(RigStage stage, Shot& shot) override;
};

} // namespace Engine
