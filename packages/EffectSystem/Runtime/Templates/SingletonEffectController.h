#pragma once

#include "EffectSystem/Runtime/Motion/EM_MotionBehaviour.h"
#include "EffectSystem/Runtime/Templates/PmrEffectAssetBehaviour.h"
#include "Engine/Animation/Animator.h"

#include <vector>

namespace Palomir::EffectSystem
{

/// Keeps one effect instance alive and switches it between shown and hidden instead of ending it: it wakes and sleeps
/// the template component beside it, can go to sleep after a delay, and hides the instance by disabling renderers,
/// stopping particle systems and culling animators. It runs per frame only while a delayed sleep waits.
class SingletonEffectController : public EM_MotionBehaviour
{
    PMR_DESCRIBED;

public:
    enum class eEffectState : std::int32_t
    {
        eAwaken = 0,
        eWaitingSleep = 1,
        eGoingtoSleep = 2,
        eSleeping = 3,
    };

    /// Wakes the template endlessly and shows what `Hide` hid.
    void Show();
    void Hide();
    void ForceWakeup();
    void Wakeup();
    void Sleep();
    void DelayGotoSleep(float delay);
    /// For the game or an animation event, once the template has finished sleeping.
    void DoInactiveAfterSleep(const Ref<PmrEffectAssetBehaviour>& which);

    void OnRespawnFromSpawnPool() override { Wakeup(); }
    void OnDespawnToSpawnPool() override { Sleep(); }

    eEffectState state() const { return m_IsAwaken; }

protected:
    void Awake() override;
    void Update() override;

private:
    eEffectState m_IsAwaken = eEffectState::eAwaken;
    float DelayGotoSleepTime = 0.0f;
    float DelayGotoSleepTimePassed = 0.0f;
    Ref<PmrEffectAssetBehaviour> m_Particle;
    std::vector<Ref<Animator>> animators;
    std::vector<Ref<Renderer>> renderers;
    std::vector<Ref<ParticleSystem>> particleSys;
};

} // namespace Palomir::EffectSystem
