/*
 * Pulls the live particles of a system toward a target after an optional delay. Each late update
 * refreshes the target, copies the particles out, changes them by the chosen mode, writes them
 * back and then reports arrivals. The buffer can be larger than the live set, so the loops go by
 * the count from `GetParticles`. Move-toward and velocity modes ask `ModifyLifetime` about each
 * particle before moving it; lerp mode does not, so it reports no arrivals.
 */
#include "EffectSystem/Runtime/Motion/EM_ParticleMoveToward.h"

#include "Base/Reflection/Reflect.h"
#include "Base/Text/Format.h"
#include "Engine/Frame/Time.h"
#include "Engine/Log/EngineLog.h"
#include "Engine/Maths/Maths.h"

#include <cmath>
#include <limits>

namespace Palomir::EffectSystem
{

PMR_REFLECT_ENUM(EM_ParticleMoveToward::Mode, MoveToward, Velocity, Lerp);
PMR_REFLECT_ENUM(EM_ParticleMoveToward::PositionMode, World, Local);
PMR_REFLECT_ENUM(EM_ParticleMoveToward::LifetimeModifier, None, Distance, DistanceCurve);

PMR_REFLECT(EM_ParticleMoveToward, EM_MotionBehaviour)
{
    PMR_FIELD(m_OnArriveEvent);
    PMR_FIELD(m_MoveTargetPos);
    PMR_FIELD(m_PositionMode);
    PMR_FIELD(m_MoveTargetTransform);
    PMR_FIELD(m_System);
    PMR_FIELD(m_MoveMode);
    PMR_FIELD(m_LifetimeModifier);
    PMR_FIELD(m_LifetimeDistance);
    PMR_FIELD(m_LifetimeDistanceAnimationCurve);
    PMR_FIELD(m_Drift);
    PMR_FIELD(m_DelayedMoveTime);
    PMR_FIELD(m_IsScale);
    PMR_FIELD(m_MoveLerpTime);
    PMR_FIELD(m_ScaleLerpTime);
    PMR_METHOD(LogOnArriveEventHitCount);
}

namespace
{

// Nothing positive is below this, so the test against it catches only lifetimes of zero or less.
constexpr float k_Smallest = std::numeric_limits<float>::denorm_min();
/// Below this distance a particle has no direction to the target.
constexpr float k_DirectionEpsilon = 1e-5f;
/// The start size goes from this down by the scale progress.
constexpr float k_LargestStartSize = 1.5f;

} // namespace

void EM_ParticleMoveToward::setPositionMode(PositionMode mode)
{
    m_PositionMode = mode;
    m_MovePosDirty = true;
}

void EM_ParticleMoveToward::setMoveTargetPos(Vector3 position)
{
    m_MoveTargetPos = position;
    m_MovePosDirty = true;
}

float EM_ParticleMoveToward::EvaluateDistanceCurve(float distance) const
{
    // `ModifyLifetime` calls this only when the distance is below `m_LifetimeDistance`, which
    // keeps the divisor above zero and the ratio under 1. The floor of 0 stops a dipping curve
    // from making a lifetime negative.
    return std::max(m_LifetimeDistanceAnimationCurve.Evaluate(distance / m_LifetimeDistance), 0.0f);
}

void EM_ParticleMoveToward::LogOnArriveEventHitCount(int hitCount)
{
    EngineLog::Info(Format("Hit Count {0}", hitCount));
}

void EM_ParticleMoveToward::OnEnable()
{
    // The delay and both progress values restart, so a component enabled again by its pool begins
    // afresh.
    moveLerp = 0.0f;
    m_Time = 0.0f;
    scaleLerp = 0.0f;
}

void EM_ParticleMoveToward::Initialize()
{
    if (!m_System)
    {
        m_System = GetComponent<ParticleSystem>();
    }
    if (m_System && static_cast<int>(m_Particles.size()) < m_System->maxParticles)
    {
        m_Particles.resize(static_cast<std::size_t>(std::max(m_System->maxParticles, 0)));
    }
}

void EM_ParticleMoveToward::UpdateTarget()
{
    const Ref<Transform>& self = cachedTransform();
    if (m_MoveTargetTransform)
    {
        m_MoveTargetPos = m_MoveTargetTransform->position();
        if (m_PositionMode == PositionMode::World)
        {
            // Converted every frame because the target or this transform may have moved; a fixed
            // position is converted only after a setter marks it dirty.
            m_RuntimeMoveTargetPos = self->InverseTransformPoint(m_MoveTargetPos);
        }
    }
    if (m_MovePosDirty)
    {
        m_MovePosDirty = false;
        m_RuntimeMoveTargetPos =
            m_PositionMode == PositionMode::World ? self->InverseTransformPoint(m_MoveTargetPos) : m_MoveTargetPos;
    }
}

// Answers whether the caller should still move the particle. With no modifier it is always true
// and nothing counts as arrived.
bool EM_ParticleMoveToward::ModifyLifetime(Particle& particle, float distance, int& arrived) const
{
    switch (m_LifetimeModifier)
    {
    case LifetimeModifier::Distance:
        // With a lifetime distance of 0.5, a particle 0.3 away is ended and counted at once.
        if (m_LifetimeDistance > distance)
        {
            particle.remainingLifetime = 0.0f;
            ++arrived;
            return false;
        }
        return true;
    case LifetimeModifier::DistanceCurve:
        // An arrival is counted here when the lifetime is found used up, not on entering the
        // range. Inside the range each frame multiplies the lifetime again, so a curve value of
        // 0.5 turns 2 into 1 and then, ageing aside, 0.5.
        if (particle.remainingLifetime < k_Smallest)
        {
            ++arrived;
            return false;
        }
        if (m_LifetimeDistance > distance)
        {
            particle.remainingLifetime *= EvaluateDistanceCurve(distance);
            return false;
        }
        return true;
    default:
        return true;
    }
}

int EM_ParticleMoveToward::MoveToward(int count, float deltaTime)
{
    const Vector3 target = m_RuntimeMoveTargetPos;
    const float step = deltaTime * m_Drift;
    int arrived = 0;
    for (int i = 0; i < count; ++i)
    {
        Particle& particle = m_Particles[static_cast<std::size_t>(i)];
        const Vector3 toTarget = target - particle.position;
        const float distance = toTarget.magnitude();
        if (!ModifyLifetime(particle, distance, arrived))
        {
            continue;
        }
        // Snaps when a step would overshoot. With a step of 0.4, a particle 2 away covers 0.2 of
        // the gap and one 0.3 away lands on the target. The zero test prevents a division by zero
        // when a negative drift makes the step negative.
        particle.position =
            distance <= step || distance == 0.0f ? target : particle.position + toTarget * (step / distance);
    }
    return arrived;
}

int EM_ParticleMoveToward::PushVelocity(int count)
{
    const Vector3 target = m_RuntimeMoveTargetPos;
    int arrived = 0;
    for (int i = 0; i < count; ++i)
    {
        Particle& particle = m_Particles[static_cast<std::size_t>(i)];
        const Vector3 toTarget = target - particle.position;
        const float distance = toTarget.magnitude();
        if (!ModifyLifetime(particle, distance, arrived))
        {
            continue;
        }
        const Vector3 direction = distance > k_DirectionEpsilon ? toTarget / distance : Vector3::zero;
        particle.velocity += direction * m_Drift;
    }
    return arrived;
}

void EM_ParticleMoveToward::MoveByLerp(int count, float deltaTime)
{
    // The progress is shared and grows across frames, and each frame closes that share of the gap
    // still left. At a rate of 0.5 the share reaches 1 after 2 s.
    moveLerp += deltaTime * m_MoveLerpTime;
    const float share = Maths::Clamp01(moveLerp);
    const Vector3 target = m_RuntimeMoveTargetPos;
    for (int i = 0; i < count; ++i)
    {
        Particle& particle = m_Particles[static_cast<std::size_t>(i)];
        particle.position += (target - particle.position) * share;
    }
}

void EM_ParticleMoveToward::LateUpdate()
{
    const float deltaTime = Time::deltaTime();
    m_Time += deltaTime;
    if (m_Time < m_DelayedMoveTime)
    {
        return;
    }
    Initialize();
    if (!m_System)
    {
        return;
    }
    UpdateTarget();
    const int count = m_System->GetParticles(m_Particles);
    int arrived = 0;
    switch (m_MoveMode)
    {
    case Mode::MoveToward:
        arrived = MoveToward(count, deltaTime);
        break;
    case Mode::Velocity:
        arrived = PushVelocity(count);
        break;
    case Mode::Lerp:
        MoveByLerp(count, deltaTime);
        break;
    }
    if (m_IsScale)
    {
        scaleLerp += deltaTime * m_ScaleLerpTime;
        // Runs from 1.5 down to 0.5, one size for every particle.
        const float size = k_LargestStartSize - Maths::Clamp01(scaleLerp);
        for (int i = 0; i < count; ++i)
        {
            m_Particles[static_cast<std::size_t>(i)].startSize = size;
        }
    }
    m_System->SetParticles(std::span<const Particle>(m_Particles.data(), static_cast<std::size_t>(count)));
    if (arrived > 0)
    {
        // Called once per update with the total, after the write-back, so listeners find the
        // system already changed.
        m_OnArriveEvent(arrived);
    }
}

} // namespace Palomir::EffectSystem
