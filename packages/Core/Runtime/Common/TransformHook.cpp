/*
 * Moves a target node towards this transform in three stages: wait out the delay, approach at
 * growing speed, then hold. `setTargetNode` restarts the stages, `OnUpdate` advances them once per
 * late update, and `Hook` marks the change to holding. `LoseTarget` is the shared exit for
 * disabling, replacing and losing a target.
 */
#include "Core/Runtime/Common/TransformHook.h"

#include "Base/Reflection/Reflect.h"
#include "Engine/Frame/Time.h"
#include "Engine/Scenes/Transform.h"

#include <utility>

namespace Palomir
{

PMR_REFLECT_ENUM(LostTargetFlag, Disable, Change, Lost);

PMR_REFLECT(TransformHook, Behaviour)
{
    PMR_FIELD(translateSpeed);
    PMR_FIELD(rotationSpeed);
    PMR_FIELD(rotationSpeedUpRatio);
    PMR_FIELD(translateOffset);
    PMR_FIELD(translateSpeedUpRatio);
    PMR_FIELD(delay);
}

namespace
{

// Compared with a squared length, so the catch happens within 0.1 units.
constexpr float k_CatchDistanceSquared = 0.01f;

} // namespace

void TransformHook::setTargetNode(Ref<Transform> target)
{
    // Setting the same target again restarts nothing and reports nothing.
    if (target.Get() == m_TargetNode.Get())
    {
        return;
    }
    // Tests the flag and not the reference, so that a target already destroyed is still reported
    // when another replaces it.
    if (target && m_HasTargetNode)
    {
        LoseTarget(LostTargetFlag::Change);
    }
    m_TargetNode = std::move(target);
    m_HasTargetNode = m_TargetNode != nullptr;
    if (m_HasTargetNode)
    {
        OnSetTarget();
    }
}

void TransformHook::LateUpdate()
{
    OnUpdate();
}

void TransformHook::OnDisable()
{
    LoseTarget(LostTargetFlag::Disable);
}

void TransformHook::OnSetTarget()
{
    m_DelayTimePass = 0.0f;
    m_TranslateSpeedRatio = 1.0f;
    m_RotationSpeedRatio = 1.0f;
    m_HasHook = false;
    // This hook ignores `delay`, but `OnUpdate` starts holding the target only once the delay has
    // passed.
    if (translateSpeed < 0.0f && rotationSpeed < 0.0f)
    {
        Hook();
    }
}

void TransformHook::OnUpdate()
{
    if (!m_TargetNode)
    {
        // Runs in every late update without a target, so an `onLostCallback` assigned before the
        // target is called and cleared at the next one.
        LoseTarget(LostTargetFlag::Lost);
        return;
    }
    m_DelayTimePass += Time::deltaTime();
    if (m_DelayTimePass < delay)
    {
        return;
    }
    if (m_HasHook)
    {
        Hold();
        return;
    }
    Approach(Time::deltaTime());
    if ((transform()->position() - m_TargetNode->position()).sqrMagnitude() < k_CatchDistanceSquared)
    {
        Hook();
    }
}

void TransformHook::Approach(float deltaTime)
{
    // The ratios start at 1 and grow first: with a speed of 16 and an up ratio of 0.5, one second
    // of approach brings the speed to 24.
    m_TranslateSpeedRatio += deltaTime * translateSpeedUpRatio;
    m_RotationSpeedRatio += deltaTime * rotationSpeedUpRatio;
    const float distance = deltaTime * m_TranslateSpeedRatio * translateSpeed;
    const float degrees = deltaTime * m_RotationSpeedRatio * rotationSpeed;

    const Quaternion goalRotation = transform()->rotation();
    const Vector3 goal = transform()->position() + goalRotation * translateOffset;
    m_TargetNode->SetPositionAndRotation(Vector3::MoveTowards(m_TargetNode->position(), goal, distance),
                                         Quaternion::RotateTowards(m_TargetNode->rotation(), goalRotation, degrees));
}

void TransformHook::Hook()
{
    // Set before the callback, which may assign another target; the reset in `OnSetTarget` then
    // stands.
    m_HasHook = true;
    Hold();
    std::exchange(onHookCallback, nullptr).InvokeIfSet(transform(), targetNode());
}

void TransformHook::Hold() const
{
    m_TargetNode->SetPositionAndRotation(transform()->position(), transform()->rotation());
}

void TransformHook::LoseTarget(LostTargetFlag reason)
{
    m_TargetNode = nullptr;
    m_HasTargetNode = false;
    // All state is cleared before the call, so the callback finds no target and learns the id from
    // its argument.
    const int id = std::exchange(targetNodeID, 0);
    std::exchange(onLostCallback, nullptr).InvokeIfSet(id, reason);
}

} // namespace Palomir
