/*
 * Moves a transform toward a target's mass centre at a fixed speed and reports a collision once
 * the target is near. Play stores the run's settings and takes the first step; after that
 * OnLateUpdate steps by the delta it is given. Both go through TraceStep, which calls the base's
 * DOCollision when the target is lost or within reach.
 */
#include "EffectSystem/Runtime/Movement/EffectMoveTraceModule.h"

#include "Base/Reflection/Reflect.h"
#include "Engine/DebugDrawing/Gizmos.h"
#include "Engine/Scenes/Transform.h"
#include "Tween/Tweens.h"

#include <limits>

namespace Palomir::EffectSystem
{

PMR_REFLECT(EffectMoveTraceModule, EffectMovementBehaviourModuleAbstract)
{
    PMR_FIELD(collideDistance);
}

namespace
{
constexpr float k_NormaliseEpsilon = 1e-5f;

// A length of 1e-5 or less gives the zero vector, so that a tiny length is never a divisor.
Vector3 NormalisedOrZero(Vector3 v)
{
    const float length = v.magnitude();
    return length > k_NormaliseEpsilon ? v / length : Vector3::zero;
}
} // namespace

void EffectMoveTraceModule::Play(Vector3 startPosition, Vector3 endPosition, Ref<IEffectTargetPtr> entityPtr,
                                 float traceSpeed, bool initialDirection, bool updateDirection)
{
    m_EntityPtr = std::move(entityPtr);
    m_StartPosition = startPosition;
    m_EndPosition = endPosition;
    m_TraceSpeed = traceSpeed;
    m_UpdateDirection = updateDirection;
    if (initialDirection)
    {
        m_Transform->setForward(NormalisedOrZero(endPosition - startPosition));
    }
    // Comes last because this step can collide, and the collision may put the module away.
    TraceStep(m_LocalTime ? m_LocalTime->deltaTime() : 0.0f);
}

void EffectMoveTraceModule::OnLateUpdate(float time, float deltaTime)
{
    TraceStep(deltaTime);
}

void EffectMoveTraceModule::TraceStep(float deltaTime)
{
    const Vector3 position = m_Transform->position();
    if (!m_EntityPtr || !m_EntityPtr->isTargetVaild())
    {
        DOCollision(position, position);
        return;
    }
    const Vector3 centre = m_EntityPtr->hitMassCenter();
    const float distance = Vector3::Distance(position, centre);
    if (distance > std::numeric_limits<float>::denorm_min() && m_UpdateDirection)
    {
        m_Transform->setForward(NormalisedOrZero(centre - position));
    }
    m_Transform->setPosition(Vector3::MoveTowards(position, m_EntityPtr->hitMassCenter(), m_TraceSpeed * deltaTime));
    // The distance is from before the move. At speed 10 and a delta of 0.02, a still target 0.4
    // away is approached to 0.2 without a hit; the next step finds 0.25 > 0.2 and reports it.
    if (collideDistance > distance)
    {
        DOCollision(m_StartPosition, m_Transform->position());
    }
}

void EffectMoveTraceModule::DisableModule()
{
    if (m_Transform)
    {
        // A tween left running would go on changing the transform after the module is put away.
        Tweens::Kill(m_Transform);
    }
    EffectMovementBehaviourModuleAbstract::DisableModule();
}

Vector3 EffectMoveTraceModule::currentEndPosition() const
{
    return m_Transform->position();
}

void EffectMoveTraceModule::OnDrawGizmosSelected()
{
    Gizmos::DrawRay(m_Transform->position(), m_Transform->forward());
}

} // namespace Palomir::EffectSystem
