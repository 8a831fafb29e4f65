#pragma once

#include "Engine/Animation/AnimationClip.h"
#include "Engine/Animation/StateBehaviour.h"

#include <string>
#include <vector>

namespace Engine
{

enum class AnimatorParameterType
{
    Float = 1,
    Int = 3,
    Bool = 4,
    Trigger = 9, ///< A flag that the transition it allows clears again.
};

/// A value that the game sets and transitions test. Only the default of its own type counts.
struct AnimatorParameter
{
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Float;
    float defaultFloat = 0.0f;
    int defaultInt = 0;
    bool defaultBool = false;

    int nameHash() const;
};

enum class AnimatorConditionMode
{
    If,
    IfNot,
    Greater,
    Less,
    Equals,
    NotEqual,
};

/// A test of one parameter; it fails when there is no such parameter.
struct AnimatorCondition
{
    std::string parameter;
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    double threshold = 0.0;
};

/// A way into another state of the layer, taken once its exit time has come and all its conditions hold.
struct AnimatorTransition
{
    std::string destination;
    std::vector<AnimatorCondition> conditions;
    float exitTime = 0.0f; ///< The normalised time that the state being left must have reached.
    float duration = 0.0f; ///< The seconds for which both states play.
};

struct AnimatorState
{
    std::string name;
    Ref<AnimationClip> clip; ///< Without one the state is a second long.
    float speed = 1.0f;
    std::vector<AnimatorTransition> transitions; ///< The first that applies is taken.
    std::vector<Ref<StateBehaviour>> behaviours;
};

/// One state machine. The layers of a controller run side by side.
struct AnimatorLayer
{
    std::string name;
    std::vector<AnimatorState> states;                   ///< It starts in the first.
    std::vector<AnimatorTransition> anyStateTransitions; ///< Tried first, and also during another transition.
    bool hasInverseKinematics = false;
};

class AnimatorController;

/// What an animator runs: a controller, or a controller with other clips. Animators share it and never change it.
class AnimatorControllerBase : public Asset
{
public:
    /// The parameters and state machines; empty when there are none.
    virtual Ref<const AnimatorController> definition() const = 0;

    /// The clip that is played where the definition names `original`.
    virtual Ref<AnimationClip> ResolveClip(const Ref<AnimationClip>& original) const { return original; }
};

/// Parameters and layers of states. An animator that already runs it sees an edit only once it is given it anew.
class AnimatorController : public AnimatorControllerBase
{
public:
    Ref<const AnimatorController> definition() const override { return this; }

    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorLayer> layers;
};

struct AnimationClipOverride
{
    Ref<AnimationClip> original;
    Ref<AnimationClip> replacement;
};

/// A controller's state machines with some of the clips replaced.
class AnimatorOverrideController : public AnimatorControllerBase
{
public:
    Ref<const AnimatorController> definition() const override { return controller; }
    Ref<AnimationClip> ResolveClip(const Ref<AnimationClip>& original) const override;

    Ref<AnimatorController> controller;
    std::vector<AnimationClipOverride> overrides;
};

} // namespace Engine
