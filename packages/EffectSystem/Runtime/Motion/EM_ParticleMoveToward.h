#pragma once

#include "EffectSystem/Runtime/Motion/EM_MotionBehaviour.h"
#include "Engine/Maths/AnimationCurve.h"
#include "Engine/Objects/EngineEvent.h"
#include "Engine/Particles/ParticleSystem.h"

#include <vector>

namespace Palomir::EffectSystem
{

/// Pulls the live particles of a particle system toward a target point after a start delay, for absorption and
/// collection effects. It can shorten or end particles' lives near the target, shrinks their start size over time and
/// raises `m_OnArriveEvent` with the particles that arrived in a frame. Its times follow the engine's frame delta, not
/// the motion clock. Its buffer is made once at the system's largest particle count.
class EM_ParticleMoveToward : public EM_MotionBehaviour
{
    PMR_DESCRIBED;

public:
    enum class Mode : std::int32_t
    {
        MoveToward = 0, ///< At a steady speed.
        Velocity = 1,   ///< By pushing the velocity a little every frame.
        Lerp = 2,       ///< By a share of the way that grows over time.
    };

    enum class PositionMode : std::int32_t
    {
        World = 0,
        Local = 1, ///< The target is a point in the component's own space.
    };

    enum class LifetimeModifier : std::int32_t
    {
        None = 0,
        Distance = 1,      ///< A particle within the arrival distance dies and counts as arrived.
        DistanceCurve = 2, ///< Within it, the life left is scaled by the curve over distance.
    };

    using OnArriveHandler = EngineEvent<int>;

    PositionMode positionMode() const { return m_PositionMode; }
    void setPositionMode(PositionMode mode);
    Vector3 moveTargetPos() const { return m_MoveTargetPos; }
    void setMoveTargetPos(Vector3 position);
    const Ref<Transform>& moveTargetTransform() const { return m_MoveTargetTransform; }
    void setMoveTargetTransform(Ref<Transform> target) { m_MoveTargetTransform = std::move(target); }
    OnArriveHandler& onArriveEvent() { return m_OnArriveEvent; }

    /// max(curve at distance / arrival distance, 0).
    float EvaluateDistanceCurve(float distance) const;
    /// Logs "Hit Count " and the number; meant to be bound to the arrive event while authoring.
    void LogOnArriveEventHitCount(int hitCount);

protected:
    void OnEnable() override;
    void LateUpdate() override;

private:
    void Initialize();
    void UpdateTarget();
    int MoveToward(int count, float deltaTime);
    int PushVelocity(int count);
    void MoveByLerp(int count, float deltaTime);
    /// Applies the lifetime modifier to one particle; answers whether it may still be moved, and counts arrivals.
    bool ModifyLifetime(Particle& particle, float distance, int& arrived) const;

    OnArriveHandler m_OnArriveEvent;
    Vector3 m_MoveTargetPos;
    PositionMode m_PositionMode = PositionMode::World;
    Ref<Transform> m_MoveTargetTransform;
    Ref<ParticleSystem> m_System;
    Mode m_MoveMode = Mode::MoveToward;
    LifetimeModifier m_LifetimeModifier = LifetimeModifier::None;
    float m_LifetimeDistance = 0.1f;
    AnimationCurve m_LifetimeDistanceAnimationCurve;
    std::vector<Particle> m_Particles;
    float m_Drift = 0.01f; ///< Speed (MoveToward) or velocity added per frame (Velocity).
    Vector3 m_RuntimeMoveTargetPos;
    bool m_MovePosDirty = false;
    float m_DelayedMoveTime = 0.0f; ///< Seconds after enabling before particles are moved.
    float m_Time = 0.0f;
    float scaleLerp = 0.0f;
    float moveLerp = 0.0f;
    bool m_IsScale = true;
    float m_MoveLerpTime = 1.0f;  ///< Growth of `moveLerp` per second.
    float m_ScaleLerpTime = 3.0f; ///< Growth of `scaleLerp` per second.
};

} // namespace Palomir::EffectSystem
