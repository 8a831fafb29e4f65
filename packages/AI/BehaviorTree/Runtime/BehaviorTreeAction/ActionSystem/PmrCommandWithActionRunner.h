#pragma once

#include "AI/BehaviorTree/Runtime/BehaviorTreeAction/ActionSystem/ActionRunner.h"
#include "Core/Runtime/Commands/PmrCommand.h"

#include <limits>

namespace Palomir::AI::BehaviorTree
{

/// Something that owns a runner, as tools see it.
class IPmrActionRunnerOwner : public virtual Object
{
public:
    virtual PmrRunningState actionRunnerState() const = 0;
    virtual Ref<ActionRunner> actionRunner() const = 0;
    virtual void OpenGraphView() = 0;
};

/// A command that ticks a runner, and ends when that does or when its duration has passed. It does not play the runner:
/// give it one that is playing, by the end of `OnStart` at the latest.
template <class T>
class PmrCommandWithActionRunner : public PmrCommand<T>, public IPmrActionRunnerOwner
{
public:
    Ref<ActionRunner> actionRunner() const override { return m_ActionRunner; }
    void setActionRunner(Ref<ActionRunner> runner) { m_ActionRunner = std::move(runner); }

    PmrRunningState actionRunnerState() const override { return m_ActionRunner->actionStatus(); }
    void OpenGraphView() override { m_ActionRunner->OpenGraphView(); }

protected:
    static constexpr float k_Unlimited = std::numeric_limits<float>::max();

    void OnStart() override { m_CommandPassTime = 0.0f; }

    PmrRunningState OnExecute(float time, float deltaTime) override
    {
        const PmrRunningState status = m_ActionRunner->OnUpdate(time, deltaTime);
        m_CommandPassTime += deltaTime;
        return m_CommandPassTime > m_CommandDuration ? PmrRunningState::Success : status;
    }

    void OnStop(const Ref<IPmrCommand>& interruptCommand) override { StopRunner(); }
    void OnEnd() override { StopRunner(); }

    void OnRecycle() override
    {
        m_CommandDuration = k_Unlimited;
        PmrCommand<T>::OnRecycle();
    }

    Ref<ActionRunner> m_ActionRunner;
    float m_CommandPassTime = 0.0f;        ///< Seconds of updates since the start.
    float m_CommandDuration = k_Unlimited; ///< Seconds after which the command succeeds whatever the runner does.

private:
    void StopRunner()
    {
        if (this->m_Started)
        {
            actionRunner()->Stop();
        }
    }
};

} // namespace Palomir::AI::BehaviorTree
