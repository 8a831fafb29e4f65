/*
 * Passes a timeline's time on to its clips, finds the clip that ends last, looks up object
 * references and edits clip lists. Clips are reached through `GetClips`, which may return null:
 * evaluation and the last-clip search accept that, while the edits raise an error before anything
 * is changed or saved.
 */
#include "AI/TimeSequence/Runtime/Sources/TimelineSource.h"

#include "AI/TimeSequence/Runtime/Clips/PmrTimeSequenceClip.h"
#include "Base/Collections/Lists.h"
#include "Base/Collections/Search.h"
#include "Base/Errors.h"
#include "Engine/Maths/Maths.h"

#include <algorithm>

namespace Palomir
{

namespace
{

TimeSequenceClips& ClipsToEdit(IPmrTimeSequenceSource& source)
{
    TimeSequenceClips* clips = source.GetClips();
    if (clips == nullptr)
    {
        throw NullReferenceError("The source has no clips of its own.");
    }
    return *clips;
}

} // namespace

void TimelineSource::setFullDuration(float duration)
{
    fullDuration = std::max(duration, k_MinimumDuration);
}

void TimelineSource::Evaluate(float time, bool previewMode)
{
    // A time outside the timeline lands on the nearer end: with a length of 1, 1.5 reaches the
    // clips as 1.
    m_TimelineTime = Maths::Clamp(time, 0.0f, fullDuration);
    if (const TimeSequenceClips* clips = GetClips())
    {
        ForEachClip(*clips, [&](PmrTimeSequenceClip& clip) {
            if (clip.IsValid())
            {
                clip.Evaluate(m_TimelineTime, previewMode);
            }
        });
    }
}

Ref<PmrTimeSequenceClip> TimelineSource::GetTimelineLastClip()
{
    const TimeSequenceClips* clips = GetClips();
    if (clips == nullptr || clips->empty())
    {
        return nullptr;
    }
    // `max_element` keeps the first of equal maxima, so walking backwards lets the clip listed
    // later win a tie.
    return *std::ranges::max_element(clips->rbegin(), clips->rend(), {},
                                     [](const auto& clip) { return clip->GetEndTime(); });
}

bool TimelineSource::FindEngineObjectReference(std::string_view uid, PmrEngineObjectReference& reference) const
{
    return FindReference(engineObjectReference(), uid, reference);
}

bool TimelineSource::FindReference(std::span<const PmrEngineObjectReference> references, std::string_view uid,
                                   PmrEngineObjectReference& reference)
{
    const auto* found = FindFirst(references, [&](const auto& candidate) { return candidate.name() == uid; });
    // A miss overwrites the caller's reference too, so no earlier result is left in it.
    reference = found != nullptr ? *found : PmrEngineObjectReference::k_Empty();
    return found != nullptr;
}

void PmrExtension::AddClip(const Ref<IPmrTimeSequenceSource>& source, const Ref<PmrTimeSequenceClip>& clip)
{
    ClipsToEdit(*source).push_back(clip);
    source->SaveClips();
    // The clip is told last, when the list already holds it and has been saved.
    clip->OnClipAddedToAnimator(source);
}

void PmrExtension::RemoveClip(const Ref<IPmrTimeSequenceSource>& source, const Ref<PmrTimeSequenceClip>& clip)
{
    RemoveFirst(ClipsToEdit(*source), clip);
    source->SaveClips();
}

} // namespace Palomir
