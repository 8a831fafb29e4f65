/*
 * Flies an effect along a spline, reports the collision when the path is done, then counts down
 * queued hit events near the end point before ending the action. Play stores the two ends and
 * computes the layout and timings; OnUpdate then advances one clock, m_TimePassed, through the
 * phases, and the tracing subclass puts a homing phase between path and end delay. Callbacks can
 * end the current use of the module, so the steps that run them compare m_UseCount afterwards and
 * return false, after which no member may be touched. Path data has to be set before Play.
 */
#include "EffectSystem/Runtime/Movement/EffectSplinePathMovementModule.h"

#include "Base/Objects/Lifetime.h"
#include "Base/Reflection/Reflect.h"
#include "EffectSystem/Runtime/Movement/EffectMovementGenericBehaviour.h"
#include "Engine/Maths/Vector2.h"
#include "Engine/Scenes/Transform.h"

#include <algorithm>
#include <limits>

namespace Palomir::EffectSystem
{

PMR_REFLECT_ENUM(UpdatePhase, None, UpdatePath, UpdateTracing, UpdateEndDelay);
PMR_REFLECT_ENUM(EffectSplinePathMovementModule::PlayOptionFlags, None, AddStartOffet, AddEndOffset);

PMR_REFLECT(EffectSplinePathMovementModule, EffectMovementBehaviourLineRendererModuleAbstract)
{
}

PMR_REFLECT(EffectSplinePathTraceMovementBehaviour, EffectSplinePathMovementModule)
{
}

namespace
{
constexpr int k_MaxFreeHitEvents = 128;
// Smallest positive float. As the floor of m_UpdateDuration it keeps the progress division from
// being 0 / 0 when no time has passed yet.
constexpr float k_Smallest = std::numeric_limits<float>::denorm_min();
constexpr float k_NormaliseEpsilon = 1e-5f;

bool HasFlag(EffectSplinePathMovementModule::PlayOptionFlags flags,
             EffectSplinePathMovementModule::PlayOptionFlags flag)
{
    return (static_cast<std::int32_t>(flags) & static_cast<std::int32_t>(flag)) != 0;
}

Vector3 NormalisedOrZero(Vector3 v)
{
    const float length = v.magnitude();
    return length > k_NormaliseEpsilon ? v / length : Vector3::zero;
}
} // namespace

// Shared by the spline module and its tracing subclass: AppendHitEvent takes events from it and
// UpdateHitEvents gives finished ones back.
const Ref<ObjectPool<EffectSplinePathMovementModule::DelayHitEvent>>&
EffectSplinePathMovementModule::s_HitEventDelayPool()
{
    struct Holder
    {
        Ref<ObjectPool<DelayHitEvent>> pool = New<ObjectPool<DelayHitEvent>>(k_MaxFreeHitEvents);
    };
    return Immortal<Holder>().pool;
}

void EffectSplinePathMovementModule::Play(Vector3 startPosition, Vector3 endPosition, Quaternion rotaiton,
                                          float distanceXZ, float duration, float normallizedTimeOffset,
                                          PlayOptionFlags flag)
{
    // Both ends must be stored afresh for each play, because PlayCommon adds the offsets to these
    // members in place.
    m_StartPosition = startPosition;
    m_EndPosition = endPosition;
    m_PlayOptionFlags = flag;
    PlayCommon(rotaiton, distanceXZ, duration, normallizedTimeOffset);
}

void EffectSplinePathMovementModule::Play(Vector3 startPosition, Vector3 endPosition, Quaternion rotaiton,
                                          Vector3 entityForward, float distanceXZ, float duration,
                                          float normallizedTimeOffset, PlayOptionFlags flag)
{
    if (m_PathData && m_PathData->rollAngleEnd > k_Smallest)
    {
        const Vector3 direction = NormalisedOrZero(endPosition - startPosition);
        const float angle = Vector3::SignedAngle(entityForward, direction, Vector3::up);
        // With a window of 10 to 60, an angle of 30 rolls by 30, while -30 leaves the rotation as
        // it was. The rolled rotation also turns the offsets and the path in PlayCommon.
        if (m_PathData->rollAngleStart <= angle && angle <= m_PathData->rollAngleEnd)
        {
            rotaiton = rotaiton * Quaternion::AngleAxis(angle, Vector3::forward);
        }
    }
    Play(startPosition, endPosition, rotaiton, distanceXZ, duration, normallizedTimeOffset, flag);
}

void EffectSplinePathMovementModule::PlayCommon(Quaternion rotation, float distanceXZ, float duration, float endDelay)
{
    const BSplinePath25DPathData& path = *m_PathData;
    const bool addStart = HasFlag(m_PlayOptionFlags, PlayOptionFlags::AddStartOffet);
    if (addStart)
    {
        // The offset is given in the shooter's frame, so it is rotated before being added to the
        // world position.
        m_StartPosition += rotation * path.startOffset;
    }
    if (HasFlag(m_PlayOptionFlags, PlayOptionFlags::AddEndOffset))
    {
        m_EndPosition += rotation * path.endOffset;
    }
    m_Speed = distanceXZ / duration;
    m_SplinePath->Initialize(path, m_StartPosition, addStart, path.middleControlPoints, m_EndPosition, distanceXZ,
                             rotation);
    m_EndUpdateDelay = endDelay;
    // Measured after the offsets, ignoring height. With distanceXZ 10 and duration 2 the speed is
    // 5: a laid-out 5 gives 2 + 5 / 5 = 3 seconds, a laid-out 15 gives 1.
    const float laidOut = Vector2(m_EndPosition.x - m_StartPosition.x, m_EndPosition.z - m_StartPosition.z).magnitude();
    // Kept as the paths were tuned: a path laid out longer than the real distance flies for longer, and a shorter one
    // for less. A target at twice the laid-out distance or more leaves no time at all: the flight then arrives in its
    // first frame, rather than waiting at the start for ever.
    m_UpdateDuration = std::max(duration + (distanceXZ - laidOut) / m_Speed, k_Smallest);
    // Counted from the start of the flight like m_TimePassed, so it covers flight and delay: 3 +
    // 0.5 ends at 3.5.
    m_EndDuration = m_UpdateDuration + endDelay;
    OnAfterPlaySetup();
    if (const Ref<EffectMovementGenericBehaviour> component = owner())
    {
        component->RunInit();
    }
}

// Restarts the phase and clock from whatever state the last play left. Queued hit events are not
// touched; DisableModule clears them.
void EffectSplinePathMovementModule::OnAfterPlaySetup()
{
    m_Forward = m_Transform->forward();
    m_Up = m_Transform->up();
    m_UpdatePhase = UpdatePhase::UpdatePath;
    m_TimePassed = 0.0f;
}

void EffectSplinePathMovementModule::AppendHitEvent(float delay, float duration, Action<> action)
{
    const Ref<DelayHitEvent> event = ObjectPoolExtensions::Get(s_HitEventDelayPool());
    event->action = std::move(action);
    event->delay = delay;
    // Stored as an end time on the event's own clock: delay 0.2 and duration 0.5 fire the action
    // past 0.2 and end the event past 0.7.
    event->duration = delay + duration;
    event->timePass = 0.0f;
    m_HitEvents.push_back(event);
}

void EffectSplinePathMovementModule::AppendHitEvent(Action<> action)
{
    // Fires and ends on the first update near the end point in which time advances, since both
    // comparisons are strict.
    AppendHitEvent(0.0f, 0.0f, std::move(action));
}

void EffectSplinePathMovementModule::AppendHitEvent(float duration, Action<> action)
{
    AppendHitEvent(0.0f, duration, std::move(action));
}

void EffectSplinePathMovementModule::AppendHitEvent(float delay)
{
    // The value goes in as the duration, with no action: 0.5 just keeps the list non-empty for
    // half a second, which holds back the end of the action.
    AppendHitEvent(0.0f, delay, nullptr);
}

void EffectSplinePathMovementModule::EnableModule()
{
    if (const Ref<EffectMovementGenericBehaviour> component = owner())
    {
        component->RunInit();
    }
}

void EffectSplinePathMovementModule::DisableModule()
{
    // Dropped rather than pooled: their actions may hold what the last user gave them.
    m_HitEvents.clear();
    // In this phase the base update neither evaluates the path nor ends the action, until the next
    // Play.
    m_UpdatePhase = UpdatePhase::None;
    RecycleLineRendererAnimations();
    EffectMovementBehaviourLineRendererModuleAbstract::DisableModule();
}

Vector3 EffectSplinePathMovementModule::currentEndPosition() const
{
    return m_Transform->position();
}

void EffectSplinePathMovementModule::OnUpdate(float time, float deltaTime)
{
    m_TimePassed += deltaTime;
    // The path step goes first so that the line animations and the hit-event distance test see
    // this frame's position.
    if (!UpdateEvaluation(m_TimePassed / m_UpdateDuration))
    {
        return;
    }
    UpdateLineRendererAnimations(deltaTime);
    OnDelayUpdate(deltaTime);
}

bool EffectSplinePathMovementModule::UpdateEvaluation(float evaluateTime)
{
    if (m_UpdatePhase != UpdatePhase::UpdatePath)
    {
        // A finished path is not a stop: true lets the line animations and the end delay go on.
        return true;
    }
    Evaluate(std::clamp(evaluateTime, 0.0f, 1.0f));
    // Strictly greater, so a flight of 2 seconds at exactly 2.0 is placed at the end but collides
    // on the next advancing frame.
    if (evaluateTime > 1.0f)
    {
        // Set before the callback, so that a Play made from inside it keeps its own phase.
        m_UpdatePhase = UpdatePhase::UpdateEndDelay;
        const Ref<EffectMovementGenericBehaviour> component = owner();
        const std::uint32_t use = m_UseCount;
        if (component && (!component->InvokeOnCollision(m_StartPosition, m_Transform->position()) || !IsSameUse(use)))
        {
            return false;
        }
    }
    return true;
}

void EffectSplinePathMovementModule::Evaluate(float evaluateTime)
{
    m_SplinePath->Evaluate(evaluateTime, m_CurrentSample, m_PathData->easeFunc);
    m_Transform->SetPositionAndRotation(m_CurrentSample.position,
                                        Quaternion::LookRotation(m_CurrentSample.forward, m_CurrentSample.up));
    // Kept so that homing can carry on from the direction of the last path sample.
    m_Forward = m_CurrentSample.forward;
    m_Up = m_CurrentSample.up;
}

void EffectSplinePathMovementModule::UpdateLineRendererAnimations(float deltaTime)
{
    for (size_t i = 0; i < m_LineRendererAnimations.size(); ++i)
    {
        const Ref<ILineRendererControlBehaviour> animation = m_LineRendererAnimations[i];
        animation->ManualUpdate(deltaTime, m_StartPosition, m_Transform->position(), m_EndPosition);
    }
}

bool EffectSplinePathMovementModule::UpdateHitEvents(Vector3 position, float deltaTime)
{
    // The event clocks stand still while the projectile is farther off than this. True means only
    // that nothing stopped the effect.
    if (m_HitEvents.empty() || (position - m_EndPosition).sqrMagnitude() > k_SqrClosetDistance)
    {
        return true;
    }
    const std::uint32_t use = m_UseCount;
    for (size_t i = 0; i < m_HitEvents.size();)
    {
        // The local reference keeps the event alive if its action clears the list. Indexing also
        // survives an action that appends an event, which is then reached in this same pass.
        const Ref<DelayHitEvent> event = m_HitEvents[i];
        event->timePass += deltaTime;
        if (event->timePass > event->delay && event->action)
        {
            // Emptied before the call so that it runs once, although the event may stay listed
            // until its duration has passed.
            const Action<> action = std::exchange(event->action, nullptr);
            action();
            // The list may now be empty or belong to a new use, so the index means nothing any
            // more.
            if (!IsSameUse(use))
            {
                return false;
            }
        }
        if (event->timePass > event->duration)
        {
            // The index stays put, as the next event has moved into this slot.
            m_HitEvents.erase(m_HitEvents.begin() + static_cast<std::ptrdiff_t>(i));
            s_HitEventDelayPool()->Recycle(event);
        }
        else
        {
            ++i;
        }
    }
    return true;
}

bool EffectSplinePathMovementModule::OnDelayUpdate(float deltaTime)
{
    if (!UpdateHitEvents(m_Transform->position(), deltaTime))
    {
        return false;
    }
    // Only after the collision: a flight whose time ran out exactly on its duration has not reported it yet.
    if (m_HitEvents.empty() && m_UpdatePhase == UpdatePhase::UpdateEndDelay && m_TimePassed >= m_EndDuration)
    {
        if (const Ref<EffectMovementGenericBehaviour> component = owner())
        {
            component->EndOfAction();
        }
        return false;
    }
    return true;
}

void EffectSplinePathMovementModule::OnDrawGizmosSelected()
{
    m_SplinePath->OnDrawGizmosSelected();
}

void EffectSplinePathTraceMovementBehaviour::OnUpdate(float time, float deltaTime)
{
    m_TimePassed += deltaTime;
    const Ref<EffectMovementGenericBehaviour> component = owner();
    if (!component)
    {
        return;
    }
    const Ref<PmrEntityPtr> target = component->entityPtr();
    // Checked in every phase, so losing the target during the end delay also times the effect out.
    if (!target || !target->isTargetVaild())
    {
        component->DOTimeout(m_StartPosition, m_Transform->position());
        return;
    }
    switch (m_UpdatePhase)
    {
    case UpdatePhase::UpdateTracing:
        // The centre is read anew every frame, so the homing follows a moving target.
        if (!OnUpdateTracing(target->hitMassCenter(), deltaTime))
        {
            return;
        }
        break;
    case UpdatePhase::UpdatePath:
        OnUpdatePath(m_TimePassed / m_UpdateDuration);
        break;
    default:
        break;
    }
    OnDelayUpdate(deltaTime);
}

void EffectSplinePathTraceMovementBehaviour::OnUpdatePath(float evaluateTime)
{
    Evaluate(std::clamp(evaluateTime, 0.0f, 1.0f));
    // With a trace time of 0.6 and a flight of 2 seconds, homing is chosen at 1.2 seconds and
    // takes its first step on the next update. No collision is reported here; that is left to the
    // hit-radius test.
    if (evaluateTime >= m_TraceNormalizedTime)
    {
        m_UpdatePhase = UpdatePhase::UpdateTracing;
    }
}

bool EffectSplinePathTraceMovementBehaviour::OnUpdateTracing(Vector3 pos, float deltaTime)
{
    m_Transform->setRotation(Quaternion::LookRotation(m_Forward, m_Up));
    const Vector3 current = m_Transform->position();
    // At speed 5 and a frame of 0.02 seconds this moves at most 0.1 units, and it does not
    // overshoot the target.
    const Vector3 next = Vector3::MoveTowards(current, pos, m_Speed * deltaTime);
    if (m_Forward.sqrMagnitude() > k_Smallest)
    {
        m_Forward = next - current;
    }
    m_Transform->setPosition(next);
    const Ref<EffectMovementGenericBehaviour> component = owner();
    const Ref<PmrEntityPtr> target = component ? component->entityPtr() : nullptr;
    // A non-null target implies a non-null component, which the collision call below relies on.
    if (target && target->IsInHitMassRadius(next))
    {
        m_UpdatePhase = UpdatePhase::UpdateEndDelay;
        // Homing has no planned length, so the end is counted from the hit: a hit at 4 seconds
        // with a delay of 0.5 ends at 4.5.
        m_EndDuration = m_TimePassed + m_EndUpdateDelay;
        const std::uint32_t use = m_UseCount;
        if (!component->InvokeOnCollision(m_StartPosition, m_Transform->position()) || !IsSameUse(use))
        {
            return false;
        }
    }
    return true;
}

bool EffectSplinePathTraceMovementBehaviour::OnDelayUpdate(float deltaTime)
{
    if (!UpdateHitEvents(m_Transform->position(), deltaTime))
    {
        return false;
    }
    // Hit events can outlast the end delay; the action ends when both are over.
    if (m_HitEvents.empty() && m_UpdatePhase == UpdatePhase::UpdateEndDelay && m_TimePassed >= m_EndDuration)
    {
        if (const Ref<EffectMovementGenericBehaviour> component = owner())
        {
            component->EndOfAction();
        }
        return false;
    }
    return true;
}

} // namespace Palomir::EffectSystem
