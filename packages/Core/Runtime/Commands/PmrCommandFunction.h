#pragma once

#include "Core/Runtime/Commands/PmrCommand.h"

namespace Palomir
{

/// A command whose ticks are a function, which it drops when it ends. It never interrupts another.
class PmrCommandFunction : public PmrCommandAbstract
{
public:
    bool CanInterrupt(const Ref<IPmrCommand>&) override { return false; }
    bool CanExecute() override { return true; }

    /// Is given the command, the time and the delta time.
    Func<PmrRunningState(const Ref<IPmrCommand>&, float, float)> updateFunc;

protected:
    void OnStart() override {}
    PmrRunningState OnExecute(float time, float deltaTime) override { return updateFunc(this, time, deltaTime); }
    void OnStop(const Ref<IPmrCommand>&) override { updateFunc = nullptr; }
    void OnEnd() override { updateFunc = nullptr; }
    void OnComplete(PmrRunningState) override {}

    void OnRecycle() override
    {
        updateFunc = nullptr;
        PmrCommandAbstract::OnRecycle();
    }
};

/// A function command that interrupts whatever its priority allows.
class PmrCommandWalk : public PmrCommandFunction
{
public:
    bool CanInterrupt(const Ref<IPmrCommand>&) override { return true; }
};

} // namespace Palomir
