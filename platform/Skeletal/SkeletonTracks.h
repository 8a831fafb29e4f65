#pragma once

#include "Base/Callbacks/Event.h"
#include "Base/Collections/HashMap.h"
#include "Skeletal/SkeletonDataAsset.h"

#include <map>

namespace Engine
{

/// One play of an animation on a track. Times are in seconds.
class TrackEntry final : public virtual Object
{
public:
    TrackEntry(int trackIndex, SkeletonClip animation, bool loop);

    int trackIndex() const { return m_TrackIndex; }
    const SkeletonClip& animation() const { return m_Animation; }
    /// What is queued after it, or empty.
    const Ref<TrackEntry>& next() const { return m_Next; }

    bool loop;
    float timeScale = 1.0f;
    float trackTime = 0.0f;   ///< How long it has played; it counts on past the animation's end.
    float delay = 0.0f;       ///< For a queued entry, the track time of the one before at which it takes over.
    float mixDuration = 0.0f; ///< How long it blends in from the one before.

private:
    friend class SkeletonTracks;

    /// Answers whether an end was reached.
    bool Advance(float seconds);
    float nextEndTime() const;
    bool isHandingOver() const { return m_Next && trackTime >= m_Next->delay; }

    int m_TrackIndex;
    SkeletonClip m_Animation;
    Ref<TrackEntry> m_Next;
    bool m_HasCompleted = false;
};

/// How long one animation takes to blend into another, in seconds.
class SkeletonMixes
{
public:
    void SetMix(std::string_view from, std::string_view to, float duration);
    float GetMix(std::string_view from, std::string_view to) const;

    float defaultMix = 0.0f; ///< For the pairs that have no time of their own.

private:
    HashMap<std::string, HashMap<std::string, float>> m_Durations;
};

/// A skeleton's animation state: numbered tracks, each playing one animation with others queued behind it. An unknown
/// animation name raises `ArgumentError`, and a negative track `RangeError`.
class SkeletonTracks final : public virtual Object
{
public:
    explicit SkeletonTracks(Ref<SkeletonDataAsset> data) : m_Data(std::move(data)) {}

    /// What the tracks play from.
    const Ref<SkeletonDataAsset>& data() const { return m_Data; }

    /// Plays it at once, in place of the track's animation and queue.
    Ref<TrackEntry> SetAnimation(int trackIndex, std::string_view animationName, bool loop);

    /// Queues it, or plays it at once on an empty track. A positive delay counts from the start of the one before;
    /// any other from that one's next end, less the mix time.
    Ref<TrackEntry> AddAnimation(int trackIndex, std::string_view animationName, bool loop, float delay = 0.0f);

    /// Empty when the track plays nothing.
    Ref<TrackEntry> GetCurrent(int trackIndex) const;

    void ClearTrack(int trackIndex) { m_Tracks.erase(trackIndex); }
    void ClearTracks() { m_Tracks.clear(); }

    /// Advances every track, then raises the completions.
    void Update(float seconds);

    SkeletonMixes mixes;

    /// An animation has reached its end; a looping one does so on every lap. Each listener runs in a guard.
    Event<Ref<TrackEntry>> onComplete;

private:
    Ref<TrackEntry> CreateEntry(int trackIndex, std::string_view animationName, bool loop,
                                const Ref<TrackEntry>& previous) const;
    void AdvanceTrack(Ref<TrackEntry>& current, float seconds);

    Ref<SkeletonDataAsset> m_Data;
    std::map<int, Ref<TrackEntry>> m_Tracks;
    std::vector<Ref<TrackEntry>> m_Completed;
};

} // namespace Engine
