#pragma once

#include "Engine/Scenes/Behaviour.h"

namespace Palomir::SceneSystem::TerrainSupport
{

/// Turns its object towards the camera, late in the frame, only in frames in which the map camera's angle changed.
/// While the game is playing it follows the map camera when `useMapCamera` is set; otherwise `target`. Without a
/// target it does nothing. With a positive `lookAtSpeed` it may need several such frames to arrive.
class BillboardConstraintLateUpdate : public Behaviour
{
    PMR_DESCRIBED;

public:
    /// The look rotation times the inverse of the rotation that looks along `pointAxis` with `upAxis` up.
    Quaternion GetUserLookRotation(Quaternion lookRotation) const;

    bool vertical = false; ///< Also tilts towards the camera; otherwise it stays upright.
    bool useMapCamera = true;
    float lookAtSpeed = 0.0f;             ///< Degrees per second; 0 or less turns at once.
    Vector3 pointAxis = Vector3::forward; ///< The object's axis that points along the look direction.
    Vector3 upAxis = Vector3::up;         ///< The object's axis that points up.
    Ref<Transform> target;
    bool lookForward = false; ///< Looks along the target's back axis, not its forward axis.

protected:
    void Awake() override;

private:
    void LateUpdate() override;

    Ref<Transform> m_CachedTransform;
    int m_LastUpdateFrameCount = -1;
};

} // namespace Palomir::SceneSystem::TerrainSupport
