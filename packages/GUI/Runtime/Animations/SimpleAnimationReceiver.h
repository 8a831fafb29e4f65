#pragma once

#include "Base/Collections/HashMap.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Objects/EngineEvent.h"
#include "Engine/Scenes/Behaviour.h"

#include <vector>

namespace Palomir
{

/// The callback of one animator state.
struct SimpleAnimationEngineEvent
{
    std::string animationName; ///< The state's name.
    EngineEvent<> callback;
};

/// Turns a keyframe event of the animator beside it into a callback per state: a clip calls `AnimationEvent`, and the
/// callback of the state playing on layer 0 runs. Without an animator nothing happens.
class SimpleAnimationReceiver : public Behaviour
{
    PMR_DESCRIBED;

public:
    /// Authored; moved into the map when the component starts. Two records of one state are an authoring error.
    std::vector<SimpleAnimationEngineEvent> eventList;

    /// Makes `action` the state's only callback, authored calls included.
    void UpdateEvent(const std::string& animationName, Action<> action);
    /// Runs the callback of the state playing on layer 0, if it has one.
    void AnimationEvent();

protected:
    void Awake() override;
    void Start() override;

private:
    Ref<Animator> m_Animator;
    HashMap<int, SimpleAnimationEngineEvent> m_EventMap; ///< By the state name's hash.
};

} // namespace Palomir
