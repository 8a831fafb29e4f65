#pragma once

#include "EffectSystem/Runtime/Movement/EffectMovementAbstract.h"

namespace Palomir::EffectSystem
{

/// The base of the older movement components, which take their rotation flag from a ballistics config and report
/// their end through the effect's movement event handler.
class EffectMoveBase : public EffectMovementAbstract
{
    PMR_DESCRIBED;

public:
    virtual bool IsTracing() const { return false; }
    virtual bool HasTimeoutEvent() const { return true; }
    void Run() override {}
};

} // namespace Palomir::EffectSystem
