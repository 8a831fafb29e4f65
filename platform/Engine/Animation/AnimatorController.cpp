/*
 * Describes the animator's data types and their fields to the reflection system, and holds the two
 * lookups that these types need: the hash of a parameter's name and the clip that an override puts
 * in place of another.
 */
#include "Engine/Animation/AnimatorController.h"

#include "Base/Reflection/Reflect.h"
#include "Engine/Animation/Animator.h"

#include <algorithm>

namespace Engine
{

PMR_REFLECT_ENUM(AnimatorParameterType, Float, Int, Bool, Trigger);
PMR_REFLECT_ENUM(AnimatorConditionMode, If, IfNot, Greater, Less, Equals, NotEqual);

PMR_REFLECT(StateBehaviour)
{
}

PMR_REFLECT(AnimatorParameter)
{
    PMR_FIELD(name);
    PMR_FIELD(type);
    PMR_FIELD(defaultFloat);
    PMR_FIELD(defaultInt);
    PMR_FIELD(defaultBool);
}

PMR_REFLECT(AnimatorCondition)
{
    PMR_FIELD(parameter);
    PMR_FIELD(mode);
    PMR_FIELD(threshold);
}

PMR_REFLECT(AnimatorTransition)
{
    PMR_FIELD(destination);
    PMR_FIELD(conditions);
    PMR_FIELD(exitTime);
    PMR_FIELD(duration);
}

PMR_REFLECT(AnimatorState)
{
    PMR_FIELD(name);
    PMR_FIELD(clip);
    PMR_FIELD(speed);
    PMR_FIELD(transitions);
    PMR_FIELD(behaviours);
}

PMR_REFLECT(AnimatorLayer)
{
    PMR_FIELD(name);
    PMR_FIELD(states);
    PMR_FIELD(anyStateTransitions);
    PMR_FIELD(hasInverseKinematics);
}

PMR_REFLECT(AnimatorControllerBase, Asset)
{
}

PMR_REFLECT(AnimatorController, AnimatorControllerBase)
{
    PMR_FIELD(parameters);
    PMR_FIELD(layers);
}

PMR_REFLECT(AnimationClipOverride)
{
    PMR_FIELD(original);
    PMR_FIELD(replacement);
}

PMR_REFLECT(AnimatorOverrideController, AnimatorControllerBase)
{
    PMR_FIELD(controller);
    PMR_FIELD(overrides);
}

int AnimatorParameter::nameHash() const
{
    // Uses the animator's own hash, so that a parameter looked up by name or by hash leads to the
    // same number.
    return Animator::StringToHash(name);
}

Ref<AnimationClip> AnimatorOverrideController::ResolveClip(const Ref<AnimationClip>& original) const
{
    // The first entry for a clip decides. With walk to run listed before walk to jog, walk becomes
    // run; if the first entry has no replacement, walk itself is played and the second is not
    // tried.
    const auto entry = std::ranges::find(overrides, original, &AnimationClipOverride::original);
    return entry != overrides.end() && entry->replacement ? entry->replacement : original;
}

} // namespace Engine
