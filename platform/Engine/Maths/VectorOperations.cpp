/*
 * Stops a bad component index with a RangeError before it is used to read the table of fields.
 */
#include "Engine/Maths/VectorOperations.h"

#include "Base/Errors.h"

#include <fmt/format.h>

namespace Engine
{
int Detail::CheckComponentIndex(int index, int count)
{
    if (index < 0 || index >= count)
    {
        throw RangeError(fmt::format("There is no component {} among {}.", index, count));
    }
    return index;
}
} // namespace Engine
