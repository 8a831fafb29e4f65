#pragma once

#include "Base/Objects/Ref.h"
#include "Engine/Maths/Vector3.h"

namespace Palomir::EffectSystem
{

class EffectObject;
class EffectMoveBase;

/// Puts its effect to sleep when the effect's movement ends. The effect world makes one per effect object on first use
/// and the game may supply a subclass. Detaching the effect's movement makes it forget its owner; a handler without an
/// owner ignores every event, so a movement of an earlier use cannot end the holder's next effect.
class EffectMovementEventHandler : public virtual Object
{
public:
    explicit EffectMovementEventHandler(const Ref<EffectObject>& owner);

    const Ref<EffectObject>& owner() const { return m_Owner; }

    virtual void OnTimeout(Vector3 pos);
    virtual void OnDetach();
    virtual void OnMovementEnd(Vector3 startPos, Vector3 curPos);
    virtual void OnCollision(Vector3 startPos, Vector3 curPos);
    /// Routes the collision and time-out of an older movement component to `OnMovementEnd`.
    virtual void Register(const Ref<EffectMoveBase>& move);

protected:
    /// Asks the owner, when there is one, to sleep and detach.
    void SleepOwner();

    Ref<EffectObject> m_Owner;
};

} // namespace Palomir::EffectSystem
