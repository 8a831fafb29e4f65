#pragma once

#include "Base/Objects/Ref.h"
#include "Base/Reflection/Described.h"
#include "Engine/Maths/Vector3.h"
#include "Tween/Ease.h"

#include <string>
#include <utility>

namespace Engine
{
class Transform;
} // namespace Engine

namespace Palomir
{

/// Keeps a node, such as a hang point, at a source node's world position. Its owner calls `OnLateUpdate` every frame.
/// It owns neither node, and rests while one is missing or nothing hangs from the target.
class TransformWorldPositionSyncData
{
    PMR_DESCRIBED;

public:
    enum class PositionUpdateFunc
    {
        None = 0,
        SetPosition = 1,                 ///< Exactly at the source, without the offset.
        SetPositionWithThursholdY = 2,   ///< The height jumps once it is off by the threshold.
        TweenPositionWithThursholdY = 3, ///< The height follows, the faster the more thresholds it is off.
        SmoothDamp = 4,
        SmoothDampDistance = 5, ///< The smooth time grows with the distance, counted in thresholds.
    };

    const Ref<Transform>& source() const { return m_Source; }

    const Ref<Transform>& target() const { return m_Target; }
    void setTarget(Ref<Transform> target) { m_Target = std::move(target); }

    /// The name of the actor's node that is to be the source.
    const std::string& sourceName() const { return m_SourceName; }
    void setSourceName(std::string name) { m_SourceName = std::move(name); }

    /// Starts to follow the node, from exactly its position.
    void SetSource(Ref<Transform> sourceNode);
    void ClearSource();
    void OnDestroy() { ClearSource(); }

    void OnLateUpdate();

    /// Lifts the target for a pose that stands higher, if this record is authored to.
    void SetPoseFootHeight(float offset);

    /// Which fields an editor should show.
    bool SupportSource() const { return m_SourceName.empty(); }
    bool SupportThurshold() const { return m_UpdateFunc != PositionUpdateFunc::SetPosition; }
    bool SupportEase() const { return m_UpdateFunc == PositionUpdateFunc::TweenPositionWithThursholdY; }

    bool enabled = false;

private:
    Vector3 NextPosition(Vector3 current, Vector3 source);

    /// Both heights are without the offset.
    float NextHeight(float current, float source) const;

    Vector3 Damp(Vector3 current, Vector3 source, float smoothTime);

    PositionUpdateFunc m_UpdateFunc = PositionUpdateFunc::None;
    Ref<Transform> m_Source;
    Vector3 m_WorldOffset;
    bool m_LockRotation = false; ///< Keeps the target's world rotation at the identity.
    std::string m_SourceName;
    float m_Thurshold = 0.5f;
    Ref<Transform> m_Target;
    Ease m_SpeedEase = Ease::Linear;
    float m_SpeedScale = 1.0f; ///< A speed for the tweened height, a smooth time for the damped functions.
    Vector3 m_CurrentVelocity;
    bool m_SyncPoseFootHeight = false;
};

} // namespace Palomir
