#pragma once

#include "EffectSystem/Runtime/Movement/EffectMovementBehaviourModuleAbstract.h"

namespace Palomir::EffectSystem
{

/// Homes a projectile on a target's hit mass centre at a fixed speed, late in every frame, and reports the hit once
/// it is within `collideDistance`. A target that is gone makes it collide where it stands.
class EffectMoveTraceModule : public EffectMovementBehaviourModuleAbstract
{
    PMR_DESCRIBED;

public:
    /// With `initialDirection` the transform first faces from start to end; then one homing step runs at once, so a
    /// target already within reach is hit inside the call.
    void Play(Vector3 startPosition, Vector3 endPosition, Ref<IEffectTargetPtr> entityPtr, float traceSpeed,
              bool initialDirection, bool updateDirection);

    void OnLateUpdate(float time, float deltaTime) override;
    void EnableModule() override {}
    void DisableModule() override;
    void OnDrawGizmosSelected() override;

    Vector3 startPosition() const override { return m_StartPosition; }
    Vector3 endPosition() const override { return m_EndPosition; }
    Vector3 currentEndPosition() const override;

    float collideDistance = 0.25f; ///< The hit is reported when the target is nearer than this.

private:
    void TraceStep(float deltaTime);

    Vector3 m_StartPosition;
    Vector3 m_EndPosition;
    float m_TraceSpeed = 0.0f; ///< Units per second.
    bool m_UpdateDirection = false;
};

} // namespace Palomir::EffectSystem
