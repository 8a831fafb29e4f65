#pragma once

#include "Base/Objects/Ref.h"
#include "Core/Runtime/Commands/PmrRunningState.h"

#include <string>

namespace Palomir
{

/// A small task of the game's, updated until it answers something other than `Running`.
class IPmrEasyTask : public virtual Object
{
public:
    virtual std::string debugName() const = 0;
    virtual void setDebugName(std::string name) = 0;
    virtual PmrRunningState Update() = 0;
};

} // namespace Palomir
