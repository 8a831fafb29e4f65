#pragma once

#include "AI/TimeSequence/Runtime/Animators/PmrTimeSequenceAnimator.h"
#include "Base/Callbacks/Delegate.h"
#include "Engine/Objects/EngineEvent.h"
#include "Engine/Routines/Routine.h"

namespace Palomir
{

enum class PmrAnimatorPlayState
{
    None = 0,
    Playing = 1,
    Paused = 2,
    Finished = 3,
};

/// The authored events of an animator player.
struct PmrAnimatorEvents
{
    EngineEvent<> onPlay;
    EngineEvent<> onPause;
    EngineEvent<> onResume;
    EngineEvent<> onStop;
    EngineEvent<> onComplete;
    EngineEvent<> onOneLoopCompleted;
};

/// An animator that advances every frame while it plays, once or in a loop.
class PmrTimeSequenceAnimatorPlayer : public PmrTimeSequenceAnimator
{
    PMR_DESCRIBED;

public:
    bool Loop() const { return loop; }
    void setLoop(bool loops) { loop = loops; }

    /// Plays from the start; typed clips are not rewound. The callback is called once at the end, and may play again.
    void Play(Action<> completeCallback = nullptr);

    /// Finishes at time 0, without telling the clips or calling back.
    void Stop();

    void Pause();

    /// Plays on from where the timeline stands, whatever the state.
    void Resume();

    /// Interrupts the clips, rewinds them all and plays from the start.
    void Restart();

    /// Finishes as the end of the timeline does.
    void OnComplete();

    /// Ends as soon as the player is finished, which a looping one never is by itself.
    Routine WaitForComplete() const;

    PmrAnimatorEvents events;
    PmrAnimatorPlayState PlayState = PmrAnimatorPlayState::None;

protected:
    void OnEnable() override;
    void Update() override;

private:
    /// Tells the clips that the play ended, unless they have been told.
    void TellClipsCompleted();
    bool IsAtTheEndOfItsPlay() const;

    bool loop = false;
    Action<> _completeCallback;
    bool m_HasUntoldCompletion = false; ///< Between the end of a play and the clips hearing of it.
};

} // namespace Palomir
