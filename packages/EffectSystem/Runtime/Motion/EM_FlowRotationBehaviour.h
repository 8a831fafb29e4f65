#pragma once

#include "EffectSystem/Runtime/Motion/EM_MotionBehaviour.h"
#include "Engine/Maths/Vector3.h"

namespace Palomir::EffectSystem
{

/// How a follow-and-orbit component moves with its target.
enum class FlowMode : std::int32_t
{
    eFollow = 0,
    eFollowAndRotate = 1,
    eRotateAround = 2,
    eRotateSelfAndAround = 3,
    eKeepPosition = 4,
    eError = 5,
    eDisabled = 6,
};

/// The parameters that the orbit module reads every frame.
class EM_FlowRotationModuleParamter : public virtual Object
{
public:
    virtual FlowMode flowMode() const = 0;
    virtual float speedAround() const = 0; ///< Degrees per second.
    virtual float axisRotationRadius() const = 0;
    virtual float axisRotationHeight() const = 0;
    virtual float axisRotationPauseDelay() const = 0; ///< Seconds the target must stand still before an orbit.
    virtual float speedSelf() const = 0;              ///< Degrees per second about its own up axis.
};

/// Moves one transform with a target: follows it, or, once the target has stood still for a while, circles it at a
/// radius and height behind it, one full turn at a time. It catches up with a moved target by smooth damping.
class EM_FlowRotationModule
{
public:
    EM_FlowRotationModule(Ref<Transform> moved, Weak<EM_FlowRotationModuleParamter> parameters, Ref<Transform> target);

    void OnLateUpdate(float deltaTime);
    /// Back to a first update with the given target: no error, no orbit.
    void Reset(Ref<Transform> target);

    bool hasError() const { return m_Error; }
    bool isRotateAround() const { return m_IsRotateAround; }
    bool isCatchingUp() const { return m_IsPlayerMove; }
    float aroundAngle() const { return m_AroundAngle; }

    float moveSmoothTime = 0.5f;    ///< Seconds.
    float moveStopDistance = 0.02f; ///< Catching up ends this close to the aim.

private:
    void Orbit(const EM_FlowRotationModuleParamter& parameters, float deltaTime);
    void ResetOrbit();
    /// Damps toward the point at that angle behind the target; answers the distance left to it.
    float FollowToAngle(const EM_FlowRotationModuleParamter& parameters, float angle, float deltaTime);

    bool m_IsPlayerMove = true;
    float m_AroundIntervalTime = 0.0f;
    bool m_IsRotateAround = false;
    float m_AroundAngle = 0.0f;
    Vector3 m_MoveTarget;
    Vector3 m_MoveVelocity;
    Ref<Transform> m_CacheTransform;
    Ref<Transform> m_TargetTransform;
    Weak<EM_FlowRotationModuleParamter> m_Paramter;
    bool m_IsFirstUpdate = true;
    Vector3 m_PreCaculatePosition;
    Vector3 m_TargetLastPos;
    float m_FirstAngle = 0.0f;
    bool m_Error = false;
};

/// Follows or orbits a target with an orbit module, late in every frame. A missing target is an error that lasts
/// until the component is taken again from its pool.
class EM_FlowRotationBehaviour : public EM_MotionBehaviour, public EM_FlowRotationModuleParamter
{
    PMR_DESCRIBED;

public:
    FlowMode flowMode() const override { return m_FlowMode; }
    void setFlowMode(FlowMode mode) { m_FlowMode = mode; }
    float speedAround() const override { return m_SpeedAround; }
    void setSpeedAround(float speed) { m_SpeedAround = speed; }
    float axisRotationRadius() const override { return m_AxisRotationRadius; }
    void setAxisRotationRadius(float radius) { m_AxisRotationRadius = radius; }
    float axisRotationHeight() const override { return m_AxisRotationHeight; }
    void setAxisRotationHeight(float height) { m_AxisRotationHeight = height; }
    float axisRotationPauseDelay() const override { return m_AxisRotationPauseDelay; }
    void setAxisRotationPauseDelay(float seconds) { m_AxisRotationPauseDelay = seconds; }
    float speedSelf() const override { return m_SpeedSelf; }
    void setSpeedSelf(float speed) { m_SpeedSelf = speed; }
    const Ref<Transform>& targetTransform() const { return m_TargetTransform; }
    void setTargetTransform(Ref<Transform> target) { m_TargetTransform = std::move(target); }

    void OnRespawnFromSpawnPool() override;
    const EM_FlowRotationModule* updateModule() const { return m_UpdateModule.get(); }

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    FlowMode m_FlowMode = FlowMode::eFollow;
    float m_SpeedAround = 0.0f;
    float m_SpeedSelf = 0.0f;
    float m_AxisRotationRadius = 0.0f;
    float m_AxisRotationHeight = 0.0f;
    float m_AxisRotationPauseDelay = 0.0f;
    Ref<Transform> m_TargetTransform;
    std::unique_ptr<EM_FlowRotationModule> m_UpdateModule;
};

} // namespace Palomir::EffectSystem
