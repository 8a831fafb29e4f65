/*
 * Connects the delay modules to component callbacks: enabling or an explicit request starts a
 * module, Update feeds it frame time, and disabling stops it. SetTime instead places the targets
 * for a given time without touching the module's own clock. The bullet control holds both modules
 * and lets its current mode choose which one receives time, while the other two components wrap a
 * single module each.
 */
#include "EffectSystem/Runtime/Motion/EM_BulletControl.h"

#include "Base/Reflection/Reflect.h"

namespace Palomir::EffectSystem
{

PMR_REFLECT_ENUM(TimeControlMode, None, DelayActiveMode, DelayInactiveMode);

PMR_REFLECT(EM_BulletControl, EM_MotionBehaviour)
{
    PMR_FIELD(m_DelayActiveModule);
    PMR_FIELD(m_DelayInactiveModule);
}

PMR_REFLECT(EM_DelayActiveSceneObject, EM_MotionBehaviour)
{
    PMR_FIELD(m_DelayActiveModule);
}

PMR_REFLECT(EM_DelayInactiveSceneObject, EM_MotionBehaviour)
{
    PMR_FIELD(m_DelayInactiveModule);
}

// The bullet control.

void EM_BulletControl::OnEnable()
{
    m_DelayActiveModule.Run();
    m_CurrentTimeControlMode = TimeControlMode::DelayActiveMode;
}

void EM_BulletControl::OnDisable()
{
    // Both modules stop, whatever the mode, since a mode switch leaves the earlier module's
    // updating flag raised. The targets stay as they are.
    m_DelayActiveModule.StopUpdating();
    m_DelayInactiveModule.StopUpdating();
    m_CurrentTimeControlMode = TimeControlMode::None;
}

void EM_BulletControl::Update()
{
    if (m_CurrentTimeControlMode == TimeControlMode::DelayActiveMode)
    {
        m_DelayActiveModule.OnUpdate(deltaTime());
    }
    else if (m_CurrentTimeControlMode == TimeControlMode::DelayInactiveMode)
    {
        m_DelayInactiveModule.OnUpdate(deltaTime());
    }
}

void EM_BulletControl::DelayActive()
{
    m_CurrentTimeControlMode = TimeControlMode::DelayActiveMode;
    m_DelayActiveModule.Run();
}

void EM_BulletControl::DelayInactive()
{
    // From here Update no longer reaches the activation module, so a target still waiting there
    // stays hidden: with delays of 1 and 3 seconds and this call at 2, the second one never
    // appears in this run.
    m_CurrentTimeControlMode = TimeControlMode::DelayInactiveMode;
    m_DelayInactiveModule.Run();
}

void EM_BulletControl::SetTime(double time)
{
    EM_MotionBehaviour::SetTime(time);
    // In mode None neither module is evaluated, so scrubbing a disabled control moves no target.
    if (m_CurrentTimeControlMode == TimeControlMode::DelayInactiveMode)
    {
        m_DelayInactiveModule.SetTime(static_cast<float>(time));
    }
    else if (m_CurrentTimeControlMode == TimeControlMode::DelayActiveMode)
    {
        m_DelayActiveModule.SetTime(static_cast<float>(time));
    }
}

void EM_BulletControl::setEditorEvalTime(float time)
{
    m_EditorEvalTime = time;
    SetTime(time);
}

void EM_BulletControl::OnControlTimeStart()
{
    m_TimeControlStart = true;
    // Both modules show all their targets at once, and no countdown starts. The mode is untouched,
    // so it still decides which module later SetTime calls reach.
    m_DelayInactiveModule.OnControlTimeStart();
    m_DelayActiveModule.OnControlTimeStart();
}

void EM_BulletControl::OnControlTimeStop()
{
    m_DelayInactiveModule.OnControlTimeStop();
    m_DelayActiveModule.OnControlTimeStop();
    m_TimeControlStart = false;
}

// The delayed activation.

void EM_DelayActiveSceneObject::OnEnable()
{
    m_DelayActiveModule.Run();
}

void EM_DelayActiveSceneObject::DelayActive()
{
    m_DelayActiveModule.Run();
}

void EM_DelayActiveSceneObject::OnDisable()
{
    m_DelayActiveModule.StopUpdating();
}

void EM_DelayActiveSceneObject::Update()
{
    m_DelayActiveModule.OnUpdate(deltaTime());
}

void EM_DelayActiveSceneObject::SetTime(double time)
{
    EM_MotionBehaviour::SetTime(time);
    m_DelayActiveModule.SetTime(static_cast<float>(time));
}

void EM_DelayActiveSceneObject::OnControlTimeStart()
{
    m_TimeControlStart = true;
    // Unlike the bullet control, taking over the time restarts the countdown here, which hides the
    // delayed targets again.
    m_DelayActiveModule.Run();
}

void EM_DelayActiveSceneObject::OnControlTimeStop()
{
    m_TimeControlStart = false;
    m_DelayActiveModule.StopUpdating();
}

// The delayed deactivation.

void EM_DelayInactiveSceneObject::DelayInactive()
{
    // Nothing starts this module on enable; until this call Update passes through it without
    // effect.
    m_DelayInactiveModule.Run();
}

void EM_DelayInactiveSceneObject::OnDisable()
{
    // Cancels the hides still pending; targets already hidden are not shown again.
    m_DelayInactiveModule.StopUpdating();
}

void EM_DelayInactiveSceneObject::Update()
{
    m_DelayInactiveModule.OnUpdate(deltaTime());
}

void EM_DelayInactiveSceneObject::SetTime(double time)
{
    EM_MotionBehaviour::SetTime(time);
    // The time goes through GetEvalTime first, whereas the activation component hands its time
    // over unchanged.
    m_DelayInactiveModule.SetTime(GetEvalTime(time));
}

void EM_DelayInactiveSceneObject::OnControlTimeStart()
{
    m_TimeControlStart = true;
}

void EM_DelayInactiveSceneObject::OnControlTimeStop()
{
    m_TimeControlStart = false;
    m_DelayInactiveModule.StopUpdating();
}

} // namespace Palomir::EffectSystem
