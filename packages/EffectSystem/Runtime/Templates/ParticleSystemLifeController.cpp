/*
 * Ends templates by time and delays that end where an effect needs to fade. `Update` counts scaled
 * frame time and calls `Sleep`, which marks the state once and hands over to the class's
 * `DOSleep`. Loop controllers then wait in a routine before `DOSleepSelf`, and the arrow and fader
 * variants add their own steps around that. Each wake cancels what is still pending through the
 * virtual `KillAllRoutines`.
 */
#include "EffectSystem/Runtime/Templates/ParticleSystemLifeController.h"

#include "Base/Reflection/Reflect.h"
#include "Core/Runtime/Logging/PmrDebug.h"
#include "Core/Runtime/Routines/Yielders.h"
#include "EffectSystem/Runtime/Manager/EffectSystemLocator.h"
#include "Engine/Frame/Time.h"

namespace Palomir::EffectSystem
{

PMR_REFLECT(ParticleSystemLifeController, PmrEffectAssetBehaviour)
{
}

PMR_REFLECT(ParticleSystemLoopController, ParticleSystemLifeController)
{
}

PMR_REFLECT(ParticleSystemArrowController, ParticleSystemLoopController)
{
    PMR_FIELD(mArrow);
    PMR_FIELD(mDelayHideArrowTime);
}

PMR_REFLECT(ParticleSystemLifeFader, ParticleSystemLoopController)
{
    PMR_FIELD(StopEmission);
    PMR_FIELD(OriginAlpha);
}

// ParticleSystemLifeController

void ParticleSystemLifeController::Update()
{
    // The unset mark of -255 and an endless life of -1 both fall below the threshold, so neither
    // counts down. Time passes only while awake, not during a delayed sleep.
    if (m_Lifetime < PmrEffectSystemGlobal::LIFETIME_EPSILON || m_HasAwake != AwakeState::eAwake)
    {
        return;
    }
    m_LifetimePassed += m_TimeScale * Time::deltaTime();
    // A life of 2 seconds at time scale 0.5 ends after about 4 seconds of frame time, on the first
    // frame that passes it.
    if (m_Lifetime < m_LifetimePassed)
    {
        Sleep();
    }
}

void ParticleSystemLifeController::DOWakeup(bool isRespawn)
{
    m_LifetimePassed = 0.0f;
    setEnabled(true);
}

void ParticleSystemLifeController::Sleep()
{
    // Unset even when already asleep, so an old life cannot end a later run; `Wakeup` sets the new
    // one before it calls `DOWakeup`.
    m_Lifetime = UNSET_LIFETIME;
    if (m_HasAwake != AwakeState::eSleep)
    {
        m_HasAwake = AwakeState::eSleep;
        DOSleep();
    }
}

// ParticleSystemLoopController

void ParticleSystemLoopController::DOSleep()
{
    if (!isActiveAndEnabled())
    {
        DOSleepSelf();
        return;
    }
    // A repeated call restarts the delay instead of leaving two routines that would each end the
    // template.
    KillAllRoutines();
    DelaySleepRoutine = StartRoutine(DelaySleep(SleepDelay));
}

Routine ParticleSystemLoopController::DelaySleep(float delay)
{
    co_await Yielders::GetWaitForSeconds(delay);
    DelaySleepRoutine = nullptr;
    DOSleepSelf();
}

void ParticleSystemLoopController::DOWakeup(bool isRespawn)
{
    // `Wakeup` activates the object before it calls this, so the warning concerns direct calls and
    // objects that were switched off during activation. Nothing is reset in that case.
    if (!sceneObject()->activeSelf())
    {
        PmrDebug::LogWarning("DoWakeup should be called when activeSelf == true");
        return;
    }
    m_LifetimePassed = 0.0f;
    setEnabled(true);
    KillAllRoutines();
}

void ParticleSystemLoopController::KillAllRoutines()
{
    if (const RoutineHandle routine = std::move(DelaySleepRoutine))
    {
        DelaySleepRoutine = nullptr;
        StopRoutine(routine);
    }
}

// ParticleSystemArrowController

void ParticleSystemArrowController::DOSleep()
{
    // Must come first: on an active template it calls the overridden `KillAllRoutines`, which
    // would stop a hide routine started before it.
    ParticleSystemLoopController::DOSleep();
    if (!mArrow)
    {
        return;
    }
    // An inactive object runs no routine: the arrow is hidden at once.
    if (mDelayHideArrowTime > 0.0f && sceneObject()->activeInHierarchy())
    {
        DelayHideArrowRoutine = StartRoutine(DelayHideArrow(mDelayHideArrowTime));
        return;
    }
    mArrow->SetActive(false);
}

Routine ParticleSystemArrowController::DelayHideArrow(float delay)
{
    co_await WaitSeconds(delay);
    DelayHideArrowRoutine = nullptr;
    // The arrow is checked again, since it may have gone during the wait.
    if (mArrow)
    {
        mArrow->SetActive(false);
    }
}

void ParticleSystemArrowController::DOWakeup(bool isRespawn)
{
    ParticleSystemLoopController::DOWakeup(false);
    if (mArrow)
    {
        // Undoes the hiding of the last sleep; a hide still pending was cancelled by the loop
        // controller's wake just above.
        mArrow->SetActive(true);
    }
}

void ParticleSystemArrowController::KillAllRoutines()
{
    ParticleSystemLoopController::KillAllRoutines();
    if (const RoutineHandle routine = std::move(DelayHideArrowRoutine))
    {
        DelayHideArrowRoutine = nullptr;
        StopRoutine(routine);
    }
}

// ParticleSystemLifeFader

void ParticleSystemLifeFader::DOSleep()
{
    ParticleSystemLoopController::DOSleep();
    // Particles already emitted live on during `SleepDelay`, so the effect thins out instead of
    // vanishing.
    Pause();
}

void ParticleSystemLifeFader::Pause()
{
    for (const Ref<ParticleSystem>& system : StopEmission)
    {
        if (system)
        {
            system->emissionEnabled = false;
            system->loop = false;
        }
    }
}

void ParticleSystemLifeFader::Resume()
{
    for (const Ref<ParticleSystem>& system : StopEmission)
    {
        if (system)
        {
            system->emissionEnabled = true;
            system->loop = true;
            // Turning emission back on does not restart a system that ran out while it was not
            // looping, so it is played explicitly.
            system->Play(true);
        }
    }
}

void ParticleSystemLifeFader::DOWakeup(bool isRespawn)
{
    ParticleSystemLoopController::DOWakeup(false);
    Resume();
}

void ParticleSystemLifeFader::KillAllRoutines()
{
    if (const RoutineHandle routine = std::move(FadeoutRoutine))
    {
        FadeoutRoutine = nullptr;
        StopRoutine(routine);
    }
    ParticleSystemLoopController::KillAllRoutines();
}

void ParticleSystemLifeFader::AutoFetchFadeout()
{
    StopEmission.clear();
    for (const Ref<ParticleSystem>& system : sceneObject()->GetComponents<ParticleSystem>())
    {
        if (system->loop)
        {
            StopEmission.push_back(system);
        }
    }
    if (StopEmission.empty())
    {
        // The fallback takes the systems it finds whether they loop or not, and `Resume` will then
        // set them looping.
        StopEmission = GetComponentsInChildren<ParticleSystem>(false);
    }
}

} // namespace Palomir::EffectSystem
