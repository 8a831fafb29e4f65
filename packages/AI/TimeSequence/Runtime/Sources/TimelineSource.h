#pragma once

#include "AI/TimeSequence/Runtime/Clips/IPmrTimeSequenceSource.h"

#include <span>

namespace Palomir
{

/// What stored sources and animators have in common: a timeline's length and speed, and its evaluation.
class TimelineSource : public IPmrTimeSequenceSource
{
public:
    /// The shortest length that `setFullDuration` accepts.
    static constexpr float k_MinimumDuration = 0.1f;

    float TimelineTime() const override { return m_TimelineTime; }
    void setTimelineTime(float time) override { m_TimelineTime = time; }

    float FullDuration() const override { return fullDuration; }
    void setFullDuration(float duration) override;

    float Speed() const override { return speed; }
    void setSpeed(float newSpeed) override { speed = newSpeed; }

    void Evaluate(float time, bool previewMode) override;
    Ref<PmrTimeSequenceClip> GetTimelineLastClip() override;
    bool FindEngineObjectReference(std::string_view uid, PmrEngineObjectReference& reference) const override;

    /// The same search in any list.
    static bool FindReference(std::span<const PmrEngineObjectReference> references, std::string_view uid,
                              PmrEngineObjectReference& reference);

protected:
    float fullDuration = 1.0f;
    float speed = 1.0f;

private:
    float m_TimelineTime = 0.0f;
};

/// Edits of any source's clips. Both raise `NullReferenceError` for a source that has no list of them.
class PmrExtension
{
public:
    static void AddClip(const Ref<IPmrTimeSequenceSource>& source, const Ref<PmrTimeSequenceClip>& clip);
    static void RemoveClip(const Ref<IPmrTimeSequenceSource>& source, const Ref<PmrTimeSequenceClip>& clip);
};

} // namespace Palomir
