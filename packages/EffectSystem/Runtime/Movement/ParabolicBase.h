#pragma once

#include "Engine/Scenes/Behaviour.h"
#include "Engine/Scenes/Transform.h"

namespace Palomir::EffectSystem
{

/// Flies its object on a parabola from `pointA` to `pointB` in `time` seconds under gravity `g`, stepped by the
/// engine's frame delta. It moves from the moment it is enabled, also before `Fire`, and looks along its velocity.
class ParabolicBase : public Behaviour
{
    PMR_DESCRIBED;

public:
    /// Moves to `pointA` and launches toward `pointB`.
    void Fire();

    float time = 3.0f; ///< Seconds of flight.
    Ref<Transform> pointA;
    Ref<Transform> pointB;
    float g = -10.0f;     ///< Gravity along y, units per second squared.
    Vector3 speed;        ///< The launch velocity.
    Vector3 Gravity;      ///< What gravity has added to the velocity so far.
    float dTime = 0.0f;   ///< Seconds since the launch.
    Vector3 currentAngle; ///< For the game code; the component neither sets nor reads it.
    Vector3 dir;          ///< The present velocity.

protected:
    void Update() override;
    void OnDrawGizmos() override;
};

} // namespace Palomir::EffectSystem
