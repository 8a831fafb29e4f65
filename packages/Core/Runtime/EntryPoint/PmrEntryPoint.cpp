/*
 * Registers the entry-point contract and its base class for reflection, listing no fields.
 */
#include "Core/Runtime/EntryPoint/PmrEntryPoint.h"

#include "Base/Reflection/Reflect.h"

namespace Palomir
{

PMR_REFLECT(IPmrEntryPoint)
{
}

PMR_REFLECT(PmrEntryPoint, Object, IPmrEntryPoint)
{
}

} // namespace Palomir
