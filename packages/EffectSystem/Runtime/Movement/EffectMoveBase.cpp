/*
 * Gives movement components their shared lifecycle: waking runs the creation hook, and disabling
 * or destroying runs hooks that kill the transform's tweens. Between those, a component can take
 * its rotation flag from a config path and turn its transform along the step since the last
 * rotation update.
 */
#include "EffectSystem/Runtime/Movement/EffectMoveBase.h"

#include "Base/Errors.h"
#include "Base/Reflection/Reflect.h"
#include "Base/Text/Format.h"
#include "EffectSystem/Runtime/Manager/EffectObject.h"
#include "Engine/DebugDrawing/Gizmos.h"
#include "Engine/Maths/Random.h"
#include "Engine/Scenes/Transform.h"
#include "Tween/Tweens.h"

namespace Palomir::EffectSystem
{

PMR_REFLECT(EffectMoveBase, EffectMovementAbstract)
{
    PMR_FIELD(m_Speed);
    PMR_FIELD(IsRotated);
}

namespace
{
/// The engine's vector equality: nearer than this, squared, counts as the same point.
constexpr float k_SqrSamePoint = 1e-10f;
} // namespace

void EffectMoveBase::Awake()
{
    OnCreate();
}

void EffectMoveBase::SetTracing(const Ref<PmrEntityPtr>& target)
{
    if (target && target->isTargetVaild())
    {
        m_EntityPtr = target;
        // The centre is read once here, so the stored position does not follow the entity
        // afterwards.
        m_TracePosition = target->hitMassCenter();
    }
}

void EffectMoveBase::Accept(const Ref<EffectBallisticsConfig>& config, int index)
{
    const int count = static_cast<int>(config->Paths.size());
    // The config must not be null. With 3 paths, index 2 takes the last one, index 5 a random one,
    // and -1 throws.
    if (count == 0 || index < 0)
    {
        throw RangeError(Format("Path {0} of a config of {1} paths", index, count));
    }
    if (index >= count)
    {
        index = Random::Range(0, count);
    }
    IsRotated = config->Paths[static_cast<size_t>(index)]->IsRotated;
}

void EffectMoveBase::UpdateRotation()
{
    if (!IsRotated)
    {
        return;
    }
    const Vector3 position = transform()->position();
    m_Dir = position - LastPosition;
    // A step shorter than 1e-5 units has no usable direction, so the old rotation stays.
    if (m_Dir.sqrMagnitude() >= k_SqrSamePoint)
    {
        transform()->setRotation(Quaternion::LookRotation(m_Dir.normalized()));
    }
    // Moves on even when the step was too short to turn, so each step is measured from the
    // previous call and tiny ones do not add up.
    LastPosition = position;
}

void EffectMoveBase::RequestSleep()
{
    if (const Ref<EffectObject> effect = m_Owner)
    {
        effect->RequestSleep(true);
    }
}

void EffectMoveBase::DisableGameComponent()
{
    setEnabled(false);
    m_EntityPtr = nullptr;
    // Dropping both callbacks and the entity keeps a later use from reaching this one's listeners
    // or target.
    onCollision = nullptr;
    onTimeout = nullptr;
}

void EffectMoveBase::OnDestroyHook()
{
    Tweens::Kill(transform());
}

void EffectMoveBase::OnDisableHook()
{
    // An override that does not call this one leaves the transform's tweens running after the
    // component is disabled.
    Tweens::Kill(transform());
}

void EffectMoveBase::OnDisable()
{
    OnDisableHook();
}

void EffectMoveBase::OnDestroy()
{
    OnDestroyHook();
}

void EffectMoveBase::OnDrawGizmos()
{
    DrawGizmos(false);
}

void EffectMoveBase::OnDrawGizmosSelected()
{
    DrawGizmos(true);
}

void EffectMoveBase::DrawGizmos(bool selected)
{
    Gizmos::DrawIcon(transform()->position(), "Palomir/dot.png");
}

} // namespace Palomir::EffectSystem
