/*
 * Describes the animator's stored fields for reflection and moves its timeline by one frame when
 * asked, leaving the clips to Evaluate.
 */
#include "AI/TimeSequence/Runtime/Animators/PmrTimeSequenceAnimator.h"

#include "AI/TimeSequence/Runtime/Clips/PmrTimeSequenceClip.h"
#include "Base/Reflection/Reflect.h"
#include "Engine/Frame/Time.h"

namespace Palomir
{

PMR_REFLECT(PmrTimeSequenceAnimator, Behaviour, IPmrTimeSequenceSource)
{
    PMR_FIELD(fullDuration);
    PMR_FIELD(speed);
    PMR_FIELD(timeIndependent);
    PMR_FIELD(playOnEnable);
    PMR_FIELD(clips);
    PMR_FIELD(m_EngineObjectReference);
}

void PmrTimeSequenceAnimator::Simulate(bool previewMode)
{
    const float deltaTime = timeIndependent ? Time::unscaledDeltaTime() : Time::deltaTime();
    // Speed scales the step: at speed 2, a frame of 0.02 s moves the timeline from 1.0 to 1.04.
    Evaluate(TimelineTime() + deltaTime * speed, previewMode);
}

const std::vector<PmrEngineObjectReference>& PmrTimeSequenceAnimator::engineObjectReference() const
{
    return m_EngineObjectReference;
}

} // namespace Palomir
