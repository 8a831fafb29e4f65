#pragma once

#include "Core/Runtime/Clocks/IPmrTime.h"

namespace Palomir::EffectSystem
{

/// A component that shows its targets one by one after their delays. Its clock is the one of `IPmrTimeController`,
/// so a motion component implements both with one pair of accessors.
class IEM_DelayActiveSceneObject : public virtual IPmrTimeController
{
public:
    virtual void DelayActive() = 0;
};

/// A component that hides its targets one by one after their delays; the manager starts it when an effect fades out.
class IEM_DelayInactiveSceneObject : public virtual IPmrTimeController
{
public:
    virtual void DelayInactive() = 0;
};

} // namespace Palomir::EffectSystem
