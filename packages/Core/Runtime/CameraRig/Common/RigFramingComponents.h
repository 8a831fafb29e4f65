#pragma once

#include "Engine/Maths/AnimationCurve.h"
#include "Engine/Scenes/Behaviour.h"

namespace Engine
{
class FramingTransposer;
class RigBrain;
class VirtualCamera;
class VirtualCameraBase;
} // namespace Engine

namespace Palomir
{

/// Plays a zoom on the distance offset of a virtual camera's body, then disables itself and leaves the offset as it
/// last wrote it. The map camera adds it to a camera's object on demand.
class CameraRigFramingTransposerTween : public Behaviour
{
    PMR_DESCRIBED;

public:
    /// Starts, or starts again. The offset is `zoom` times the curve, which runs from 0 to 1 over `duration` seconds;
    /// `zoom` is first cut down to what the body's limits leave.
    void DODistance(const Ref<VirtualCamera>& virtualCamera, const AnimationCurve& curve, float duration, float zoom);

protected:
    void Update() override;

private:
    AnimationCurve m_AnimationCurve;
    float m_Duration = 0.0f;
    float m_Zoom = 0.0f;
    float m_TimePassed = 0.0f;
    float m_CameraDistanceOffset = 0.0f; ///< The body's at the start, for inspection.
    Ref<FramingTransposer> m_FramingTransposer;
};

/// Scales the damping of the live camera's body by how far the rendered camera moved in the last frame. It stands on
/// the brain's object.
class CameraRigFramingTransposerDistanceDamping : public Behaviour
{
    PMR_DESCRIBED;

public:
    /// Zero without a body.
    Vector3 currentDistanceDamping() const;

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    void OnCameraActivated(const Ref<VirtualCameraBase>& live, const Ref<VirtualCameraBase>& previous);
    void FindLiveBody();

    AnimationCurve m_DistanceDampingCurve; ///< The factor, by the square of (movement / scale).
    float m_DistanceDampingCurveScale = 1.0f;
    float m_XDamping = 1.0f;
    float m_YDamping = 1.0f;
    float m_ZDamping = 1.0f;
    bool m_CopyDampingFromVirtualCamera = false; ///< Each body that becomes live replaces the three above.

    Ref<RigBrain> m_Brain;
    Ref<FramingTransposer> m_CameraRigFramingTransposer;
    Ref<Transform> m_TargetCameraTransform;
    bool m_Dirty = false; ///< The live camera must be looked up again.
    Vector3 m_TargetCameraTransformLastPos;
};

/// Copies its own field to a body's distance offset late in every frame, so that an animation can drive that.
class CameraRigFramingTransposerDistanceOffsetProxy : public Behaviour
{
    PMR_DESCRIBED;

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    Ref<VirtualCamera> m_ActiveVirtualCamera;
    float m_CameraDistanceOffset = 0.0f;
    Ref<FramingTransposer> m_FramingTransposer;
};

} // namespace Palomir
