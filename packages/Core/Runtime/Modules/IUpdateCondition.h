#pragma once

#include "Base/Objects/Ref.h"

namespace Palomir
{

/// Decides whether a periodic update is due.
class IUpdateCondition : public virtual Object
{
public:
    virtual bool IsTrue(float time, float interval) = 0;
};

/// The condition of an update that is always due.
class AlwaysSuccess final : public IUpdateCondition
{
public:
    bool IsTrue(float, float) override { return true; }
};

} // namespace Palomir
