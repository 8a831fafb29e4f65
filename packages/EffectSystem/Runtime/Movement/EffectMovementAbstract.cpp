#include "EffectSystem/Runtime/Movement/EffectMovementAbstract.h"

#include "Base/Reflection/Reflect.h"
#include "Core/Runtime/Clocks/PmrTime.h"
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
    if (!m_LocalTime)
    {
        m_LocalTime = New<PmrReadonlySmoothEngineTime>();
    }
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
    if (const Ref<EffectObject> owner = m_Owner)
    {
        owner->DestroyEffect();
    }
}

void EffectMovementAbstract::DOTimeout(Vector3 start, Vector3 end)
{
    InvokeOnTimeout(start, end);
    EndOfAction();
}

void EffectMovementAbstract::InvokeOnCollision(Vector3 start, Vector3 end)
{
    if (onCollision)
    {
        const MoveCallback callback = std::move(onCollision);
        onCollision = nullptr;
        callback(start, end);
    }
}

void EffectMovementAbstract::DOCollision(Vector3 start, Vector3 end)
{
    InvokeOnCollision(start, end);
    EndOfAction();
}

void EffectMovementAbstract::InvokeOnTimeout(Vector3 start, Vector3 end)
{
    if (onTimeout)
    {
        const MoveCallback callback = std::move(onTimeout);
        onTimeout = nullptr;
        callback(start, end);
    }
}

void EffectMovementAbstract::RunInit()
{
    m_Step = MoveStep::eTween;
    IsOnCollided = false;
    setEnabled(true);
    Tweens::Kill(transform());
}

void EffectMovementAbstract::Stop()
{
    m_Step = MoveStep::eNone;
    setEnabled(false);
}

} // namespace Palomir::EffectSystem
