#pragma once

#include "Core/Runtime/Clocks/PmrTime.h"
#include "Core/Runtime/GameEntity/GameComponent.h"
#include "Core/Runtime/GameEntity/PmrEntityPtr.h"
#include "Engine/Maths/Vector3.h"

namespace Palomir::EffectSystem
{

class EffectObject;

/// What a movement component is, as the value of `ActionType`.
enum class EffectMoveType : std::int32_t
{
    eEffectMoveNone = 0,
    eEffectMoveBase = 1,
    eEffectMovePathAttach = 9,
    eEffectMoveLineRenderer = 10,
    EffectSplinePath = 100,
    EffectMoveGeneric = 1000,
};

/// The step a movement is in.
enum class MoveStep : std::int32_t
{
    eNone = 0,
    eTween = 1,
    eTrace = 2,
    eDelay = 3,
    eAttach = 4,
};

/// The base of the components that move an effect's holder: projectiles, homing, attached and linking effects. It
/// lives on the pooled holder and is reused: its effect object enables it for a use and disables it when the effect is
/// detached, which clears its callbacks. A movement ends by a collision or a time-out, which fires its callback once
/// and destroys the owner effect.
class EffectMovementAbstract : public GameComponent
{
    PMR_DESCRIBED;

public:
    /// Called with the start and the end position of the run.
    using MoveCallback = Action<Vector3, Vector3>;

    const Ref<EffectObject>& owner() const { return m_Owner; }
    void setOwner(Ref<EffectObject> owner) { m_Owner = std::move(owner); }
    /// Cached when the component is woken.
    const Ref<Transform>& cachedTransform() const { return m_ThisTransform; }
    const Ref<IPmrTime>& localTime() const { return m_LocalTime; }
    void setLocalTime(Ref<IPmrTime> time) { m_LocalTime = std::move(time); }
    const Ref<PmrEntityPtr>& entityPtr() const { return m_EntityPtr; }
    void setEntityPtr(Ref<PmrEntityPtr> entity) { m_EntityPtr = std::move(entity); }
    MoveStep step() const { return m_Step; }

    void AwakeGameComponent() override;
    void EnableGameComponent() override;
    void DisableGameComponent() override;

    virtual EffectMoveType ActionType() const { return EffectMoveType::eEffectMoveBase; }
    virtual bool HasCollisionEvent() const { return false; }
    /// Stops, then destroys the owner effect when there is one.
    virtual void EndOfAction();
    /// The time-out callback, then the end of the action, unless the callback stopped the effect itself.
    virtual void DOTimeout(Vector3 start, Vector3 end);
    /// Clears the callback before calling it, so that one assignment fires once. False when the callback stopped the
    /// effect that the movement served (its holder may already serve a new one): the caller must then do nothing more.
    virtual bool InvokeOnCollision(Vector3 start, Vector3 end);
    /// The collision callback, then the end of the action, unless the callback stopped the effect itself.
    virtual void DOCollision(Vector3 start, Vector3 end);
    virtual bool InvokeOnTimeout(Vector3 start, Vector3 end);
    virtual void Run() {}
    virtual void RunInit();
    virtual void Stop();

    bool IsOnCollided = false; ///< Cleared when a run starts.
    MoveCallback onCollision;
    MoveCallback onTimeout;

protected:
    /// Whether the movement still serves the effect it served when `owner` and `handle` were noted.
    bool StillServes(const Ref<EffectObject>& owner, int handle) const;
    bool InvokeGuarded(MoveCallback& callback, Vector3 start, Vector3 end);

    Ref<EffectObject> m_Owner;
    Ref<Transform> m_ThisTransform;
    Ref<IPmrTime> m_LocalTime = New<PmrReadonlySmoothEngineTime>(); ///< Until it is given another.
    MoveStep m_Step = MoveStep::eNone;
    Ref<PmrEntityPtr> m_EntityPtr;
};

} // namespace Palomir::EffectSystem
