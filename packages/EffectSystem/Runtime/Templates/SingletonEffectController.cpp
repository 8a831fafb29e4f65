/*
 * Carries one effect through awake, waiting, going to sleep and asleep. Sleep and DelayGotoSleep
 * act from the awake state only; either way the template is put to sleep first, and
 * DoInactiveAfterSleep later hides the visuals. Wakeup undoes just as much as the state it finds
 * requires. The component's enabled flag is the timer's switch, because Update checks no state
 * itself.
 */
#include "EffectSystem/Runtime/Templates/SingletonEffectController.h"

#include "Base/Reflection/Reflect.h"
#include "Engine/Frame/Time.h"

namespace Palomir::EffectSystem
{

PMR_REFLECT_ENUM(SingletonEffectController::eEffectState, eAwaken, eWaitingSleep, eGoingtoSleep, eSleeping);

PMR_REFLECT(SingletonEffectController, EM_MotionBehaviour)
{
}

void SingletonEffectController::Awake()
{
    m_Particle = GetComponent<PmrEffectAssetBehaviour>();
    setEnabled(false);
}

void SingletonEffectController::Show()
{
    m_Particle->Wakeup(-1.0f, false);
    for (const Ref<Renderer>& renderer : renderers)
    {
        // The lists hold what the last Hide gathered: they are empty before the first one, and an
        // entry may be gone by now.
        if (renderer)
        {
            renderer->setEnabled(true);
        }
    }
    for (const Ref<ParticleSystem>& system : particleSys)
    {
        if (system)
        {
            system->Play(true);
        }
    }
    for (const Ref<Animator>& animator : animators)
    {
        if (animator)
        {
            animator->cullingMode = AnimatorCullingMode::AlwaysAnimate;
            // Restarts the current state of layer 0 from its beginning; the zero-length update
            // applies that pose at once instead of on the next frame.
            animator->Play(animator->GetCurrentStateInfo(0).shortNameHash, 0, 0.0f);
            animator->Update(0.0f);
        }
    }
}

void SingletonEffectController::Hide()
{
    renderers = GetComponentsInChildren<Renderer>(false);
    for (const Ref<Renderer>& renderer : renderers)
    {
        renderer->setEnabled(false);
    }
    animators = GetComponentsInChildren<Animator>(false);
    for (const Ref<Animator>& animator : animators)
    {
        animator->cullingMode = AnimatorCullingMode::CullCompletely;
    }
    particleSys = GetComponentsInChildren<ParticleSystem>(false);
    for (const Ref<ParticleSystem>& system : particleSys)
    {
        system->Stop(true);
    }
}

// Shows the effect from any state, even awake, where Wakeup would do nothing.
void SingletonEffectController::ForceWakeup()
{
    setEnabled(false);
    m_IsAwaken = eEffectState::eAwaken;
    Show();
}

void SingletonEffectController::Wakeup()
{
    switch (m_IsAwaken)
    {
    case eEffectState::eAwaken:
        break;
    case eEffectState::eWaitingSleep:
        // The template is still awake while the delay runs, so stopping the timer is enough.
        setEnabled(false);
        break;
    case eEffectState::eGoingtoSleep:
        setEnabled(false);
        Show();
        break;
    case eEffectState::eSleeping:
        setEnabled(false);
        sceneObject()->SetActive(true);
        Show();
        break;
    }
    m_IsAwaken = eEffectState::eAwaken;
}

void SingletonEffectController::Sleep()
{
    // A call during a running delay is ignored as well, so the delay is neither cut short nor
    // restarted.
    if (m_IsAwaken != eEffectState::eAwaken)
    {
        return;
    }
    m_IsAwaken = eEffectState::eGoingtoSleep;
    m_Particle->Sleep();
    setEnabled(false);
}

void SingletonEffectController::DelayGotoSleep(float delay)
{
    if (m_IsAwaken != eEffectState::eAwaken)
    {
        return;
    }
    DelayGotoSleepTimePassed = 0.0f;
    m_IsAwaken = eEffectState::eWaitingSleep;
    DelayGotoSleepTime = delay;
    setEnabled(true);
}

void SingletonEffectController::Update()
{
    DelayGotoSleepTimePassed += Time::deltaTime();
    // The comparison is strict: with a delay of 0.5, exactly 0.5 seconds passed still waits.
    // Disabling the component then keeps Update from putting the template to sleep again each
    // frame.
    if (DelayGotoSleepTime < DelayGotoSleepTimePassed)
    {
        setEnabled(false);
        m_IsAwaken = eEffectState::eGoingtoSleep;
        m_Particle->Sleep();
    }
}

void SingletonEffectController::DoInactiveAfterSleep(const Ref<PmrEffectAssetBehaviour>& which)
{
    m_IsAwaken = eEffectState::eSleeping;
    Hide();
}

} // namespace Palomir::EffectSystem
