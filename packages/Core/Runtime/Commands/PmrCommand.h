#pragma once

#include "Core/Runtime/Commands/IPmrCommand.h"

namespace Palomir
{

/// The base of pooled commands. Take one from `PmrCommandPool`, configure it and hand it to an executor, which recycles
/// it; do not keep it after that.
class PmrCommandAbstract : public virtual IPmrCommand
{
public:
    int priority() const override { return m_Priority; }
    void setPriority(int priority) override { m_Priority = priority; }
    float timeout() const override { return m_Timeout; }
    void setTimeout(float seconds) override { m_Timeout = seconds; }
    bool alwaysReturnRunning() const override { return m_AlwaysReturnRunning; }
    void setAlwaysReturnRunning(bool always) override { m_AlwaysReturnRunning = always; }
    PmrRunningState runningState() const override { return m_RunningState; }
    const PmrCommandCompletion& onComplete() const override { return m_OnComplete; }
    void setOnComplete(PmrCommandCompletion action) override { m_OnComplete = std::move(action); }

    void OnCreate() override {}
    bool IsTimeout(float deltaTime) override;
    PmrRunningState Execute(float time, float deltaTime) override;
    void Stop(const Ref<IPmrCommand>& interruptCommand) override { OnStop(interruptCommand); }
    void End() override { OnEnd(); }
    void Complete(PmrRunningState state) override;
    void Recycle() override;

    int layer = 0;                          ///< Free for the game code.
    bool immediateUpdateAfterStart = false; ///< The first tick runs `OnExecute` too, not only `OnStart`.

protected:
    void setRunningState(PmrRunningState state) { m_RunningState = state; }

    virtual void OnStart() = 0;
    virtual PmrRunningState OnExecute(float time, float deltaTime) = 0;
    virtual void OnStop(const Ref<IPmrCommand>& interruptCommand) = 0;
    virtual void OnEnd() = 0;
    virtual void OnComplete(PmrRunningState state) = 0;

    /// Resets the progress, the state, the priority and the timeout; the flags and the layer stay. An override calls
    /// this.
    virtual void OnRecycle();

    bool m_Started = false; ///< Set by the first `Execute`.

private:
    static constexpr float k_NoTimeout = -1.0f;

    int m_Priority = 0;
    float m_Timeout = k_NoTimeout;
    bool m_AlwaysReturnRunning = false;
    PmrRunningState m_RunningState = PmrRunningState::Inactive;
    PmrCommandCompletion m_OnComplete;
    float m_TimeoutPass = 0.0f;
};

/// A command that works on a context, such as `Weak<Actor>`, which it forgets when it is recycled.
template <class TContext>
class PmrCommand : public PmrCommandAbstract
{
public:
    const TContext& context() const { return m_Context; }
    virtual void SetContext(TContext value) { m_Context = std::move(value); }

protected:
    void OnRecycle() override
    {
        m_Context = TContext();
        PmrCommandAbstract::OnRecycle();
    }

    TContext m_Context{};
};

} // namespace Palomir
