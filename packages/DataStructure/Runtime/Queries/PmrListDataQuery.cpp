/*
 * Registers the enumerators by name for reflection; each list must match its enum.
 */
#include "DataStructure/Runtime/Queries/PmrListDataQuery.h"

#include "Base/Reflection/Reflect.h"

namespace Palomir
{

PMR_REFLECT_ENUM(SortMode, None, Ascending, Descending, Custom);
PMR_REFLECT_ENUM(BinarySearchResult, Empty, MatchIndex, InsertionIndex, CountOutOfRange);

} // namespace Palomir
