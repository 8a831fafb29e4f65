/*
 * Starts and ends a movement's run on behalf of its owner effect. DOCollision and DOTimeout pass
 * their callback through InvokeGuarded and go on to EndOfAction only if the same effect is still
 * served afterwards. RunInit and Stop set the step and the enabled flag around a run.
 */
#include "EffectSystem/Runtime/Movement/EffectMovementAbstract.h"

#include "Base/Reflection/Reflect.h"
#include "EffectSystem/Runtime/Manager/EffectObject.h"
#include "Tween/Tweens.h"

namespace Palomir::EffectSystem
{

PMR_REFLECT_ENUM(EffectMoveType, eEffectMoveNone, eEffectMoveBase, eEffectMovePathAttach, eEffectMoveLineRenderer,
                 EffectSplinePath, EffectMoveGeneric);
PMR_REFLECT_ENUM(MoveStep, eNone, eTween, eTrace, eDelay, eAttach);

PMR_REFLECT(EffectMovementAbstract, GameComponent)
{
}

void EffectMovementAbstract::AwakeGameComponent()
{
    m_ThisTransform = transform();
}

void EffectMovementAbstract::EnableGameComponent()
{
    setEnabled(true);
}

void EffectMovementAbstract::DisableGameComponent()
{
    setEnabled(false);
    onCollision = nullptr;
    onTimeout = nullptr;
}

void EffectMovementAbstract::EndOfAction()
{
    Stop();
    // The local reference keeps the owner alive through DestroyEffect, even if that call clears
    // m_Owner.
    if (const Ref<EffectObject> owner = m_Owner)
    {
        owner->DestroyEffect();
    }
}

void EffectMovementAbstract::DOTimeout(Vector3 start, Vector3 end)
{
    if (InvokeOnTimeout(start, end))
    {
        EndOfAction();
    }
}

bool EffectMovementAbstract::StillServes(const Ref<EffectObject>& owner, int handle) const
{
    // The same owner is not enough, as it may be in a new use: noted with handle 7 and now holding
    // 8, it serves another effect. If no owner was noted, there must still be none.
    return m_Owner == owner && (!owner || owner->handle() == handle);
}

bool EffectMovementAbstract::InvokeGuarded(MoveCallback& callback, Vector3 start, Vector3 end)
{
    if (!callback)
    {
        // An unset callback cannot have stopped anything, so the caller goes on to end the action.
        return true;
    }
    // The owner and its handle are noted first: a callback that stops the effect resets the handle, and one that
    // plays another effect on this holder gives the movement a new owner.
    const Ref<EffectMovementAbstract> keep(this);
    const Ref<EffectObject> owner = m_Owner;
    const int handle = owner ? owner->handle() : 0;
    const MoveCallback call = std::move(callback);
    // Emptied before the call, so that a callback assigned during it is kept for the next event.
    callback = nullptr;
    call(start, end);
    return StillServes(owner, handle);
}

bool EffectMovementAbstract::InvokeOnCollision(Vector3 start, Vector3 end)
{
    return InvokeGuarded(onCollision, start, end);
}

void EffectMovementAbstract::DOCollision(Vector3 start, Vector3 end)
{
    if (InvokeOnCollision(start, end))
    {
        EndOfAction();
    }
}

bool EffectMovementAbstract::InvokeOnTimeout(Vector3 start, Vector3 end)
{
    return InvokeGuarded(onTimeout, start, end);
}

void EffectMovementAbstract::RunInit()
{
    m_Step = MoveStep::eTween;
    IsOnCollided = false;
    setEnabled(true);
    // Tweens left on the transform by an earlier run would compete with the new one.
    Tweens::Kill(transform());
}

void EffectMovementAbstract::Stop()
{
    m_Step = MoveStep::eNone;
    setEnabled(false);
}

} // namespace Palomir::EffectSystem
