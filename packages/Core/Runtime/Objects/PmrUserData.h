#pragma once

#include "Base/Reflection/Value.h"

#include <string>

namespace Palomir
{

/// A pooled carrier of whatever a caller wants handed back with a callback.
class PmrUserData final : public virtual Object
{
public:
    /// A spare carrier, which still has its last user's numbers and text; or a new one.
    static Ref<PmrUserData> Get();

    /// Drops `objectData` and makes the carrier a spare. Its holder must not use it afterwards.
    void Recycle();

    int intData1 = 0;
    int intData2 = 0;
    std::string stringData;
    Value objectData;
};

} // namespace Palomir
