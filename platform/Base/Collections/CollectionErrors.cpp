#include "Base/Collections/CollectionErrors.h"

namespace Engine
{

void ThrowIndexOutOfRange(std::int64_t index, size_t size)
{
    throw RangeError(Format("The index {0} is out of range: there are {1} items.", index, size));
}

void ThrowMissingKey(std::string_view key)
{
    throw KeyError(Format("The key '{0}' is not present.", key));
}

void ThrowDuplicateKey(std::string_view key)
{
    throw DuplicateKeyError(Format("An item with the key '{0}' has already been added.", key));
}

void ThrowChangedDuringPass()
{
    throw InvalidOperationError("The collection was changed during a pass over it.");
}

} // namespace Engine
