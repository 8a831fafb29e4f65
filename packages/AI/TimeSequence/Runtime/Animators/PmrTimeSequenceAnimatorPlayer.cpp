/*
 * Plays the inherited timeline through a small play state. Update acts only while Playing: it
 * advances with Simulate and, at the full duration, either restarts a loop or completes. Clips and
 * listeners run in the middle of these steps and may change the state, so the end is tested only
 * after they have run. Completion reaches the callback first, then the event, then the clips, and
 * m_HasUntoldCompletion keeps the clips from hearing of it twice.
 */
#include "AI/TimeSequence/Runtime/Animators/PmrTimeSequenceAnimatorPlayer.h"

#include "AI/TimeSequence/Runtime/Clips/PmrTimeSequenceClip.h"
#include "Base/Reflection/Reflect.h"

#include <utility>

namespace Palomir
{

PMR_REFLECT_ENUM(PmrAnimatorPlayState, None, Playing, Paused, Finished);

PMR_REFLECT(PmrAnimatorEvents)
{
    PMR_FIELD(onPlay);
    PMR_FIELD(onPause);
    PMR_FIELD(onResume);
    PMR_FIELD(onStop);
    PMR_FIELD(onComplete);
    PMR_FIELD(onOneLoopCompleted);
}

PMR_REFLECT(PmrTimeSequenceAnimatorPlayer, PmrTimeSequenceAnimator)
{
    PMR_FIELD(loop);
    PMR_FIELD(events);
}

void PmrTimeSequenceAnimatorPlayer::Play(Action<> completeCallback)
{
    // Played again from its own completion: the clips hear that the last play ended before the next one starts.
    TellClipsCompleted();
    setTimelineTime(0.0f);
    _completeCallback = std::move(completeCallback);
    // Set before the clips and the evaluation run, so that a Stop or Pause made by one of them is
    // not overwritten.
    PlayState = PmrAnimatorPlayState::Playing;
    ForEachClip(clips, [](PmrTimeSequenceClip& clip) {
        clip.OnTimelineStarted();
        clip.OnAnimatorStartPlaying();
    });
    // Clips at time 0 are evaluated at once instead of at the next Update.
    Evaluate(0.0f, false);
    events.onPlay();
}

void PmrTimeSequenceAnimatorPlayer::Stop()
{
    setTimelineTime(0.0f);
    PlayState = PmrAnimatorPlayState::Finished;
    events.onStop();
}

void PmrTimeSequenceAnimatorPlayer::Pause()
{
    PlayState = PmrAnimatorPlayState::Paused;
    events.onPause();
}

void PmrTimeSequenceAnimatorPlayer::Resume()
{
    PlayState = PmrAnimatorPlayState::Playing;
    events.onResume();
}

void PmrTimeSequenceAnimatorPlayer::Restart()
{
    // The argument true marks an interrupted play; TellClipsCompleted passes false for one that
    // ran to its end.
    ForEachClip(clips, [](PmrTimeSequenceClip& clip) { clip.OnTimelineCompleted(true); });
    // Time past the end is dropped: a 2 s timeline whose frame would reach 2.03 starts its next
    // loop at 0, not at 0.03.
    setTimelineTime(0.0f);
    PlayState = PmrAnimatorPlayState::Playing;
    ForEachClip(clips, [](PmrTimeSequenceClip& clip) {
        clip.OnTimelineStarted();
        clip.Reset();
    });
}

void PmrTimeSequenceAnimatorPlayer::OnComplete()
{
    PlayState = PmrAnimatorPlayState::Finished;
    m_HasUntoldCompletion = true;
    // The callback is taken out before it runs, so it is called once, and a Play made inside it
    // can store a new one that stays.
    std::exchange(_completeCallback, nullptr).InvokeIfSet();
    events.onComplete();
    // When the callback or the event has played again, Play has already told the clips and this
    // does nothing.
    TellClipsCompleted();
}

void PmrTimeSequenceAnimatorPlayer::TellClipsCompleted()
{
    if (!std::exchange(m_HasUntoldCompletion, false))
    {
        return;
    }
    ForEachClip(clips, [](PmrTimeSequenceClip& clip) {
        clip.OnTimelineCompleted(false);
        clip.OnAnimatorCompletePlaying();
    });
}

bool PmrTimeSequenceAnimatorPlayer::IsAtTheEndOfItsPlay() const
{
    // A clip or a listener may have stopped, paused or played it again meanwhile.
    return PlayState == PmrAnimatorPlayState::Playing && TimelineTime() >= fullDuration;
}

Routine PmrTimeSequenceAnimatorPlayer::WaitForComplete() const
{
    // The state is looked at once a frame, so a player that is played again from its completion
    // before the next look keeps the routine waiting.
    while (PlayState != PmrAnimatorPlayState::Finished)
    {
        co_await NextFrame();
    }
}

void PmrTimeSequenceAnimatorPlayer::OnEnable()
{
    if (PlayOnEnable())
    {
        Play();
    }
}

void PmrTimeSequenceAnimatorPlayer::Update()
{
    if (PlayState != PmrAnimatorPlayState::Playing)
    {
        return;
    }
    Simulate(false);
    if (!IsAtTheEndOfItsPlay())
    {
        return;
    }
    if (loop)
    {
        events.onOneLoopCompleted();
        // Without this second test, Restart would set Playing over a Stop or Pause made by a
        // listener of the loop event.
        if (IsAtTheEndOfItsPlay())
        {
            Restart();
        }
    }
    else
    {
        OnComplete();
    }
}

} // namespace Palomir
