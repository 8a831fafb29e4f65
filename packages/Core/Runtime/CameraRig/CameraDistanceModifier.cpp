/*
 * Sends each zoom request to one of two places, chosen by the lens's projection at the time of the
 * call: the body's `cameraDistance`, or an orthographic size. The orthographic size is kept as a
 * target, which `OnUpdate` moves the lens towards while smoothing is on. A jump has to set lens,
 * target and velocity together, which the reset methods do.
 */
#include "Core/Runtime/CameraRig/CameraDistanceModifier.h"

#include "CameraRig/VirtualCamera.h"
#include "Engine/Frame/Time.h"
#include "Engine/Rendering/Camera.h"

namespace Palomir
{

RigMapCamera::CameraDistanceModifier::CameraDistanceModifier(Ref<Camera> camera, Ref<VirtualCamera> defaultVcam,
                                                             Ref<FramingTransposer> body)
    : m_Camera(std::move(camera)), m_DefaultVcam(std::move(defaultVcam)), m_FramingTransposer(std::move(body))
{
}

bool RigMapCamera::CameraDistanceModifier::isOrthographic() const
{
    return m_DefaultVcam->lens.orthographic;
}

float RigMapCamera::CameraDistanceModifier::distance() const
{
    return isOrthographic() ? m_TargetOrthographicSize : m_FramingTransposer->cameraDistance;
}

void RigMapCamera::CameraDistanceModifier::setDistance(float distance)
{
    if (!isOrthographic())
    {
        m_FramingTransposer->cameraDistance = distance;
        return;
    }
    m_TargetOrthographicSize = distance;
    if (!m_EnableOrthographicSmooth)
    {
        // Without smoothing `OnUpdate` does nothing, so the lens has to take the size here.
        m_DefaultVcam->lens.orthographicSize = distance;
    }
}

float RigMapCamera::CameraDistanceModifier::currentDistance() const
{
    return isOrthographic() ? m_Camera->orthographicSize : m_FramingTransposer->finalCameraDistance();
}

void RigMapCamera::CameraDistanceModifier::SetCameraDistance(float distance, bool immediate)
{
    if (!isOrthographic())
    {
        m_FramingTransposer->cameraDistance = Limit(distance);
    }
    else if (immediate)
    {
        ResetOrthographicSizeSmoothDamp(distance);
    }
    else
    {
        m_TargetOrthographicSize = Limit(distance);
    }
}

void RigMapCamera::CameraDistanceModifier::ResetOrthographicSizeSmoothDamp()
{
    // A velocity left from an earlier move would push the lens off its resting size. The target
    // starts at 0, so until a reset or a setter runs, smoothing would shrink the lens towards
    // that.
    m_OrthographicVelocity = 0.0f;
    m_TargetOrthographicSize = m_DefaultVcam->lens.orthographicSize;
}

void RigMapCamera::CameraDistanceModifier::ResetOrthographicSizeSmoothDamp(float distance)
{
    m_DefaultVcam->lens.orthographicSize = Limit(distance);
    // The reset copies the target from the lens, so the lens must have its size first. With limits
    // 5 and 20, a request for 30 leaves both at 20.
    ResetOrthographicSizeSmoothDamp();
}

void RigMapCamera::CameraDistanceModifier::OnUpdate()
{
    if (m_EnableOrthographicSmooth)
    {
        float& size = m_DefaultVcam->lens.orthographicSize;
        size = Maths::SmoothDamp(size, m_TargetOrthographicSize, m_OrthographicVelocity, m_OrthographicSmoothTime,
                                 Maths::Infinity, Time::deltaTime());
    }
}

// The reference leads into the body, so setting a limit changes the body's own field.
float& RigMapCamera::CameraDistanceModifier::MinimumField() const
{
    return isOrthographic() ? m_FramingTransposer->minimumOrthographicSize : m_FramingTransposer->minimumDistance;
}

float& RigMapCamera::CameraDistanceModifier::MaximumField() const
{
    return isOrthographic() ? m_FramingTransposer->maximumOrthographicSize : m_FramingTransposer->maximumDistance;
}

} // namespace Palomir
