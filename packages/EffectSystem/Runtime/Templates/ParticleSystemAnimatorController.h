#pragma once

#include "EffectSystem/Runtime/Templates/PmrEffectAssetBehaviour.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Routines/Routine.h"

namespace Palomir::EffectSystem
{

/// A template driven by the animator on its root: waking plays its "enter" state, sleeping sets its "bLeave" flag and
/// ends the template `SleepDelay` seconds later. The game calls `InitHash` once before such templates play.
class ParticleSystemAnimatorController : public PmrEffectAssetBehaviour
{
    PMR_DESCRIBED;

public:
    static constexpr std::string_view s_LeaveHashName = "bLeave";
    static constexpr std::string_view s_EnterStateHashName = "enter";

    /// Computes the two hashes on its first call.
    static void InitHash();
    static int leaveHash() { return s_LeaveHash; }
    static int enterStateHash() { return s_EnterStateHash; }

    void DOWakeup(bool isRespawn) override;
    void DOSleep() override;
    /// Deactivates the template's object.
    void SleepEffect(const Ref<PmrEffectAssetBehaviour>& p);

protected:
    void Awake() override;

private:
    Routine DelaySleep(float delay);
    void StopDelaySleep();

    static inline bool initHash = false;
    static inline int s_LeaveHash = 0;
    static inline int s_EnterStateHash = 0;

    Ref<Animator> m_Animator;
    RoutineHandle DelaySleepRoutine;
};

} // namespace Palomir::EffectSystem
