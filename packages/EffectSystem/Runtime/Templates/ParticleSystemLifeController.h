#pragma once

#include "EffectSystem/Runtime/Templates/PmrEffectAssetBehaviour.h"
#include "Engine/Routines/Routine.h"

#include <vector>

namespace Palomir::EffectSystem
{

/// A template that ends itself when its particle life, counted in frame time scaled by its time scale, runs out. A
/// life below 0.01 s (an endless effect) never ends it.
class ParticleSystemLifeController : public PmrEffectAssetBehaviour
{
    PMR_DESCRIBED;

public:
    void DOWakeup(bool isRespawn) override;
    void Sleep() override;
    void SetCurrentLifeTime(float time) override { m_Lifetime = time; }

    float lifetime() const { return m_Lifetime; }

protected:
    void Update() override;

    float m_Lifetime = UNSET_LIFETIME;
    float m_LifetimePassed = 0.0f;
};

/// A looping template that sleeps `SleepDelay` seconds after it is asked to; waking it again in between cancels the
/// end. One that is not active and enabled ends at once.
class ParticleSystemLoopController : public ParticleSystemLifeController
{
    PMR_DESCRIBED;

public:
    void DOSleep() override;
    void DOWakeup(bool isRespawn) override;
    virtual void KillAllRoutines();

protected:
    Routine DelaySleep(float delay);

    RoutineHandle DelaySleepRoutine;
};

/// A loop controller that also hides an arrow object after a delay of its own when it sleeps.
class ParticleSystemArrowController : public ParticleSystemLoopController
{
    PMR_DESCRIBED;

public:
    void DOSleep() override;
    void DOWakeup(bool isRespawn) override;
    void KillAllRoutines() override;

private:
    Routine DelayHideArrow(float delay);

    Ref<SceneObject> mArrow;
    float mDelayHideArrowTime = 0.0f;
    RoutineHandle DelayHideArrowRoutine;
};

/// A loop controller that stops the emission and looping of chosen particle systems when it sleeps, and starts them
/// again when it wakes.
class ParticleSystemLifeFader : public ParticleSystemLoopController
{
    PMR_DESCRIBED;

public:
    void DOSleep() override;
    void DOWakeup(bool isRespawn) override;
    void Pause() override;
    void Resume() override;
    void KillAllRoutines() override;
    /// The looping particle systems on the root, or when it has none, those under it.
    void AutoFetchFadeout();

    std::vector<Ref<ParticleSystem>> StopEmission;
    std::vector<Color> OriginAlpha; ///< Authored; not read.

private:
    RoutineHandle FadeoutRoutine;
};

} // namespace Palomir::EffectSystem
