/*
 * Turns the end of a movement into a sleep request to the effect that owns the handler. Register
 * hooks a movement's callbacks to OnMovementEnd, which goes to SleepOwner just as OnTimeout and
 * OnCollision do. After OnDetach there is no owner left to ask.
 */
#include "EffectSystem/Runtime/Movement/EffectMovementEventHandler.h"

#include "EffectSystem/Runtime/Manager/EffectObject.h"
#include "EffectSystem/Runtime/Movement/EffectMoveBase.h"

namespace Palomir::EffectSystem
{

EffectMovementEventHandler::EffectMovementEventHandler(const Ref<EffectObject>& owner) : m_Owner(owner)
{
}

void EffectMovementEventHandler::OnTimeout(Vector3 pos)
{
    SleepOwner();
}

void EffectMovementEventHandler::OnDetach()
{
    m_Owner = nullptr;
}

void EffectMovementEventHandler::OnMovementEnd(Vector3 startPos, Vector3 curPos)
{
    SleepOwner();
}

void EffectMovementEventHandler::OnCollision(Vector3 startPos, Vector3 curPos)
{
    SleepOwner();
}

void EffectMovementEventHandler::Register(const Ref<EffectMoveBase>& move)
{
    // Through a weak binding: the holder keeps the movement, and the movement must not keep the handler's owner.
    const Weak<EffectMovementEventHandler> self(this);
    const auto end = [self](Vector3 start, Vector3 current) {
        if (const Ref<EffectMovementEventHandler> handler = self.Lock())
        {
            handler->OnMovementEnd(start, current);
        }
    };
    // Only the events that the movement says it has are hooked; for the others its callback is
    // left as it was.
    if (move->HasCollisionEvent())
    {
        move->onCollision = end;
    }
    if (move->HasTimeoutEvent())
    {
        move->onTimeout = end;
    }
}

void EffectMovementEventHandler::SleepOwner()
{
    // Sleeping may lead to OnDetach, which clears m_Owner; the local reference keeps the effect
    // alive until the call returns.
    if (const Ref<EffectObject> owner = m_Owner)
    {
        owner->RequestSleep(true);
    }
}

} // namespace Palomir::EffectSystem
