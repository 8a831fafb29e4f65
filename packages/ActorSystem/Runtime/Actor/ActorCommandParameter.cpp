/*
 * Lists the values of the two command enums for reflection, in the order of their declaration.
 */
#include "ActorSystem/Runtime/Actor/ActorCommandParameter.h"

#include "Base/Reflection/Reflect.h"

namespace Palomir::ActorSystem
{

PMR_REFLECT_ENUM(ActorCommandParameter::ParameterMode, Animator, ActionRunner, Skill, Walk, NavWalk);
PMR_REFLECT_ENUM(ActorCommandParameter::PositionMode, None, Source, Target, Both);

} // namespace Palomir::ActorSystem
