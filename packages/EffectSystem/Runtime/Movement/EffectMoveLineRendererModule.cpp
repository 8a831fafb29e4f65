/*
 * Runs a line between two ends as a small state machine: the moving end travels from the start to
 * the target, stays on it while connected, and draws back when the link is broken. Each update
 * first refreshes the ends from any followed entities, then moves the line's end, and then either
 * redraws the line or reports the timeout. Callbacks may end the current use midway, so the use
 * count is compared after them before anything more is done.
 */
#include "EffectSystem/Runtime/Movement/EffectMoveLineRendererModule.h"

#include "Base/Reflection/Reflect.h"
#include "EffectSystem/Runtime/Movement/EffectMovementGenericBehaviour.h"
#include "Engine/Scenes/Transform.h"

#include <limits>

namespace Palomir::EffectSystem
{

PMR_REFLECT_ENUM(LinkEffectState, Connecting, Connected, Disconnecting, Disconnected);

PMR_REFLECT(EffectMoveLineRendererModule, EffectMovementBehaviourLineRendererModuleAbstract)
{
    PMR_FIELD(connectSpeed);
    PMR_FIELD(disconnectSpeed);
}

namespace
{
// No positive float is smaller, so a speed below this is zero or negative and means an instant
// change.
constexpr float k_Smallest = std::numeric_limits<float>::denorm_min();
/// The moving end has arrived within 0.1 units.
constexpr float k_SqrArrived = 0.01f;

bool IsValid(const Ref<PmrEntityPtr>& entity)
{
    return entity && entity->isTargetVaild();
}
} // namespace

void EffectMoveLineRendererModule::SetTarget(const Ref<PmrEntityPtr>& srcEntity, Vector3 srcOffset,
                                             const Ref<PmrEntityPtr>& tarEntity, Vector3 tarOffset)
{
    if (IsValid(srcEntity))
    {
        m_StartEntityPtr = srcEntity;
        m_StartOffset = srcOffset;
        m_UpdateStartEntityPosition = true;
    }
    else
    {
        // The old entity and offset remain stored, but this end is no longer followed and keeps
        // its last position.
        m_UpdateStartEntityPosition = false;
    }
    if (IsValid(tarEntity))
    {
        m_EndEntityPtr = tarEntity;
        m_EndOffset = tarOffset;
        m_UpdateEndEntityPosition = true;
    }
    else
    {
        m_UpdateEndEntityPosition = false;
    }
}

void EffectMoveLineRendererModule::SetPositions(Vector3 StartPoint, Vector3 EndPoint)
{
    // Uses the offsets stored by SetTarget, so that call comes first when they matter: start (0,
    // 0, 0) with offset (0, 1, 0) gives (0, 1, 0).
    m_StartPos = StartPoint + m_StartOffset;
    m_EndPos = EndPoint + m_EndOffset;
    // The line starts with no length and grows from its start.
    m_CurrentEndPosition = m_StartPos;
}

void EffectMoveLineRendererModule::UnLinkEntityTargets(bool src, bool dst)
{
    if (src)
    {
        m_StartEntityPtr = nullptr;
        m_UpdateStartEntityPosition = false;
    }
    if (dst)
    {
        m_EndEntityPtr = nullptr;
        m_UpdateEndEntityPosition = false;
    }
}

void EffectMoveLineRendererModule::StartConnect()
{
    // Must precede the first update of a new use, because the Disconnected state left by
    // DisableModule counts as finished and would raise the timeout. The moving end continues from
    // wherever it is.
    m_LineState = LinkEffectState::Connecting;
}

void EffectMoveLineRendererModule::StartDisconnect()
{
    m_LineState = LinkEffectState::Disconnecting;
    // With both entities released, the ends stay frozen where they were while the line draws back.
    UnLinkEntityTargets(true, true);
    if (disconnectSpeed < k_Smallest)
    {
        m_LineState = LinkEffectState::Disconnected;
        DOTimeout(m_CurrentEndPosition, m_CurrentEndPosition);
    }
}

void EffectMoveLineRendererModule::DOTimeout(Vector3 startPos, Vector3 endPos)
{
    // Read before the event, whose handlers may end this use; the owner's timeout then must not be
    // raised for the next one.
    const std::uint32_t use = m_UseCount;
    InvokeEndLinkEvent();
    const Ref<EffectMovementGenericBehaviour> component = owner();
    if (component && IsSameUse(use))
    {
        component->DOTimeout(startPos, endPos);
    }
}

void EffectMoveLineRendererModule::FollowEntities()
{
    if (m_UpdateStartEntityPosition)
    {
        if (!IsValid(m_StartEntityPtr))
        {
            // Losing a followed entity breaks the link. The early return leaves the last known
            // position in place for the line to draw back to.
            m_LineState = LinkEffectState::Disconnecting;
            return;
        }
        m_StartPos = m_StartEntityPtr->cachedTransform()->position() + m_StartOffset;
    }
    if (m_UpdateEndEntityPosition)
    {
        if (!IsValid(m_EndEntityPtr))
        {
            m_LineState = LinkEffectState::Disconnecting;
            return;
        }
        m_EndPos = m_EndEntityPtr->cachedTransform()->position() + m_EndOffset;
    }
}

// Moves the line's end by one step and answers true once the link has ended.
bool EffectMoveLineRendererModule::AnimateLink(float deltaTime)
{
    const auto connected = [&] {
        // Set before the callback, so that a StartDisconnect made inside it is not overwritten,
        // and so that one connection reports only one collision.
        m_LineState = LinkEffectState::Connected;
        if (const Ref<EffectMovementGenericBehaviour> component = owner())
        {
            component->InvokeOnCollision(m_StartPos, m_EndPos);
        }
    };
    switch (m_LineState)
    {
    case LinkEffectState::Disconnected:
        return true;
    case LinkEffectState::Disconnecting:
        if (disconnectSpeed < k_Smallest)
        {
            m_CurrentEndPosition = m_StartPos;
            m_LineState = LinkEffectState::Disconnected;
            return true;
        }
        m_CurrentEndPosition = Vector3::MoveTowards(m_CurrentEndPosition, m_StartPos, disconnectSpeed * deltaTime);
        if ((m_StartPos - m_CurrentEndPosition).sqrMagnitude() < k_SqrArrived)
        {
            m_LineState = LinkEffectState::Disconnected;
            return true;
        }
        return false;
    case LinkEffectState::Connected:
        // Closes the gap of under 0.1 units that arrival may leave, and keeps the end on a moving
        // target.
        m_CurrentEndPosition = m_EndPos;
        return false;
    case LinkEffectState::Connecting:
        if (connectSpeed < k_Smallest)
        {
            m_CurrentEndPosition = m_EndPos;
            connected();
            return false;
        }
        // At speed 10 and a delta of 0.02 the end moves 0.2 units per update, so a target 1 unit
        // away is reached on the fifth.
        m_CurrentEndPosition = Vector3::MoveTowards(m_CurrentEndPosition, m_EndPos, connectSpeed * deltaTime);
        if ((m_EndPos - m_CurrentEndPosition).sqrMagnitude() < k_SqrArrived)
        {
            connected();
        }
        return false;
    }
    return false;
}

void EffectMoveLineRendererModule::OnUpdate(float time, float deltaTime)
{
    FollowEntities();
    // Taken before the animation because the collision callback runs inside it.
    const std::uint32_t use = m_UseCount;
    const bool finished = AnimateLink(deltaTime);
    if (!IsSameUse(use))
    {
        return; // The collision callback stopped the effect.
    }
    if (finished)
    {
        DOTimeout(m_StartPos, m_CurrentEndPosition);
        return;
    }
    UpdateLineRenderers();
}

void EffectMoveLineRendererModule::DisableModule()
{
    // Everything of this use goes, offsets included: the next user's positions would carry them otherwise.
    UnLinkEntityTargets(true, true);
    m_StartOffset = Vector3::zero;
    m_EndOffset = Vector3::zero;
    m_LineState = LinkEffectState::Disconnected;
    RecycleLineRendererAnimations();
    // The base goes last, after this module's own state is cleared and its line animations are
    // recycled.
    EffectMovementBehaviourLineRendererModuleAbstract::DisableModule();
}

} // namespace Palomir::EffectSystem
