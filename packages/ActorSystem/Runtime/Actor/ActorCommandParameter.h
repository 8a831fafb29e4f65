#pragma once

#include "Core/Runtime/GameEntity/IActorModule.h"
#include "Engine/Maths/Vector3.h"

#include <string>

namespace Palomir::ActorSystem
{

/// Describes one actor command. The game code fills it in, and the game's commands read it.
struct ActorCommandParameter
{
    enum class ParameterMode
    {
        Animator = 0,
        ActionRunner = 1,
        Skill = 2,
        Walk = 3,
        NavWalk = 4,
    };

    /// Which of the two positions are given.
    enum class PositionMode
    {
        None = 0,
        Source = 1,
        Target = 2,
        Both = 3,
    };

    ParameterMode parameterMode = ParameterMode::ActionRunner;
    Ref<IPlayAnimationParameter> actorAnimatorParameter; ///< What to play in `Animator` mode.
    std::string actionName;                              ///< The behaviour tree to run in `ActionRunner` mode.
    float moveSpeed = -1.0f;                             ///< -1 when none is given.
    int skillID = 0;
    int skillLevel = 0;
    PositionMode positionMode = PositionMode::None;
    Vector3 sourcePosition;
    Vector3 targetPosition;
};

} // namespace Palomir::ActorSystem
