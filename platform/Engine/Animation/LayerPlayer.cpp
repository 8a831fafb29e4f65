/*
 * Runs one layer's state machine on its own copy of the layer. A step enters a requested or first
 * state, or else queues updates, then moves the playheads, ends a transition whose time is up, and
 * finally looks for a new one. The position holds the current state and, during a transition, the
 * next one too. Behaviours and event receivers are not called from here: the calls are queued in
 * order for the animator to make.
 */
#include "Engine/Animation/LayerPlayer.h"

#include "Base/Collections/Lists.h"
#include "Base/Reflection/Copier.h"
#include "Engine/Animation/Animator.h"

#include <algorithm>
#include <utility>

namespace Engine::Detail
{

LayerPlayer::LayerPlayer(AnimatorLayer layer, int index, const AnimatorControllerBase& controller)
    : m_Layer(std::move(layer)), m_Index(index)
{
    for (AnimatorState& state : m_Layer.states)
    {
        m_StateHashes.push_back(Animator::StringToHash(state.name));
        // Resolved once into the layer's copy, so a later change to the overrides does not reach
        // this player.
        state.clip = controller.ResolveClip(state.clip);
        // Empty slots go first, because the queued calls use their behaviour without a test.
        std::erase(state.behaviours, nullptr);
        // The controller is shared, so each player clones the behaviours to keep their state apart
        // from other animators'.
        std::ranges::transform(state.behaviours, state.behaviours.begin(), Copier::Clone<StateBehaviour>);
    }
}

AnimatorStateInfo LayerPlayer::InfoOf(Playhead playhead) const
{
    if (!playhead)
    {
        return {};
    }
    const Ref<AnimationClip>& clip = m_Layer.states[playhead.state].clip;
    const float length = LengthOf(playhead.state);
    // Not wrapped: 3 seconds into a clip of 2 give 1.5. A clip without length counts as played
    // through, which avoids a division by zero and lets exit times up to 1 pass.
    const float normalizedTime = length > 0.0f ? playhead.seconds / length : 1.0f;
    return {m_StateHashes[playhead.state], normalizedTime, length, clip && clip->isLooping};
}

bool LayerPlayer::RequestState(int nameHash, float normalizedTime)
{
    const int state = IndexOf(m_StateHashes, nameHash);
    if (state >= 0)
    {
        m_Requested = {state, normalizedTime * LengthOf(state)};
    }
    return state >= 0;
}

void LayerPlayer::Step(float seconds, AnimatorParameters& parameters, AnimatorCalls& calls)
{
    if (m_Layer.states.empty())
    {
        return;
    }
    if (m_Requested || !position.current)
    {
        // The exchange clears the request, so the jump happens once. A state that is entered here
        // gets its first update call in the next step.
        BeginTransition(m_Requested ? std::exchange(m_Requested, {}) : Playhead{.state = 0}, 0.0f, calls);
    }
    else
    {
        Call(position.current, &StateBehaviour::OnStateUpdate, calls);
        Call(position.next, &StateBehaviour::OnStateUpdate, calls);
    }

    Advance(position.current, seconds, calls);
    Advance(position.next, seconds, calls);
    // Counts in the animator's time, without the states' own speeds. Outside a transition this may
    // run below zero, as finishing does nothing without a next state.
    position.transitionSecondsLeft -= seconds;
    if (position.transitionSecondsLeft <= 0.0f)
    {
        FinishTransition(calls);
    }

    // During a transition only the any-state list is tried. At most one transition is taken in a
    // step, and its destination first advances in the next.
    if (!TryTake(m_Layer.anyStateTransitions, parameters, calls) && !position.next)
    {
        TryTake(m_Layer.states[position.current.state].transitions, parameters, calls);
    }
}

void LayerPlayer::Reset(AnimatorCalls& calls)
{
    // Before the first step no behaviour has been called, so there is nothing to shut down. After
    // it, the behaviours of all states are, as earlier states may have been entered too.
    if (position.current)
    {
        for (int state = 0; state < CountOf(m_Layer.states); ++state)
        {
            Call({state}, nullptr, calls);
        }
    }
    position = {};
    m_Requested = {};
}

float LayerPlayer::LengthOf(int state) const
{
    const Ref<AnimationClip>& clip = m_Layer.states[state].clip;
    return clip ? clip->length : 1.0f;
}

void LayerPlayer::Advance(Playhead& playhead, float seconds, AnimatorCalls& calls) const
{
    if (!playhead)
    {
        return;
    }
    const AnimatorState& state = m_Layer.states[playhead.state];
    const float from = std::exchange(playhead.seconds, playhead.seconds + seconds * state.speed);
    if (state.clip)
    {
        state.clip->ForEachEventBetween(from, playhead.seconds,
                                        [&](const AnimationEvent& event) { calls.emplace_back(event); });
    }
}

void LayerPlayer::Call(Playhead playhead, Hook hook, AnimatorCalls& calls) const
{
    if (!playhead)
    {
        return;
    }
    for (const Ref<StateBehaviour>& behaviour : m_Layer.states[playhead.state].behaviours)
    {
        // The state's info is taken now, so a behaviour sees the time at which the call was queued
        // and not the end of the step.
        calls.emplace_back(StateCall{behaviour, hook, InfoOf(playhead), m_Index});
    }
}

bool LayerPlayer::TryTake(const std::vector<AnimatorTransition>& transitions, AnimatorParameters& parameters,
                          AnimatorCalls& calls)
{
    // The absolute value lets a state that plays backwards reach its exit time: at speed -1, one
    // second into a clip of one second gives -1 and counts as 1. In a transition it is the state
    // being left that is measured.
    const float progress = std::abs(InfoOf(position.current).normalizedTime);
    for (const AnimatorTransition& transition : transitions)
    {
        // The exit time is tested first, since passing the conditions clears triggers, which must
        // not happen too early.
        if (progress >= transition.exitTime && parameters.TryPass(transition.conditions))
        {
            const int destination = IndexOf(m_StateHashes, Animator::StringToHash(transition.destination));
            if (destination >= 0)
            {
                BeginTransition({destination}, transition.duration, calls);
                return true;
            }
        }
    }
    return false;
}

void LayerPlayer::BeginTransition(Playhead destination, float duration, AnimatorCalls& calls)
{
    // Ends a running transition at once. If C interrupts A to B, A exits, B becomes the current
    // state and C the next.
    FinishTransition(calls);
    position.next = destination;
    position.transitionSecondsLeft = duration;
    if (duration <= 0.0f)
    {
        FinishTransition(calls);
    }
    // Without a duration the old state's exit is queued before this enter; with one, the enter
    // comes first and the exit follows when the transition ends.
    Call(destination, &StateBehaviour::OnStateEnter, calls);
}

void LayerPlayer::FinishTransition(AnimatorCalls& calls)
{
    if (position.next)
    {
        Call(position.current, &StateBehaviour::OnStateExit, calls);
        position = {.current = position.next};
    }
}

} // namespace Engine::Detail
