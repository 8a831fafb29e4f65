/*
 * Registers the add-on base class with reflection, without fields.
 */
#include "EffectSystem/Runtime/Motion/EM_AddonBehaviour.h"

#include "Base/Reflection/Reflect.h"

namespace Palomir::EffectSystem
{

PMR_REFLECT(EM_AddonBehaviour, Behaviour)
{
}

} // namespace Palomir::EffectSystem
