#pragma once

#include "Base/Objects/Object.h"

namespace Palomir
{

/// A simple user-interface component that its owner fills and redraws.
class IPmrUIComponent : public virtual Object
{
public:
    virtual void SetData() = 0;
    virtual void Refresh() = 0;
};

} // namespace Palomir
