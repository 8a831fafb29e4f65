#pragma once

#include "Base/Objects/Ref.h"

namespace Engine
{

class Animator;

/// Where a layer of an animator stands in one state. All zero when there is no such state.
struct AnimatorStateInfo
{
    int shortNameHash = 0;       ///< `Animator::StringToHash` of the state's name.
    float normalizedTime = 0.0f; ///< In lengths of the state; it counts on past 1.
    float length = 0.0f;         ///< In seconds.
    bool loop = false;
};

/// Code on an animator state. The controller owns the authored one, and every animator runs a clone of its own, so the
/// class must be described. The calls come in a guard, after the animator has made its whole step.
class StateBehaviour : public virtual Object
{
public:
    /// The state begins to play, which is at the start of a transition into it.
    virtual void OnStateEnter(const Ref<Animator>& animator, const AnimatorStateInfo& stateInfo, int layerIndex) {}
    /// Each later step in which it plays.
    virtual void OnStateUpdate(const Ref<Animator>& animator, const AnimatorStateInfo& stateInfo, int layerIndex) {}
    /// It has stopped playing, which is at the end of a transition out of it.
    virtual void OnStateExit(const Ref<Animator>& animator, const AnimatorStateInfo& stateInfo, int layerIndex) {}

    /// The animator drops its states without leaving them: it was deactivated, rebound or given another controller.
    virtual void OnDisable() {}
};

} // namespace Engine
