/*
 * Gives the clip script base a reflection entry under `PmrObject`, without fields.
 */
#include "Core/Runtime/Scripts/PmrAnimationClipScript.h"

#include "Base/Reflection/Reflect.h"

namespace Palomir
{

PMR_REFLECT(PmrAnimationClipScript, PmrObject)
{
}

} // namespace Palomir
