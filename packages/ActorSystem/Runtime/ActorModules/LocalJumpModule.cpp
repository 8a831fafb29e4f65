/*
 * Moves a node through a small state machine: a tween sets its height while it jumps, and a
 * constant speed brings it to the local origin while it falls. Time enters only through OnUpdate,
 * since the tween is updated manually. Each change of course kills the running tween first.
 */
#include "ActorSystem/Runtime/ActorModules/LocalJumpModule.h"

#include "Base/Reflection/Reflect.h"

namespace Palomir::ActorSystem
{

PMR_REFLECT_ENUM(LocalJumpModule::JumpState, None, Jumping, Falling);

namespace
{
/// A fall ends this close to the origin, and leaves the node there.
constexpr float k_LandedSqrDistance = 0.01f;
} // namespace

void LocalJumpModule::LocalJump(float jumpHeight, int numberOfJump, float jumpDuration, float jumpPowerFalloff)
{
    m_JumpState = JumpState::Jumping;
    m_JumpTween.Kill();
    // The tween drives this number and not the node, so it must be seeded or the jump would start
    // from the last one's height.
    m_LocalJump->position = m_Target->localPosition().y;
    m_JumpTween =
        TinyTweenTargetUtils::DOJump(m_LocalJump, 0.0f, jumpHeight, numberOfJump, jumpDuration, jumpPowerFalloff)
            .SetUpdate(UpdateType::Manual);
}

void LocalJumpModule::LocalJumpFall()
{
    if (m_JumpState == JumpState::Jumping)
    {
        m_JumpState = JumpState::Falling;
        m_JumpTween.Kill();
    }
}

void LocalJumpModule::OnUpdate(float deltaTime)
{
    if (m_JumpState == JumpState::Jumping)
    {
        Rise(deltaTime);
    }
    else if (m_JumpState == JumpState::Falling)
    {
        Fall(deltaTime);
    }
}

void LocalJumpModule::OnDespawn()
{
    fallingSpeed = k_GravitySpeed;
    m_JumpTween.Kill();
    if (std::exchange(m_JumpState, JumpState::None) != JumpState::None)
    {
        m_Target->setLocalPosition(Vector3::zero);
    }
}

void LocalJumpModule::Rise(float deltaTime)
{
    m_JumpTween.ManualUpdate(deltaTime, deltaTime);
    // Local x and z become zero on each step of a jump.
    m_Target->setLocalPosition({0.0f, m_LocalJump->position, 0.0f});
    if (m_JumpTween.IsComplete())
    {
        // From here on LocalJumpFall does nothing, as it acts only on a running jump.
        m_JumpState = JumpState::None;
    }
}

void LocalJumpModule::Fall(float deltaTime)
{
    // MoveTowards never overshoots: at speed 9.8 a step of 0.1 seconds covers 0.98, so a node at
    // height 0.5 lands exactly on zero.
    const Vector3 position = Vector3::MoveTowards(m_Target->localPosition(), Vector3::zero, fallingSpeed * deltaTime);
    m_Target->setLocalPosition(position);
    if (position.sqrMagnitude() < k_LandedSqrDistance)
    {
        m_JumpState = JumpState::None;
    }
}

} // namespace Palomir::ActorSystem
