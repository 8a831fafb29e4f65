/*
 * Drives an animator's recorder through a small state machine: the first step with an active
 * object starts a recording, later steps advance it, and playback then shows single moments of it.
 * The mode held here decides what each call does, so calls must come in the order of recording,
 * stopping, starting playback and playing. If the object turns inactive, playback stops, and a
 * later call tries to resume it.
 */
#include "Core/Runtime/EditModeOnly/AnimatorSimulation.h"

#include "Base/Reflection/Reflect.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Scenes/SceneObject.h"

namespace Palomir
{

PMR_REFLECT_ENUM(AnimatorSimulation::AnimatorSimulationMode, Offline, Playback, Record, StopPlayback);

using Mode = AnimatorSimulation::AnimatorSimulationMode;

void AnimatorSimulation::Recording(int remainFrameCount, float startTimeOffset, float deltaTime)
{
    if (!isActive())
    {
        return;
    }
    if (animatorRecorderMode == Mode::Offline)
    {
        BeginRecording(remainFrameCount, startTimeOffset);
    }
    else if (animatorRecorderMode == Mode::Record)
    {
        // Set from the second recorded step on, so a bake with a single step counts as having no
        // data and StartPlayback starts nothing.
        m_HasRecordData = true;
        animator->Update(deltaTime);
    }
}

void AnimatorSimulation::StopRecording()
{
    if (animator && animatorRecorderMode == Mode::Record)
    {
        animatorRecorderMode = Mode::Offline;
        animator->recorder().StopRecording();
    }
}

void AnimatorSimulation::StartPlayback()
{
    StopRecording();
    if (m_HasRecordData && isActive())
    {
        animator->recorder().StartPlayback();
        animatorRecorderMode = Mode::Playback;
    }
}

void AnimatorSimulation::Playback(float t)
{
    if (!m_HasRecordData || !animator || (animatorRecorderMode != Mode::Playback && !TryResumePlayback()))
    {
        return;
    }
    if (isActive())
    {
        // Recorder time starts at 0 when recording began: with an offset of 0.5, a `t` of 2.0
        // shows the recorded time 1.5.
        Show(t - m_StartTimeOffset);
    }
    else
    {
        animator->recorder().StopPlayback();
        animatorRecorderMode = Mode::StopPlayback;
    }
}

bool AnimatorSimulation::isActive() const
{
    return animator && animator->sceneObject()->activeInHierarchy();
}

void AnimatorSimulation::BeginRecording(int frameCount, float startTimeOffset)
{
    animatorRecorderMode = Mode::Record;
    m_StartTimeOffset = startTimeOffset;
    animator->Rebind();
    animator->recorder().StopPlayback();
    animator->cullingMode = AnimatorCullingMode::AlwaysAnimate;
    animator->recorder().StartRecording(frameCount);
    // A step of zero length, after StartRecording, captures the starting pose before time
    // advances.
    animator->Update(0.0f);
}

bool AnimatorSimulation::TryResumePlayback()
{
    AnimatorRecorder& recorder = animator->recorder();
    if (!isActive() || recorder.mode() != AnimatorRecorderMode::Offline)
    {
        return false;
    }
    recorder.StartPlayback();
    // Set even if the recorder refused, but the result reports the recorder's own mode.
    animatorRecorderMode = Mode::Playback;
    return recorder.mode() == AnimatorRecorderMode::Playback;
}

void AnimatorSimulation::Show(float recordedTime) const
{
    // Only a recorder that has a recording plays back, so this also covers its start and stop times.
    AnimatorRecorder& recorder = animator->recorder();
    if (recorder.playbackTime() != AnimatorRecorder::k_NoTime && recordedTime <= recorder.stopTime())
    {
        recorder.setPlaybackTime(recordedTime);
        animator->Update(0.0f);
    }
}

} // namespace Palomir
