#pragma once

#include "Core/Runtime/Clocks/IPmrTime.h"
#include "Core/Runtime/SpawnPools/IPooledAsset.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Scenes/Behaviour.h"

namespace Palomir::EffectSystem
{

/// The base of the small components on effect templates that animate by the effect's own clock. The template's effect
/// component hands each its clock when the effect arrives; the spawn pool enables it when the template is taken and
/// disables it when the template goes back. A timeline that scrubs the component calls `SetTime` between
/// `OnControlTimeStart` and `OnControlTimeStop`.
class EM_MotionBehaviour : public Behaviour, public virtual ISpawnPoolEventListener, public virtual IPmrTimeController
{
    PMR_DESCRIBED;

public:
    EM_MotionBehaviour();

    Ref<IPmrTime> currentTime() const override { return m_CurrentTime; }
    void setCurrentTime(Ref<IPmrTime> time) override { m_CurrentTime = std::move(time); }
    float additivityTimeScale() const { return m_AdditivityTimeScale; }

    /// The clock's delta, scaled by 1 + the additive time scale.
    float deltaTime() const;
    /// Sets the clock and the additive time scale together.
    void InitTime(Ref<IPmrTime> time, float addTimeScale);

    void OnCreateFromSpawnPool(const Ref<IPooledAsset>& pooledAsset) override {}
    void OnRespawnFromSpawnPool() override;
    void OnDespawnToSpawnPool() override;

    /// The first time after a control start becomes the stamp that `GetEvalTime` measures from.
    virtual void SetTime(double time);
    virtual void OnControlTimeStart();
    virtual void OnControlTimeStop();
    float GetEvalTime(double time) const;

    const Ref<Transform>& cachedTransform();

protected:
    Ref<IPmrTime> m_CurrentTime;
    float m_AdditivityTimeScale = 0.0f;
    bool m_HasCachedTransform = false;
    Ref<Transform> m_CachedTransform;
    bool m_TimeControlStart = false;
    float m_TimeControlStartTimeStamp = 0.0f;
};

/// A slot for the game code's camera that effect motion components may follow.
class EM_MotionSystem
{
public:
    /// Empty until the game code sets it.
    static Ref<Camera>& mapCamera();
};

} // namespace Palomir::EffectSystem
