/*
 * Plays a UI transition by feeding a normalised time to a runner obtained from a config. Waking
 * picks the runner and settles the effective duration and timing, and each enable or `Play`
 * restarts the clocks. `Update` and `LateUpdate` both lead to one step function, but only the
 * phase chosen by the effective timing advances it. Destruction hands the runner back.
 */
#include "GUI/Runtime/Transitions/UITransitionBehaviour.h"

#include "Base/Reflection/Reflect.h"
#include "Engine/Frame/Time.h"

namespace Palomir
{

PMR_REFLECT(UITransitionBehaviour, Behaviour)
{
    PMR_FIELD(groupName);
    PMR_FIELD(config);
    PMR_FIELD(anchoredPosition);
    PMR_FIELD(duration);
    PMR_FIELD(forceUpdateOnEnable);
    PMR_FIELD(updateTiming);
    PMR_FIELD(delay);
    PMR_FIELD(reverse);
    PMR_FIELD(manualMode);
    PMR_FIELD(m_AffectedTransforms);
}

void UITransitionBehaviour::Play(std::string_view name, UITransitionPlayMode playType)
{
    if (name == groupName)
    {
        Play(playType);
    }
}

void UITransitionBehaviour::Play(UITransitionPlayMode playType)
{
    // The direction is set before activation, because enabling already starts a play that depends
    // on it.
    reverse = playType == UITransitionPlayMode::Backward;
    if (!isActiveAndEnabled())
    {
        // Enabling starts a play of its own; the one below starts it again from the same state.
        sceneObject()->SetActive(true);
    }
    PlayRunner();
}

void UITransitionBehaviour::setNormalizedTime(float time)
{
    m_NormalizedTime = time;
    // Manual mode makes `Step` return early, so the next frame does not overwrite the time given
    // here.
    manualMode = true;
    if (m_Runner)
    {
        m_Runner->OnUpdate(*this, time);
    }
}

void UITransitionBehaviour::Awake()
{
    InitializeRunner();
}

void UITransitionBehaviour::InitializeRunner()
{
    if (!config)
    {
        return;
    }
    m_Runner = UITransitionRunner::Get(config);
    // The component's own settings win over the config's: a duration of 0 with a preferred 0.3
    // gives 0.3.
    runtimeDuration = duration > 0.0f ? duration : config->preferDuration;
    runtimeUpdateTiming = updateTiming != UpdateTiming::FromConfig ? updateTiming : config->preferUpdateTiming;
    runtimeForceUpdateOnEnable = forceUpdateOnEnable || config->forceUpdateOnEnable == ForceUpdateOnEnableMode::Yes;
    if (!m_Runner)
    {
        return;
    }
    m_Runner->duration = runtimeDuration;
    // Held: the runner may disable this component, and a disabled one's hooks may recycle it.
    const Ref<UITransitionRunner> runner = m_Runner;
    m_HasInited = runner->OnInitialize(*this);
    runner->OnAwake(*this);
}

void UITransitionBehaviour::OnEnable()
{
    PlayRunner();
}

void UITransitionBehaviour::PlayRunner()
{
    const Ref<UITransitionRunner> runner = m_Runner;
    if (!runner)
    {
        return;
    }
    // Both clocks restart, so a replay waits through the delay again.
    m_TimePassed = 0.0f;
    m_DelayTimePassed = 0.0f;
    m_IsRunning = true;
    runner->duration = runtimeDuration;
    runner->OnEnable(*this);
    if (runtimeForceUpdateOnEnable)
    {
        // The state the play starts from, which is the end for a backward play.
        runner->OnUpdate(*this, startTime());
    }
}

void UITransitionBehaviour::OnDisable()
{
    m_TimePassed = 0.0f;
    if (const Ref<UITransitionRunner> runner = m_Runner)
    {
        runner->OnDisable(*this);
    }
}

void UITransitionBehaviour::OnDestroy()
{
    // The member is emptied before the runner is recycled, so a call back into this component
    // finds no runner to use.
    if (const Ref<UITransitionRunner> runner = std::exchange(m_Runner, nullptr))
    {
        UITransitionRunner::Recycle(runner, *this);
    }
}

void UITransitionBehaviour::Update()
{
    if (runtimeUpdateTiming == UpdateTiming::Update)
    {
        Step();
    }
}

void UITransitionBehaviour::LateUpdate()
{
    if (runtimeUpdateTiming == UpdateTiming::LateUpdate)
    {
        Step();
    }
}

void UITransitionBehaviour::Step()
{
    const Ref<UITransitionRunner> runner = m_Runner;
    if (manualMode || !runner)
    {
        return;
    }
    // A runner that could not initialise is tried again in each step, and neither the delay nor
    // the play time advances until it succeeds.
    if (!m_HasInited)
    {
        m_HasInited = runner->OnInitialize(*this);
        if (!m_HasInited)
        {
            return;
        }
    }
    if (!m_IsRunning)
    {
        return;
    }
    if (delay > 0.0f)
    {
        m_DelayTimePassed += Time::deltaTime();
        // With a delay of 0.5 and frames of 0.2, the steps at 0.2 and 0.4 hold the start state;
        // the one at 0.6 goes on and adds its whole 0.2 to the play time.
        if (delay > m_DelayTimePassed)
        {
            runner->OnUpdate(*this, startTime());
            return;
        }
    }
    m_TimePassed += Time::deltaTime();
    // Half a second into a play of 2 seconds, t is 0.25, which gives 0.25 forward and 0.75
    // backward.
    const float t = m_TimePassed / runtimeDuration;
    float u = reverse ? 1.0f - t : t;
    // An overshoot such as 1.1 is replaced by the exact end value. Running is cleared before the
    // last update, so a play restarted from within that update is not cancelled afterwards.
    if (t > 1.0f)
    {
        m_IsRunning = false;
        u = reverse ? 0.0f : 1.0f;
    }
    runner->OnUpdate(*this, u);
}

} // namespace Palomir
