#pragma once

#include "Engine/Animation/AnimatorParameters.h"

#include <variant>
#include <vector>

namespace Engine::Detail
{

/// A call to a state behaviour that a step has made due.
struct StateCall
{
    Ref<StateBehaviour> behaviour;
    void (StateBehaviour::*hook)(const Ref<Animator>&, const AnimatorStateInfo&, int); ///< Null for `OnDisable`.
    AnimatorStateInfo stateInfo;
    int layerIndex = 0;
};

/// Game code may do anything to an animator, so a step only lists its calls and they are made when it is over.
using AnimatorCalls = std::vector<std::variant<StateCall, AnimationEvent>>;

/// A state that is playing, or none.
struct Playhead
{
    int state = -1;
    float seconds = 0.0f; ///< Of the state's clip.

    explicit operator bool() const { return state >= 0; }
};

/// Where a layer stands: what the recorder stores.
struct LayerPosition
{
    Playhead current;
    Playhead next; ///< Set during a transition.
    float transitionSecondsLeft = 0.0f;
};

/// Runs one layer for one animator, on its own copy of the states with their clips resolved and behaviours cloned.
class LayerPlayer
{
public:
    LayerPlayer(AnimatorLayer layer, int index, const AnimatorControllerBase& controller);

    bool hasInverseKinematics() const { return m_Layer.hasInverseKinematics; }
    AnimatorStateInfo InfoOf(Playhead playhead) const;

    /// Makes the next step jump to that state; false when the layer has none of that name.
    bool RequestState(int nameHash, float normalizedTime);

    void Step(float seconds, AnimatorParameters& parameters, AnimatorCalls& calls);

    /// Returns to before the first step.
    void Reset(AnimatorCalls& calls);

    LayerPosition position;

private:
    using Hook = decltype(StateCall::hook);

    float LengthOf(int state) const;
    void Advance(Playhead& playhead, float seconds, AnimatorCalls& calls) const;
    void Call(Playhead playhead, Hook hook, AnimatorCalls& calls) const;
    bool TryTake(const std::vector<AnimatorTransition>& transitions, AnimatorParameters& parameters,
                 AnimatorCalls& calls);
    void BeginTransition(Playhead destination, float duration, AnimatorCalls& calls);
    void FinishTransition(AnimatorCalls& calls);

    AnimatorLayer m_Layer;
    int m_Index;
    std::vector<int> m_StateHashes;
    Playhead m_Requested;
};

} // namespace Engine::Detail
