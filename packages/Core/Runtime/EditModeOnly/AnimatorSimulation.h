#pragma once

#include "Base/Objects/Ref.h"

#include <utility>

namespace Engine
{
class Animator;
} // namespace Engine

namespace Palomir
{

/// Records one animator step by step, and then shows any moment of the recording. An animator is neither recorded nor
/// played while its object is inactive or gone.
class AnimatorSimulation
{
public:
    enum class AnimatorSimulationMode
    {
        Offline = 0,
        Playback = 1,
        Record = 2,
        StopPlayback = 3, ///< The object became inactive during playback.
    };

    explicit AnimatorSimulation(Ref<Animator> animator) : animator(std::move(animator)) {}

    /// One step of a bake, at `startTimeOffset` seconds into it. The first records the animator's start, and each
    /// later one advances it by `deltaTime`.
    void Recording(int remainFrameCount, float startTimeOffset, float deltaTime);
    void StopRecording();

    void StartPlayback();

    /// Shows the moment `t` seconds into the bake. Beyond the recording the animator stays as it is.
    void Playback(float t);

    Ref<Animator> animator;
    AnimatorSimulationMode animatorRecorderMode = AnimatorSimulationMode::Offline;

private:
    bool isActive() const;
    void BeginRecording(int frameCount, float startTimeOffset);
    bool TryResumePlayback();
    void Show(float recordedTime) const;

    bool m_HasRecordData = false;
    float m_StartTimeOffset = 0.0f;
};

} // namespace Palomir
