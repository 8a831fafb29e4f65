/*
 * Moves a transform after a target, either copying its pose or circling it once it has stood
 * still. The behaviour holds the settings and owns a module, which holds the motion state and
 * reads those settings back every update. Both orbit modes pass through `Orbit`, which picks
 * between catching up, waiting and circling, and `FollowToAngle`, which does the damped move.
 * `Awake` builds the module, and a respawn resets it.
 */
#include "EffectSystem/Runtime/Motion/EM_FlowRotationBehaviour.h"

#include "Base/Reflection/Reflect.h"
#include "Engine/Frame/Time.h"

#include <cmath>
#include <limits>

namespace Palomir::EffectSystem
{

PMR_REFLECT_ENUM(FlowMode, eFollow, eFollowAndRotate, eRotateAround, eRotateSelfAndAround, eKeepPosition, eError,
                 eDisabled);

PMR_REFLECT(EM_FlowRotationBehaviour, EM_MotionBehaviour)
{
    PMR_FIELD(m_FlowMode);
    PMR_FIELD(m_SpeedAround);
    PMR_FIELD(m_SpeedSelf);
    PMR_FIELD(m_AxisRotationRadius);
    PMR_FIELD(m_AxisRotationHeight);
    PMR_FIELD(m_AxisRotationPauseDelay);
    PMR_FIELD(m_TargetTransform);
}

namespace
{

/// Below this squared distance two positions are the same, as the engine's vector equality has it.
constexpr float k_SamePositionSquared = 1e-10f;
/// A target this far away is caught up with at once rather than smoothly.
constexpr float k_FarDistance = 1280.0f;
constexpr float k_FarSmoothTime = 0.02f;
constexpr float k_FullTurn = 360.0f;

} // namespace

EM_FlowRotationModule::EM_FlowRotationModule(Ref<Transform> moved, Weak<EM_FlowRotationModuleParamter> parameters,
                                             Ref<Transform> target)
    : m_CacheTransform(std::move(moved)), m_TargetTransform(std::move(target)), m_Paramter(std::move(parameters))
{
}

void EM_FlowRotationModule::Reset(Ref<Transform> target)
{
    m_TargetTransform = std::move(target);
    m_IsFirstUpdate = true;
    m_Error = false;
    ResetOrbit();
}

void EM_FlowRotationModule::ResetOrbit()
{
    m_AroundAngle = 0.0f;
    m_IsRotateAround = false;
    m_AroundIntervalTime = 0.0f;
}

void EM_FlowRotationModule::OnLateUpdate(float deltaTime)
{
    const Ref<EM_FlowRotationModuleParamter> parameters = m_Paramter.Lock();
    if (m_IsFirstUpdate)
    {
        m_IsFirstUpdate = false;
        // A missing input here sets the lasting error; one lost later, at the check below, only
        // skips frames until it is back.
        if (!m_CacheTransform || !m_TargetTransform || !parameters)
        {
            m_Error = true;
            return;
        }
        // Seeded so that the first comparison in `Orbit` sees no target movement and the damping
        // starts from where the transform stands.
        m_TargetLastPos = m_TargetTransform->position();
        m_PreCaculatePosition = m_CacheTransform->position();
    }
    if (m_Error || !m_CacheTransform || !m_TargetTransform || !parameters)
    {
        return;
    }
    switch (parameters->flowMode())
    {
    case FlowMode::eFollow:
        m_CacheTransform->setPosition(m_TargetTransform->position());
        break;
    case FlowMode::eFollowAndRotate:
        m_CacheTransform->SetPositionAndRotation(m_TargetTransform->position(), m_TargetTransform->rotation());
        break;
    case FlowMode::eRotateAround:
        Orbit(*parameters, deltaTime);
        break;
    case FlowMode::eRotateSelfAndAround:
        Orbit(*parameters, deltaTime);
        // Multiplying on the right turns about the transform's own y axis: 90 degrees per second
        // over 0.02 s adds 1.8 degrees. It spins while waiting and catching up too.
        m_CacheTransform->setLocalRotation(m_CacheTransform->localRotation() *
                                           Quaternion::Euler(0.0f, parameters->speedSelf() * deltaTime, 0.0f));
        break;
    default:
        break;
    }
}

void EM_FlowRotationModule::Orbit(const EM_FlowRotationModuleParamter& parameters, float deltaTime)
{
    const Vector3 targetPosition = m_TargetTransform->position();
    if ((targetPosition - m_TargetLastPos).sqrMagnitude() >= k_SamePositionSquared)
    {
        m_TargetLastPos = targetPosition;
        m_IsPlayerMove = true;
        ResetOrbit();
    }
    else if (m_IsPlayerMove)
    {
        // While still catching up, the wait is held at zero, so the pause delay counts from
        // arrival rather than from when the target stopped.
        ResetOrbit();
    }
    else if (!m_IsRotateAround)
    {
        m_AroundIntervalTime += deltaTime;
        if (m_AroundIntervalTime >= parameters.axisRotationPauseDelay())
        {
            m_IsRotateAround = true;
        }
    }

    if (m_IsPlayerMove)
    {
        if (FollowToAngle(parameters, m_FirstAngle, deltaTime) <= moveStopDistance)
        {
            m_IsPlayerMove = false;
        }
    }
    else if (m_IsRotateAround)
    {
        m_AroundAngle += deltaTime * parameters.speedAround();
        // `fabs` lets a negative speed circle the other way. At 90 degrees per second the turn
        // ends after 4 s, and `ResetOrbit` then starts the pause delay again.
        if (std::fabs(m_AroundAngle) < k_FullTurn)
        {
            FollowToAngle(parameters, m_AroundAngle + m_FirstAngle, deltaTime);
        }
        else
        {
            ResetOrbit();
        }
    }
}

float EM_FlowRotationModule::FollowToAngle(const EM_FlowRotationModuleParamter& parameters, float angle,
                                           float deltaTime)
{
    // The radius follows the target's own axes but the height follows world up. With an upright
    // target at the origin facing +z, angle 0, radius 2 and height 1 aim at (0, 1, -2).
    const Vector3 behind = Quaternion::AngleAxis(angle, m_TargetTransform->up()) * -m_TargetTransform->forward();
    m_MoveTarget = m_TargetTransform->position() + behind * parameters.axisRotationRadius() +
                   Vector3::up * parameters.axisRotationHeight();
    const float distance = Vector3::Distance(m_PreCaculatePosition, m_MoveTarget);
    constexpr float factor = 1.0f;
    const float smoothTime = (distance >= k_FarDistance ? k_FarSmoothTime : moveSmoothTime) * factor;
    // `m_MoveVelocity` is both read and updated by the damping, so it must last between frames.
    m_PreCaculatePosition = Vector3::SmoothDamp(m_PreCaculatePosition, m_MoveTarget, m_MoveVelocity, smoothTime,
                                                std::numeric_limits<float>::infinity(), deltaTime);
    m_CacheTransform->setPosition(m_PreCaculatePosition);
    return Vector3::Distance(m_PreCaculatePosition, m_MoveTarget);
}

void EM_FlowRotationBehaviour::Awake()
{
    // The module points back weakly because this component owns it; a strong reference would form
    // a cycle and keep both alive.
    m_UpdateModule = std::make_unique<EM_FlowRotationModule>(
        cachedTransform(), Weak<EM_FlowRotationModuleParamter>(Ref<EM_FlowRotationModuleParamter>(this)),
        m_TargetTransform);
}

void EM_FlowRotationBehaviour::LateUpdate()
{
    if (m_UpdateModule)
    {
        m_UpdateModule->OnLateUpdate(Time::deltaTime());
    }
}

void EM_FlowRotationBehaviour::OnRespawnFromSpawnPool()
{
    EM_MotionBehaviour::OnRespawnFromSpawnPool();
    if (m_UpdateModule)
    {
        // The module keeps its own target reference, so one set through `setTargetTransform` after
        // `Awake` reaches it only here.
        m_UpdateModule->Reset(m_TargetTransform);
    }
}

} // namespace Palomir::EffectSystem
