/*
 * Registers the marker behaviour for reflection, with no fields of its own.
 */
#include "EffectSystem/Runtime/Ballistics/EffectBallisticsDrawPoint.h"

#include "Base/Reflection/Reflect.h"

namespace Palomir::EffectSystem
{
PMR_REFLECT(EffectBallisticsDrawPoint, Behaviour)
{
}
} // namespace Palomir::EffectSystem
