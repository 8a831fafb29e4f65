/*
 * Registers the enumerators of the three hit-area enums with reflection. The lists repeat the
 * header's names, so an enumerator added there has to be added here too.
 */
#include "Core/Runtime/EasyCollider2D/PmrCollider2DType.h"

#include "Base/Reflection/Reflect.h"

namespace Palomir::EasyCollider2D
{
PMR_REFLECT_ENUM(PmrCollider2DType, AITarget, Circle, Rect, Self, SingleTarget, Fan, AllFriend, SelfGroup);
PMR_REFLECT_ENUM(PmrCollider2DCenterType, Self, Target, Position, Master, ReleaseSkillSelfPosition,
                 ReleaseTargetPosition, TrajectoryBlastPosition);
PMR_REFLECT_ENUM(PmrCollider2DDirectionType, WorldSpace, Target, SelfForward, ReleaseSkillSelfDir);
} // namespace Palomir::EasyCollider2D
