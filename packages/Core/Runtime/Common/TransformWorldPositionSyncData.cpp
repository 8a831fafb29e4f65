/*
 * Makes a target node follow a source, by a rule chosen in `m_UpdateFunc`. `SetSource` starts the
 * following, and each `OnLateUpdate` asks `NextPosition` for the new place, which leaves heights
 * to `NextHeight` and smoothing to `Damp`. The world offset is shared state: `SetPoseFootHeight`
 * may rewrite its height between updates.
 */
#include "Core/Runtime/Common/TransformWorldPositionSyncData.h"

#include "Base/Reflection/Reflect.h"
#include "Engine/Frame/Time.h"
#include "Engine/Maths/Maths.h"
#include "Engine/Scenes/Transform.h"

#include <cmath>

namespace Palomir
{

PMR_REFLECT_ENUM(TransformWorldPositionSyncData::PositionUpdateFunc, None, SetPosition, SetPositionWithThursholdY,
                 TweenPositionWithThursholdY, SmoothDamp, SmoothDampDistance);

PMR_REFLECT(TransformWorldPositionSyncData)
{
    PMR_FIELD(m_UpdateFunc);
    PMR_FIELD(m_Source);
    PMR_FIELD(m_WorldOffset);
    PMR_FIELD(m_LockRotation);
    PMR_FIELD(m_SourceName);
    PMR_FIELD(m_Thurshold);
    PMR_FIELD(m_Target);
    PMR_FIELD(m_SpeedEase);
    PMR_FIELD(m_SpeedScale);
    PMR_FIELD(m_SyncPoseFootHeight);
}

void TransformWorldPositionSyncData::SetSource(Ref<Transform> sourceNode)
{
    m_Source = std::move(sourceNode);
    // Jumps to the source at once, without the offset, so both the source and the target must
    // exist here.
    m_Target->setPosition(m_Source->position());
    enabled = true;
    // Speed left over from the previous source would otherwise carry into the first damped step.
    m_CurrentVelocity = Vector3::zero;
}

void TransformWorldPositionSyncData::ClearSource()
{
    m_Source = nullptr;
    enabled = false;
}

void TransformWorldPositionSyncData::OnLateUpdate()
{
    if (!enabled || !m_Source || !m_Target || m_Target->childCount() == 0)
    {
        return;
    }
    if (m_UpdateFunc != PositionUpdateFunc::None)
    {
        m_Target->setPosition(NextPosition(m_Target->position(), m_Source->position()));
    }
    // Applies in None mode too, where the position is left alone.
    if (m_LockRotation)
    {
        m_Target->setRotation(Quaternion::identity);
    }
}

void TransformWorldPositionSyncData::SetPoseFootHeight(float offset)
{
    if (!m_SyncPoseFootHeight)
    {
        return;
    }
    // In None mode `OnLateUpdate` does not move the target, so the height is written directly.
    // Otherwise it goes into the offset, which the next update applies.
    if (m_UpdateFunc == PositionUpdateFunc::None)
    {
        m_Target->setLocalPosition(m_WorldOffset + Vector3::up * offset);
    }
    else
    {
        m_WorldOffset.y = offset;
    }
}

Vector3 TransformWorldPositionSyncData::NextPosition(Vector3 current, Vector3 source)
{
    switch (m_UpdateFunc)
    {
    case PositionUpdateFunc::SetPosition:
        // The one moving mode that ignores `m_WorldOffset`.
        return source;
    case PositionUpdateFunc::SetPositionWithThursholdY:
    case PositionUpdateFunc::TweenPositionWithThursholdY:
        // The offset is taken off before heights are compared and added back after. With an offset
        // of 0.5, a target at 3.5 counts as 3.0; a source at 3.2 is within a threshold of 0.5, so
        // the target stays at 3.5. X and z follow at once.
        return Vector3(source.x, NextHeight(current.y - m_WorldOffset.y, source.y), source.z) + m_WorldOffset;
    case PositionUpdateFunc::SmoothDamp:
        return Damp(current, source, m_SpeedScale);
    case PositionUpdateFunc::SmoothDampDistance:
    {
        // On its source the node needs no time at all, also with a threshold of 0, where 0 / 0 would make it NaN.
        const float distance = Vector3::Distance(current, source);
        // The smoothing time grows with distance: 2 units away, with a threshold of 4 and a scale
        // of 0.5, it is 0.25 seconds.
        return Damp(current, source, distance > 0.0f ? distance / m_Thurshold * m_SpeedScale : 0.0f);
    }
    default:
        return current;
    }
}

float TransformWorldPositionSyncData::NextHeight(float current, float source) const
{
    const float gap = std::abs(source - current);
    if (m_UpdateFunc == PositionUpdateFunc::SetPositionWithThursholdY)
    {
        // A gap equal to the threshold already snaps to the source.
        return gap < m_Thurshold ? current : source;
    }
    // Speed depends on the gap: with linear ease, a gap of 2, a threshold of 4 and a scale of 3
    // give 1.5 units per second, which falls as the gap closes.
    const float thresholds = gap / m_Thurshold;
    const float urgency = m_SpeedEase == Ease::Linear ? thresholds : EasedValue(0.0f, 1.0f, thresholds, m_SpeedEase);
    const float step = urgency * m_SpeedScale * Time::deltaTime();

    // A threshold of 0 can make the step NaN, which must not reach the position.
    return step < gap ? Maths::MoveTowards(current, source, step) : source;
}

Vector3 TransformWorldPositionSyncData::Damp(Vector3 current, Vector3 source, float smoothTime)
{
    // `m_CurrentVelocity` is updated by the call and carried to the next frame, so this should run
    // once per frame. The infinite limit leaves the speed uncapped.
    return Vector3::SmoothDamp(current, source + m_WorldOffset, m_CurrentVelocity, smoothTime, Maths::Infinity,
                               Time::deltaTime());
}

} // namespace Palomir
