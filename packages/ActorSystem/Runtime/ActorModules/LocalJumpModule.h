#pragma once

#include "Core/Runtime/Tweening/TinyTweenTargetUtils.h"
#include "Engine/Scenes/Transform.h"

#include <utility>

namespace Palomir::ActorSystem
{

/// Lifts a node along its local y axis, and lets it fall back. It is no actor module: whoever owns it calls `OnUpdate`
/// and `OnDespawn`. A jump only rises, so call `LocalJumpFall` before it ends, or the node stays up.
class LocalJumpModule : public virtual Object
{
public:
    enum class JumpState
    {
        None = 0,
        Jumping = 1,
        Falling = 2,
    };

    static constexpr float k_GravitySpeed = 9.8f;

    explicit LocalJumpModule(Ref<Transform> target) : m_Target(std::move(target)) {}

    void SetJumpTransform(Ref<Transform> target) { m_Target = std::move(target); }
    JumpState jumpState() const { return m_JumpState; }

    /// Starts from the node's present height, in place of any jump or fall.
    void LocalJump(float jumpHeight, int numberOfJump, float jumpDuration, float jumpPowerFalloff);

    /// Turns a jump into a fall; nothing otherwise.
    void LocalJumpFall();

    void OnUpdate(float deltaTime);

    /// Ends a jump or a fall at the local origin, and restores the falling speed.
    void OnDespawn();

    float fallingSpeed = k_GravitySpeed; ///< In units per second.

private:
    void Rise(float deltaTime);
    void Fall(float deltaTime);

    JumpState m_JumpState = JumpState::None;
    Tween m_JumpTween;
    Ref<TinyTweenJump> m_LocalJump = New<TinyTweenJump>();
    Ref<Transform> m_Target;
};

} // namespace Palomir::ActorSystem
