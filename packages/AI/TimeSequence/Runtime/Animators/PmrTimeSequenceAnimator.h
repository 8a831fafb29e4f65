#pragma once

#include "AI/TimeSequence/Runtime/Sources/TimelineSource.h"
#include "Engine/Scenes/Behaviour.h"

#include <vector>

namespace Palomir
{

/// A component that owns its clips and a timeline for them, without runtimes or pools. It moves only when it is told
/// to, as by an authoring tool; `PmrTimeSequenceAnimatorPlayer` is the one that plays by itself.
class PmrTimeSequenceAnimator : public Behaviour, public TimelineSource
{
    PMR_DESCRIBED;

public:
    /// Whether it follows unscaled time.
    bool TimeIndependent() const { return timeIndependent; }
    void setTimeIndependent(bool isIndependent) { timeIndependent = isIndependent; }

    bool PlayOnEnable() const { return playOnEnable; }

    /// Advances the timeline by this frame's time, at its speed.
    void Simulate(bool previewMode);

    TimeSequenceClips* GetClips() override { return &clips; }
    const std::vector<PmrEngineObjectReference>& engineObjectReference() const override;

    /// The clips are stored with the component, so there is nothing to do.
    void SaveClips() override {}

protected:
    TimeSequenceClips clips;

private:
    bool timeIndependent = false;
    bool playOnEnable = false;
    std::vector<PmrEngineObjectReference> m_EngineObjectReference;
};

} // namespace Palomir
