/*
 * Registers the ballistics preview base with reflection, with its target as the one listed field.
 */
#include "Core/Runtime/GameEntity/PmrEffectBallisticsPlayer.h"

#include "Base/Reflection/Reflect.h"
#include "Engine/Scenes/Transform.h"

namespace Palomir
{

PMR_REFLECT(PmrEffectBallisticsPlayer, Behaviour, IEffectBallisticsPlayer)
{
    PMR_FIELD(m_Target);
}

} // namespace Palomir
