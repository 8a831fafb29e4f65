/*
 * Moves an object in a straight line: Play stores the ends and duration, faces the object along
 * the line and resets the run time, and LateUpdate places it by elapsed fraction.
 */
#include "EffectSystem/Runtime/Movement/EffectTowardsMovementBehaviour.h"

#include "Base/Reflection/Reflect.h"
#include "Engine/Scenes/Transform.h"

#include <algorithm>

namespace Palomir::EffectSystem
{

PMR_REFLECT(EffectTowardsMovementBehaviour, EffectMovementAbstract)
{
}

namespace
{
constexpr float k_NormaliseEpsilon = 1e-5f;
}

void EffectTowardsMovementBehaviour::Play(Vector3 startPosition, Vector3 endPosition, float duration)
{
    m_StartPosition = startPosition;
    m_EndPosition = endPosition;
    m_Duration = duration;
    const Vector3 step = endPosition - startPosition;
    const float length = step.magnitude();
    transform()->setForward(length > k_NormaliseEpsilon ? step / length : Vector3::zero);
    m_RunTime = 0.0f;
}

void EffectTowardsMovementBehaviour::LateUpdate()
{
    // Without a clock no time passes, and a run with a positive duration stays at its start.
    m_RunTime += m_LocalTime ? m_LocalTime->deltaTime() : 0.0f;
    // A duration of 0 puts it at the end at once, rather than dividing by it.
    const float progress = m_Duration > 0.0f ? std::clamp(m_RunTime / m_Duration, 0.0f, 1.0f) : 1.0f;
    // With a duration of 2, 0.5 seconds give a quarter of the way.
    transform()->setPosition(m_StartPosition + (m_EndPosition - m_StartPosition) * progress);
}

} // namespace Palomir::EffectSystem
