/*
 * Registers the enumerators of both progress bar enums with reflection.
 */
#include "Core/Runtime/UI/IPmrProgressbar.h"

#include "Base/Reflection/Reflect.h"

namespace Palomir
{

PMR_REFLECT_ENUM(eFading, eNone, eIn, eOut);
PMR_REFLECT_ENUM(eSpeedType, eFast, ESlow);

} // namespace Palomir
