/*
 * Registers the component for reflection, with no fields of its own.
 */
#include "Core/Runtime/GameEntity/GameComponent.h"

#include "Base/Reflection/Reflect.h"

namespace Palomir
{

PMR_REFLECT(GameComponent, Behaviour)
{
}

} // namespace Palomir
