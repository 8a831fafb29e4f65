/*
 * Plays animations on numbered tracks, each a current entry with a linked queue behind it. An
 * update moves every current entry on, hands a track over once the current entry's time reaches
 * the next one's delay, and collects the entries that reached an end. Completions are raised only
 * after all tracks have moved, so a listener may set, queue or clear animations without disturbing
 * the walk over them.
 */
#include "Skeletal/SkeletonTracks.h"

#include "Base/Errors.h"
#include "Base/Text/Format.h"
#include "Engine/Frame/Time.h"
#include "Engine/Log/EngineLog.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Engine
{

TrackEntry::TrackEntry(int trackIndex, SkeletonClip animation, bool loop)
    : loop(loop), m_TrackIndex(trackIndex), m_Animation(std::move(animation))
{
}

bool TrackEntry::Advance(float seconds)
{
    // Taken before the time moves, or the end being crossed would be missed: a 0.5 second loop
    // going from 0.375 to 0.625 is held against 0.5, not 1.0. A step over several laps completes
    // once.
    const float end = nextEndTime();
    trackTime += seconds * timeScale;

    // One that would reach its end while it blends out completes as it hands over.
    const bool hasReachedEnd =
        isHandingOver() ? Time::HasReached(m_Next->delay + m_Next->mixDuration, end) : trackTime >= end;
    const bool completes = hasReachedEnd && (loop || !m_HasCompleted);
    m_HasCompleted = m_HasCompleted || completes;
    return completes;
}

float TrackEntry::nextEndTime() const
{
    const float duration = m_Animation.duration;
    // A finished entry counts as ending now, so one queued behind it need not wait. A loop without
    // length must not reach the division.
    if (!loop || duration <= 0.0f)
    {
        return std::max(duration, trackTime);
    }
    // Rounding can name the end that has just been reached.
    const float end = duration * (std::floor(trackTime / duration) + 1.0f);
    return end > trackTime ? end : end + duration;
}

void SkeletonMixes::SetMix(std::string_view from, std::string_view to, float duration)
{
    m_Durations[std::string(from)].Set(std::string(to), duration);
}

float SkeletonMixes::GetMix(std::string_view from, std::string_view to) const
{
    const auto* durations = m_Durations.Find(from);
    return durations != nullptr ? durations->GetOrDefault(to, defaultMix) : defaultMix;
}

Ref<TrackEntry> SkeletonTracks::SetAnimation(int trackIndex, std::string_view animationName, bool loop)
{
    // Made before the track changes, so a bad name or index throws with the old entry still
    // playing. The mix time is looked up from that entry.
    Ref<TrackEntry> entry = CreateEntry(trackIndex, animationName, loop, GetCurrent(trackIndex));
    m_Tracks[trackIndex] = entry;
    return entry;
}

Ref<TrackEntry> SkeletonTracks::AddAnimation(int trackIndex, std::string_view animationName, bool loop, float delay)
{
    Ref<TrackEntry> last = GetCurrent(trackIndex);
    if (!last)
    {
        return SetAnimation(trackIndex, animationName, loop);
    }
    while (last->m_Next)
    {
        last = last->m_Next;
    }
    Ref<TrackEntry> entry = CreateEntry(trackIndex, animationName, loop, last);
    // With no delay, a one-second animation that mixes for 0.25 hands over at 0.75; a negative
    // delay moves that earlier, but not below 0.
    entry->delay = delay > 0.0f ? delay : std::max(0.0f, last->nextEndTime() - entry->mixDuration + delay);
    last->m_Next = entry;
    return entry;
}

Ref<TrackEntry> SkeletonTracks::GetCurrent(int trackIndex) const
{
    const auto track = m_Tracks.find(trackIndex);
    return track != m_Tracks.end() ? track->second : nullptr;
}

void SkeletonTracks::Update(float seconds)
{
    const Ref<SkeletonTracks> held = this;
    for (auto& [index, current] : m_Tracks)
    {
        AdvanceTrack(current, seconds);
    }
    while (!m_Completed.empty())
    {
        const Ref<TrackEntry> entry = m_Completed.front();
        // Removed before its listeners run, so that an update made by one of them does not raise
        // it again.
        m_Completed.erase(m_Completed.begin());
        RaiseGuarded(onComplete, entry);
    }
}

Ref<TrackEntry> SkeletonTracks::CreateEntry(int trackIndex, std::string_view animationName, bool loop,
                                            const Ref<TrackEntry>& previous) const
{
    if (trackIndex < 0)
    {
        throw RangeError(Format("There is no track {0}", trackIndex));
    }
    Ref<TrackEntry> entry = New<TrackEntry>(trackIndex, m_Data->GetAnimation(animationName), loop);
    entry->mixDuration = previous ? mixes.GetMix(previous->animation().name, animationName) : 0.0f;
    return entry;
}

void SkeletonTracks::AdvanceTrack(Ref<TrackEntry>& current, float seconds)
{
    if (current->Advance(seconds))
    {
        m_Completed.push_back(current);
    }
    if (current->isHandingOver())
    {
        const float overshoot = current->trackTime - current->m_Next->delay;
        // Delays are in track time, so the overshoot is turned back into seconds: 0.875 against a
        // delay of 0.75 at time scale 2 leaves 0.0625. The step is the limit, as an entry may be
        // queued with a delay already long past.
        const float secondsLeft = current->timeScale > 0.0f ? std::min(seconds, overshoot / current->timeScale) : 0.0f;
        current = std::exchange(current->m_Next, nullptr);
        AdvanceTrack(current, secondsLeft);
    }
}

} // namespace Engine
