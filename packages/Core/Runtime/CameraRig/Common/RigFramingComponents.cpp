/*
 * Three components that write to the framing body of a virtual camera. The tween and the proxy
 * both set `cameraDistanceOffset` outright, so on one body the later write wins; the damping
 * component sets `damping` instead. The tween is given its camera by each call, the proxy takes
 * its body once, and the damping component looks its body up again whenever the brain activates
 * another camera.
 */
#include "Core/Runtime/CameraRig/Common/RigFramingComponents.h"

#include "Base/Reflection/Reflect.h"
#include "CameraRig/RigBrain.h"
#include "CameraRig/VirtualCamera.h"
#include "Engine/Frame/Time.h"
#include "Engine/Rendering/Camera.h"

#include <algorithm>
#include <utility>

namespace Palomir
{

PMR_REFLECT(CameraRigFramingTransposerTween, Behaviour)
{
    PMR_RUNTIME_FIELD(m_CameraDistanceOffset);
}

PMR_REFLECT(CameraRigFramingTransposerDistanceDamping, Behaviour)
{
    PMR_FIELD(m_DistanceDampingCurve);
    PMR_FIELD(m_DistanceDampingCurveScale);
    PMR_FIELD(m_XDamping);
    PMR_FIELD(m_YDamping);
    PMR_FIELD(m_ZDamping);
    PMR_FIELD(m_CopyDampingFromVirtualCamera);
}

PMR_REFLECT(CameraRigFramingTransposerDistanceOffsetProxy, Behaviour)
{
    PMR_FIELD(m_ActiveVirtualCamera);
    PMR_FIELD(m_CameraDistanceOffset);
}

void CameraRigFramingTransposerTween::DODistance(const Ref<VirtualCamera>& virtualCamera, const AnimationCurve& curve,
                                                 float duration, float zoom)
{
    m_FramingTransposer = virtualCamera->body();
    if (!m_FramingTransposer)
    {
        setEnabled(false);
        return;
    }
    const FramingTransposer& body = *m_FramingTransposer;
    m_AnimationCurve = curve;
    m_Duration = duration;
    m_TimePassed = 0.0f;
    m_CameraDistanceOffset = body.cameraDistanceOffset;
    // The zoom is cut to the room between the body's own distance and its limit. At distance 15
    // with limits 5 and 20, a zoom of 8 becomes 5 and one of -12 becomes -10. The offset already
    // in place is not counted, as `Update` replaces it.
    m_Zoom = zoom > 0.0f ? std::min(zoom, body.maximumDistance - body.cameraDistance)
                         : std::max(zoom, body.minimumDistance - body.cameraDistance);
    if (!Maths::Approximately(m_Zoom, 0.0f))
    {
        setEnabled(true);
    }
}

void CameraRigFramingTransposerTween::Update()
{
    if (!m_FramingTransposer || m_TimePassed > m_Duration)
    {
        setEnabled(false);
        return;
    }
    // A duration of 0 would divide by zero, so it goes straight to the curve's value at 1.
    const float progress = m_Duration > 0.0f ? m_TimePassed / m_Duration : 1.0f;
    m_FramingTransposer->cameraDistanceOffset = m_AnimationCurve.Evaluate(progress) * m_Zoom;
    m_TimePassed += Time::deltaTime();
}

Vector3 CameraRigFramingTransposerDistanceDamping::currentDistanceDamping() const
{
    return m_CameraRigFramingTransposer ? m_CameraRigFramingTransposer->damping : Vector3::zero;
}

void CameraRigFramingTransposerDistanceDamping::Awake()
{
    m_Brain = GetComponent<RigBrain>();
    m_TargetCameraTransform = GetComponentInChildren<Camera>()->transform();
    m_TargetCameraTransformLastPos = m_TargetCameraTransform->position();
    m_Dirty = true;
    if (m_Brain)
    {
        m_Brain->onCameraActivated += Bind(this, &CameraRigFramingTransposerDistanceDamping::OnCameraActivated);
    }
}

void CameraRigFramingTransposerDistanceDamping::LateUpdate()
{
    const Vector3 position = m_TargetCameraTransform->position();
    // Stores the new position while taking the old one. It runs before the branches, so the frame
    // spent on a lookup still updates it and the next movement covers one frame only.
    const Vector3 movement = position - std::exchange(m_TargetCameraTransformLastPos, position);
    if (m_Dirty)
    {
        FindLiveBody();
    }
    else if (m_CameraRigFramingTransposer)
    {
        // Both sides stay squared, which saves a square root: a movement of 0.5 with a scale of 2
        // reads the curve at 0.25 / 4 = 0.0625. The scale must not be 0.
        const float sqrScale = m_DistanceDampingCurveScale * m_DistanceDampingCurveScale;
        const float factor = m_DistanceDampingCurve.Evaluate(movement.sqrMagnitude() / sqrScale);
        m_CameraRigFramingTransposer->damping = Vector3(m_XDamping, m_YDamping, m_ZDamping) * factor;
    }
}

void CameraRigFramingTransposerDistanceDamping::OnCameraActivated(const Ref<VirtualCameraBase>&,
                                                                  const Ref<VirtualCameraBase>&)
{
    // Letting go of the old body at once keeps `LateUpdate` from writing to a camera that is no
    // longer live. The new one is looked up there, not here.
    m_CameraRigFramingTransposer = nullptr;
    m_Dirty = true;
}

void CameraRigFramingTransposerDistanceDamping::FindLiveBody()
{
    const Ref<VirtualCamera> live = m_Brain ? m_Brain->liveCamera().As<VirtualCamera>() : nullptr;
    m_CameraRigFramingTransposer = live ? live->body() : nullptr;
    // `m_Dirty` stays set when the live camera has no such body or is of another kind, so the
    // lookup is repeated every frame until it succeeds.
    if (!m_CameraRigFramingTransposer)
    {
        return;
    }
    m_Dirty = false;
    if (m_CopyDampingFromVirtualCamera)
    {
        // The copy is taken before this component first scales the newly found body, because the
        // scaled values then overwrite the body's own.
        const Vector3 damping = m_CameraRigFramingTransposer->damping;
        m_XDamping = damping.x;
        m_YDamping = damping.y;
        m_ZDamping = damping.z;
    }
}

void CameraRigFramingTransposerDistanceOffsetProxy::Awake()
{
    // The body is taken only here, so the camera must be set by now, and one assigned later has no
    // effect.
    m_FramingTransposer = m_ActiveVirtualCamera->body();
}

void CameraRigFramingTransposerDistanceOffsetProxy::LateUpdate()
{
    if (m_FramingTransposer)
    {
        m_FramingTransposer->cameraDistanceOffset = m_CameraDistanceOffset;
    }
}

} // namespace Palomir
