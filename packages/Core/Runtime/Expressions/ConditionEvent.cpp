/*
 * Registers the names of the comparison codes for reflection, in numeric order.
 */
#include "Core/Runtime/Expressions/ConditionEvent.h"

namespace Palomir
{

PMR_REFLECT_ENUM(CompareOpCode, Always, Less, LEqual, Equal, Greater, GEqual);

} // namespace Palomir
