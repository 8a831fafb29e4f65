/*
 * Gives both script interfaces a reflection entry that lists no fields.
 */
#include "Core/Runtime/Scripts/IPmrBehaviourScript.h"

#include "Base/Reflection/Reflect.h"

namespace Palomir
{

PMR_REFLECT(IPmrBehaviourScript)
{
}

PMR_REFLECT(IPmrUpdatingBehaviourScript)
{
}

} // namespace Palomir
