#pragma once

#include "Core/Runtime/GameEntity/PmrEntityPtr.h"
#include "EffectSystem/Runtime/Movement/EffectMovementBehaviourModuleAbstract.h"

namespace Palomir::EffectSystem
{

/// Animates the free end of a linking line between two points or two entities: it grows from the start to the end,
/// holds while connected, and shrinks back once disconnected, after which the effect times out and ends. A followed
/// entity that is gone disconnects the line.
class EffectMoveLineRendererModule : public EffectMovementBehaviourLineRendererModuleAbstract
{
    PMR_DESCRIBED;

public:
    /// A valid entity is followed with its offset; an invalid one only stops that end's following.
    void SetTarget(const Ref<PmrEntityPtr>& srcEntity, Vector3 srcOffset, const Ref<PmrEntityPtr>& tarEntity,
                   Vector3 tarOffset);
    /// The ends with the offsets of the last `SetTarget`; the moving end starts at the start.
    void SetPositions(Vector3 StartPoint, Vector3 EndPoint);
    void UnLinkEntityTargets(bool src, bool dst);

    void StartConnect() override;
    /// Forgets both entities; with no disconnect speed the line ends at once.
    void StartDisconnect() override;
    /// Tells the animations that the link ended, then times the movement out.
    void DOTimeout(Vector3 startPos, Vector3 endPos);

    void OnUpdate(float time, float deltaTime) override;
    void AppendHitEvent(float delay) override {}
    void EnableModule() override {}
    void DisableModule() override;

    Vector3 startPosition() const override { return m_StartPos; }
    Vector3 endPosition() const override { return m_EndPos; }
    Vector3 currentEndPosition() const override { return m_CurrentEndPosition; }
    LinkEffectState lineState() const { return m_LineState; }

    float connectSpeed = -1.0f;    ///< Units per second; not positive connects at once.
    float disconnectSpeed = -1.0f; ///< Units per second; not positive disconnects at once.

private:
    /// False when the followed ends sent the line to disconnect.
    void FollowEntities();
    /// True once the link is finished; false when a collision callback stopped the effect is told by `m_UseCount`.
    bool AnimateLink(float deltaTime);

    Vector3 m_StartOffset;
    Vector3 m_EndOffset;
    bool m_UpdateStartEntityPosition = false;
    bool m_UpdateEndEntityPosition = false;
    Vector3 m_StartPos;
    Vector3 m_EndPos;
    Ref<PmrEntityPtr> m_StartEntityPtr;
    Ref<PmrEntityPtr> m_EndEntityPtr;
    Vector3 m_CurrentEndPosition;
    LinkEffectState m_LineState = LinkEffectState::Disconnected;
};

} // namespace Palomir::EffectSystem
