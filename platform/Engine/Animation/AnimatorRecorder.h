#pragma once

#include "Engine/Animation/LayerPlayer.h"

#include <span>

namespace Engine
{

enum class AnimatorRecorderMode
{
    Offline = 0,
    Playback = 1,
    Record = 2,
};

/// Records where an animator's layers stand after each step, and puts them back there. During playback a step only
/// shows `playbackTime`: no time passes and no state behaviour or event is called. Times are in seconds from the start
/// of the recording.
class AnimatorRecorder
{
public:
    static constexpr float k_NoTime = -1.0f;

    AnimatorRecorderMode mode() const { return m_Mode; }

    /// Drops the last recording. The new one keeps the latest `frameCount` steps, or all when that is 0 or less.
    void StartRecording(int frameCount);
    void StopRecording();

    /// Does nothing without a recording.
    void StartPlayback();
    void StopPlayback();

    /// The span that is recorded; `k_NoTime` when nothing is.
    float startTime() const { return m_Frames.empty() ? k_NoTime : m_Frames.front().time; }
    float stopTime() const { return m_Frames.empty() ? k_NoTime : m_Frames.back().time; }

    /// `k_NoTime` outside playback, where setting it does nothing. It is clamped to the recorded span.
    float playbackTime() const { return m_Mode == AnimatorRecorderMode::Playback ? m_PlaybackTime : k_NoTime; }
    void setPlaybackTime(float time);

private:
    friend class Animator;

    struct Frame
    {
        float time = 0.0f;
        std::vector<Detail::LayerPosition> layers;
    };

    void Record(float seconds, std::span<const Detail::LayerPlayer> layers);
    void Restore(std::span<Detail::LayerPlayer> layers) const;

    AnimatorRecorderMode m_Mode = AnimatorRecorderMode::Offline;
    std::vector<Frame> m_Frames;
    int m_FrameLimit = 0;
    float m_PlaybackTime = 0.0f;
};

} // namespace Engine
