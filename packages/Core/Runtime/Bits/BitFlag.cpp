/*
 * Registers the `flag` field of both widths for reflection.
 */
#include "Core/Runtime/Bits/BitFlag.h"

#include "Base/Reflection/Reflect.h"

namespace Palomir
{

PMR_REFLECT(BitFlag)
{
    PMR_FIELD(flag);
}

PMR_REFLECT(BitFlag64)
{
    PMR_FIELD(flag);
}

} // namespace Palomir
