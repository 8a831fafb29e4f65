/*
 * Describes the attribute records with empty bodies, the derived ones naming `Attribute` as their
 * base.
 */
#include "Base/Reflection/Attribute.h"

#include "Base/Reflection/Reflect.h"

namespace Engine
{

PMR_REFLECT(Attribute)
{
}

PMR_REFLECT(FieldDrawerAttribute, Attribute)
{
}

PMR_REFLECT(Obsolete, Attribute)
{
}

PMR_REFLECT(StaticClass, Attribute)
{
}

} // namespace Engine
