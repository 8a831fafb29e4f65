#pragma once

#include "EffectSystem/Runtime/Motion/EM_DelayModule.h"
#include "EffectSystem/Runtime/Motion/EM_MotionBehaviour.h"
#include "EffectSystem/Runtime/Motion/IEM_DelayInactiveSceneObject.h"

namespace Palomir::EffectSystem
{

/// Which of a bullet control's two modules runs.
enum class TimeControlMode : std::int32_t
{
    None = 0,
    DelayActiveMode = 1,
    DelayInactiveMode = 2,
};

/// A projectile's parts appearing one by one when it is enabled, and disappearing one by one when its effect fades
/// out. Only the module of the current mode advances.
class EM_BulletControl : public EM_MotionBehaviour,
                         public virtual IEM_DelayActiveSceneObject,
                         public virtual IEM_DelayInactiveSceneObject
{
    PMR_DESCRIBED;

public:
    void DelayActive() override;
    void DelayInactive() override;

    void SetTime(double time) override;
    void OnControlTimeStart() override;
    void OnControlTimeStop() override;

    float editorEvalTime() const { return m_EditorEvalTime; }
    /// Scrubs to that time.
    void setEditorEvalTime(float time);

    float GetActiveMaxDelay() const { return m_DelayActiveModule.GetActiveMaxDelay(); }
    float GetInactiveMaxDelay() const { return m_DelayInactiveModule.GetInactiveMaxDelay(); }
    TimeControlMode currentTimeControlMode() const { return m_CurrentTimeControlMode; }
    const EM_DelayActiveModule& delayActiveModule() const { return m_DelayActiveModule; }
    const EM_DelayInactiveModule& delayInactiveModule() const { return m_DelayInactiveModule; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    EM_DelayActiveModule m_DelayActiveModule;
    EM_DelayInactiveModule m_DelayInactiveModule;
    TimeControlMode m_CurrentTimeControlMode = TimeControlMode::None;
    float m_EditorEvalTime = 0.0f;
};

/// Shows its targets one by one after their delays, from every enable.
class EM_DelayActiveSceneObject : public EM_MotionBehaviour, public virtual IEM_DelayActiveSceneObject
{
    PMR_DESCRIBED;

public:
    void DelayActive() override;

    void SetTime(double time) override;
    void OnControlTimeStart() override;
    void OnControlTimeStop() override;

    const EM_DelayActiveModule& delayActiveModule() const { return m_DelayActiveModule; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    EM_DelayActiveModule m_DelayActiveModule;
};

/// Hides its targets one by one after their delays, once asked; the effect manager asks when the effect fades out.
class EM_DelayInactiveSceneObject : public EM_MotionBehaviour, public virtual IEM_DelayInactiveSceneObject
{
    PMR_DESCRIBED;

public:
    void DelayInactive() override;

    void SetTime(double time) override;
    void OnControlTimeStart() override;
    void OnControlTimeStop() override;

    const EM_DelayInactiveModule& delayInactiveModule() const { return m_DelayInactiveModule; }

protected:
    void OnDisable() override;
    void Update() override;

private:
    EM_DelayInactiveModule m_DelayInactiveModule;
};

} // namespace Palomir::EffectSystem
