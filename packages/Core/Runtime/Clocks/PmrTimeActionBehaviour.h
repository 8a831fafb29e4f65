#pragma once

#include "Base/Callbacks/Event.h"
#include "Base/Collections/OrderedMap.h"
#include "Core/Runtime/Clocks/PmrTime.h"
#include "Core/Runtime/Singletons/SingletonBehaviour.h"

namespace Palomir
{

/// The actions that share one period.
struct PmrTimeAction
{
    void Execute() const { timeEvent(); }

    Event<> timeEvent;
    Ref<PmrTime> pmrTime; ///< Milliseconds since they last ran.
};

/// Calls actions periodically on the fixed step. The time beyond a period is dropped, so periods round up to whole
/// steps. An action's error ends that step's walk, and so does setting a new period from inside an action.
class PmrTimeActionBehaviour : public SingletonBehaviour<PmrTimeActionBehaviour>
{
public:
    /// `timeCount` is the period in milliseconds.
    void SetPmrTimeAction(Action<> action, int timeCount);

    /// Raises `KeyError` for a period that was never set.
    void RecyclePmrTimeAction(const Action<>& action, int timeCount);

protected:
    void FixedUpdate() override;

private:
    OrderedMap<int, PmrTimeAction> m_TimeMap;
};

} // namespace Palomir
