/*
 * Describes the marker component to reflection, without fields of its own.
 */
#include "Core/Runtime/Pools/TemplateSelectorInternal.h"

#include "Base/Reflection/Reflect.h"

namespace Palomir
{

PMR_REFLECT(TemplateSelectorInternal, Behaviour)
{
}

} // namespace Palomir
