#pragma once

#include "Base/Callbacks/FunctionRef.h"
#include "Engine/Objects/Asset.h"

#include <string>
#include <vector>

namespace Engine
{

/// A named moment of a clip.
struct AnimationEvent
{
    float time = 0.0f; ///< Seconds from the clip's start.
    std::string functionName;
    std::string stringParameter;
    float floatParameter = 0.0f;
    int intParameter = 0;
};

/// A component beside an animator that hears the events of the clips it plays.
class IAnimationEventReceiver : public virtual Object
{
public:
    virtual void OnAnimationEvent(const AnimationEvent& event) = 0;
};

/// A stretch of animation. No poses are sampled, so it consists of its length and its events.
class AnimationClip : public Asset
{
public:
    /// Visits the events that playing forwards from one time to another passes, lap by lap. An event at `from` was
    /// passed by the step before, unless that is 0.
    void ForEachEventBetween(float from, float to, FunctionRef<void(const AnimationEvent&)> visit) const;

    float length = 1.0f; ///< In seconds.
    bool isLooping = false;
    std::vector<AnimationEvent> events; ///< In order of time.
};

} // namespace Engine
