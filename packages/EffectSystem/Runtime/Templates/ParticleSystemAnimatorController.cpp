/*
 * Plays a template through its animator and delays its end so that a leave animation can show.
 * Waking cancels a pending end, clears the leave flag and plays the enter state; sleeping
 * schedules the end and raises the flag. Both use static hashes shared by all instances, which
 * stay 0 until `InitHash` has run.
 */
#include "EffectSystem/Runtime/Templates/ParticleSystemAnimatorController.h"

#include "Base/Reflection/Reflect.h"
#include "Core/Runtime/Routines/Yielders.h"

namespace Palomir::EffectSystem
{

PMR_REFLECT(ParticleSystemAnimatorController, PmrEffectAssetBehaviour)
{
}

void ParticleSystemAnimatorController::InitHash()
{
    if (initHash)
    {
        return;
    }
    initHash = true;
    s_LeaveHash = Animator::StringToHash(s_LeaveHashName);
    s_EnterStateHash = Animator::StringToHash(s_EnterStateHashName);
}

void ParticleSystemAnimatorController::Awake()
{
    PmrEffectAssetBehaviour::Awake();
    m_Animator = GetComponent<Animator>();
}

void ParticleSystemAnimatorController::DOWakeup(bool isRespawn)
{
    // An end still pending from the last sleep would otherwise cut off the new play.
    StopDelaySleep();
    if (m_Animator)
    {
        // The last sleep left the flag set, so it is cleared before the enter state plays.
        m_Animator->SetBool(s_LeaveHash, false);
        m_Animator->Play(s_EnterStateHash, 0);
    }
}

void ParticleSystemAnimatorController::DOSleep()
{
    StopDelaySleep();
    // An inactive object runs no routine, and would never end: it ends at once instead.
    if (sceneObject()->activeInHierarchy())
    {
        DelaySleepRoutine = StartRoutine(DelaySleep(SleepDelay));
    }
    else
    {
        DOSleepSelf();
    }
    if (m_Animator)
    {
        m_Animator->SetBool(s_LeaveHash, true);
    }
}

void ParticleSystemAnimatorController::SleepEffect(const Ref<PmrEffectAssetBehaviour>& p)
{
    p->sceneObject()->SetActive(false);
}

Routine ParticleSystemAnimatorController::DelaySleep(float delay)
{
    co_await Yielders::GetWaitForSeconds(delay);
    // Forgotten before ending, so that a later `StopDelaySleep` does not stop a routine that has
    // already done its wait.
    DelaySleepRoutine = nullptr;
    DOSleepSelf();
}

void ParticleSystemAnimatorController::StopDelaySleep()
{
    if (const RoutineHandle routine = std::move(DelaySleepRoutine))
    {
        DelaySleepRoutine = nullptr;
        StopRoutine(routine);
    }
}

} // namespace Palomir::EffectSystem
