/*
 * Keeps a list of timed layer positions for an animator. Recording appends a frame after each
 * step, and playback picks the frame for a chosen time and copies its positions back into the
 * layers.
 */
#include "Engine/Animation/AnimatorRecorder.h"

#include "Base/Collections/Lists.h"
#include "Base/Reflection/Reflect.h"
#include "Engine/Maths/Maths.h"

#include <algorithm>

namespace Engine
{

PMR_REFLECT_ENUM(AnimatorRecorderMode, Offline, Playback, Record);

void AnimatorRecorder::StartRecording(int frameCount)
{
    m_Frames.clear();
    m_FrameLimit = frameCount;
    m_Mode = AnimatorRecorderMode::Record;
}

void AnimatorRecorder::StopRecording()
{
    if (m_Mode == AnimatorRecorderMode::Record)
    {
        m_Mode = AnimatorRecorderMode::Offline;
    }
}

void AnimatorRecorder::StartPlayback()
{
    // Playback mode therefore implies at least one frame, which `Restore` relies on.
    if (!m_Frames.empty())
    {
        m_Mode = AnimatorRecorderMode::Playback;
        m_PlaybackTime = startTime();
    }
}

void AnimatorRecorder::StopPlayback()
{
    if (m_Mode == AnimatorRecorderMode::Playback)
    {
        m_Mode = AnimatorRecorderMode::Offline;
    }
}

void AnimatorRecorder::setPlaybackTime(float time)
{
    m_PlaybackTime = Maths::Clamp(time, startTime(), stopTime());
}

void AnimatorRecorder::Record(float seconds, std::span<const Detail::LayerPlayer> layers)
{
    // Each time builds on the last frame's, also after old frames were dropped, so the start time
    // then moves up. The absolute value keeps the times from falling when a step runs backwards,
    // as the search in `Restore` needs them sorted.
    Frame frame{.time = (m_Frames.empty() ? 0.0f : stopTime()) + std::abs(seconds)};
    for (const Detail::LayerPlayer& layer : layers)
    {
        frame.layers.push_back(layer.position);
    }
    // N steps lie between N + 1 frames.
    if (m_FrameLimit > 0 && CountOf(m_Frames) > m_FrameLimit)
    {
        m_Frames.erase(m_Frames.begin());
    }
    m_Frames.push_back(std::move(frame));
}

void AnimatorRecorder::Restore(std::span<Detail::LayerPlayer> layers) const
{
    // Forgives the rounding that the frames' times have gathered.
    constexpr float k_Tolerance = 1e-4f;

    const auto later = std::ranges::upper_bound(m_Frames, m_PlaybackTime + k_Tolerance, {}, &Frame::time);
    // The latest frame that is not after the playback time is shown. With frames at 0.5, 1.0 and
    // 1.5, a time of 1.2 finds 1.5 as the later one and shows 1.0.
    const Frame& frame = later == m_Frames.begin() ? *later : *std::prev(later);
    for (std::size_t index = 0; index < layers.size(); ++index)
    {
        layers[index].position = frame.layers[index];
    }
}

} // namespace Engine
