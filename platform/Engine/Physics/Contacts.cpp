/*
 * Registers the 2D collider and joint bases for reflection, without fields.
 */
#include "Engine/Physics/Contacts.h"

#include "Base/Reflection/Reflect.h"

namespace Engine
{

PMR_REFLECT(Collider2D, Component)
{
}

PMR_REFLECT(Joint2D, Component)
{
}

} // namespace Engine
