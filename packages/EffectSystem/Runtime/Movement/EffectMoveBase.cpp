#include "EffectSystem/Runtime/Movement/EffectMoveBase.h"

#include "Base/Reflection/Reflect.h"

namespace Palomir::EffectSystem
{

PMR_REFLECT(EffectMoveBase, EffectMovementAbstract)
{
}

} // namespace Palomir::EffectSystem
