/*
 * Lists the running states for reflection, in the order of their declaration.
 */
#include "Core/Runtime/Commands/PmrRunningState.h"

#include "Base/Reflection/Reflect.h"

namespace Palomir
{

PMR_REFLECT_ENUM(PmrRunningState, Inactive, Failure, Success, Running, Start, Interrupt, Stop, SelfWaiting);

} // namespace Palomir
