#pragma once

#include "EffectSystem/Runtime/Movement/EffectMovementAbstract.h"

namespace Palomir::EffectSystem
{

/// Moves its object in a straight line from a start to an end over a fixed time of its clock, late in every frame,
/// and then stays at the end. It never ends by itself: the effect's life time or the game code ends it.
class EffectTowardsMovementBehaviour : public EffectMovementAbstract
{
    PMR_DESCRIBED;

public:
    /// Faces the object from start to end and starts the run.
    void Play(Vector3 startPosition, Vector3 endPosition, float duration);

protected:
    void LateUpdate() override;

private:
    Vector3 m_StartPosition;
    Vector3 m_EndPosition;
    float m_Duration = 0.0f; ///< Seconds.
    float m_RunTime = 0.0f;  ///< Seconds of the clock since `Play`.
};

} // namespace Palomir::EffectSystem
