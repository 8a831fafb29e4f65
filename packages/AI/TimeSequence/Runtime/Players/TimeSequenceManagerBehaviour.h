#pragma once

#include "AI/TimeSequence/Runtime/Players/PmrTimeSequencePlayerManager.h"
#include "Core/Runtime/Clocks/PmrTime.h"
#include "Engine/Scenes/Behaviour.h"

namespace Palomir
{

/// The base of the components that tick a player manager from a clock. The game may replace either.
class TimeSequenceManagerBehaviour : public Behaviour
{
public:
    Ref<PmrTimeSequencePlayerManager> playerManager = New<PmrTimeSequencePlayerManager>();
    Ref<IPmrTime> localTime = New<PmrReadonlySmoothEngineTime>();

protected:
    void Tick() const;
};

/// Ticks its manager every frame.
class PmrTimeSequencePlayerManagerUpdateBehaviour : public TimeSequenceManagerBehaviour
{
protected:
    void Update() override { Tick(); }
};

/// Ticks its manager late in every frame.
class PmrTimeSequencePlayerManagerLateUpdateBehaviour : public TimeSequenceManagerBehaviour
{
protected:
    void LateUpdate() override { Tick(); }
};

} // namespace Palomir
