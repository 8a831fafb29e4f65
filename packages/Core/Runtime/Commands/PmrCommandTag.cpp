/*
 * Lists the tags for reflection, in the order of their values.
 */
#include "Core/Runtime/Commands/PmrCommandTag.h"

#include "Base/Reflection/Reflect.h"

namespace Palomir
{

PMR_REFLECT_ENUM(PmrCommandTag, Spawn, Despawn, Any, Move, Skill, Freeze, Thaw, Dead, Resurrection, MaxTag);

} // namespace Palomir
