/*
 * Adjusts how the map camera moves: distance, framing zones, damping, offsets, blends, impulses
 * and recentering. Most calls write straight to the default camera's body, the impulse listener or
 * the aim, and the value stays until something else writes it. Temporary damping runs as a routine
 * instead, with one handle shared by the one-frame restore and the curve, so that a new one
 * replaces the old. Zoom curves and blends go through the rig core to its first virtual camera,
 * which need not be the default one.
 */
#include "Base/Collections/Lists.h"
#include "CameraRig/Impulses.h"
#include "CameraRig/RigCore.h"
#include "CameraRig/VirtualCamera.h"
#include "Core/Runtime/Animator/PoseHeightOffsetAsset.h"
#include "Core/Runtime/CameraRig/Common/RigFramingComponents.h"
#include "Core/Runtime/CameraRig/RigMapCamera.h"
#include "Core/Runtime/CameraRig/RigMapCameraDampingCurveAsset.h"
#include "Engine/Frame/Time.h"
#include "Engine/Rendering/Camera.h"

namespace Palomir
{

namespace
{

constexpr float k_NoDistance = -1.0f;
constexpr int k_HorizontalModel = 1;
constexpr int k_VerticalModel = 2;

} // namespace

float RigMapCamera::cameraDistance() const
{
    return m_FramingTransposer ? m_FramingTransposer->cameraDistance : k_NoDistance;
}

float RigMapCamera::maxCameraDistance() const
{
    return m_FramingTransposer ? m_FramingTransposer->maximumDistance : k_NoDistance;
}

float RigMapCamera::distance() const
{
    return m_FramingTransposer->cameraDistance;
}

void RigMapCamera::setDistance(float distance)
{
    m_FramingTransposer->cameraDistance = distance;
}

void RigMapCamera::SetDistanceOffset(float offset)
{
    defaultVcam->body()->cameraDistanceOffset = offset;
}

void RigMapCamera::DOCurveZoom(const AnimationCurve& curve, float duration, float speed)
{
    // The cast gives nothing when the first camera is of another kind, and the zoom is then
    // skipped. A tween component already on the camera is reused, so repeated zooms do not add
    // more.
    if (const auto camera = s_CameraRigCore()->firstVirtualCamera().As<VirtualCamera>())
    {
        camera->GetOrAddComponent<CameraRigFramingTransposerTween>()->DODistance(camera, curve, duration, speed);
    }
}

void RigMapCamera::SetDeadZone(float width, float height)
{
    if (m_FramingTransposer)
    {
        m_FramingTransposer->deadZone = {width, height};
    }
}

void RigMapCamera::SetSoftZone(float width, float height)
{
    if (m_FramingTransposer)
    {
        m_FramingTransposer->softZone = {width, height};
    }
}

Vector3 RigMapCamera::GetBodyDamping() const
{
    return m_FramingTransposer ? m_FramingTransposer->damping : Vector3::zero;
}

void RigMapCamera::SetBodyDamping(Vector3 damping)
{
    if (m_FramingTransposer)
    {
        m_FramingTransposer->damping = damping;
    }
}

void RigMapCamera::SetCameraDampingThenRestore_Impl(Vector3 damping)
{
    SetBodyDamping(damping);
    StartDampingRoutine(RestoreDamping());
}

void RigMapCamera::SetCameraDampingThenRestore(const Ref<PoseHeightOffsetAsset>& asset)
{
    if (asset->cameraDampConfig)
    {
        StartDampingRoutine(PlayDampingCurve(asset));
    }
}

void RigMapCamera::StartDampingRoutine(Routine routine)
{
    // Stopping first keeps an earlier restore or curve from writing over the new damping in a
    // later frame.
    StopRoutine(m_SetBodyDampingRoutine);
    m_SetBodyDampingRoutine = StartRoutine(std::move(routine));
}

Routine RigMapCamera::RestoreDamping()
{
    co_await NextFrame();
    // Returns to the damping at wake, not to the one before the call, so a second call within the
    // frame cannot make a temporary value permanent. With 1 at wake, two calls with zero still end
    // at 1.
    SetBodyDamping(m_CacheDamping);
    m_SetBodyDampingRoutine = nullptr;
}

Routine RigMapCamera::PlayDampingCurve(Ref<PoseHeightOffsetAsset> asset)
{
    const Ref<RigMapCameraDampingCurveAsset> config = asset->cameraDampConfig;
    float time = 0.0f;
    // The damping is written before the end is tested, so the last sample lies just past the end:
    // with a length of 0.5, a time of 0.5 goes on and 0.52 finishes.
    while (m_FramingTransposer && config && !config->OnUpdate(*m_FramingTransposer, m_CacheDamping, time))
    {
        time += Time::deltaTime();
        co_await NextFrame();
    }
    m_SetBodyDampingRoutine = nullptr;
}

void RigMapCamera::SetTrackedObjectOffset(Vector3 offset)
{
    const Ref<FramingTransposer> body = defaultVcam->body();
    // Saved before it is overwritten, so that resets unwind in reverse order. Starting from A and
    // setting B, then C, two resets give B and then A; a third changes nothing.
    m_RigMapCameraFollowState.push_back({body->trackedObjectOffset});
    body->trackedObjectOffset = offset;
}

void RigMapCamera::ResetTrackedObjectOffset()
{
    if (!m_RigMapCameraFollowState.empty())
    {
        defaultVcam->body()->trackedObjectOffset = PopLast(m_RigMapCameraFollowState).trackedObjectOffset;
    }
}

void RigMapCamera::SetCameraOffset(Vector3 offset)
{
    cameraOffset->setOffset(offset);
}

void RigMapCamera::SetCameraOffset_ApplyAfter(RigStage stage)
{
    cameraOffset->applyAfter = stage;
}

void RigMapCamera::SetDefaultBlend(BlendStyle style, float time, const AnimationCurve& customCurve)
{
    if (const Ref<RigBrain> brain = s_CameraRigCore()->firstBrain())
    {
        brain->defaultBlend = {style, time, customCurve};
    }
}

void RigMapCamera::StartBlend(const Ref<Camera>& camera, float duration, Ease)
{
    // Only a duration of exactly zero cuts. The blend is set first, so that it is in place when
    // the priority drops.
    SetDefaultBlend(duration == 0.0f ? BlendStyle::Cut : BlendStyle::EaseOut, duration, {});
    if (const auto outgoing = s_CameraRigCore()->firstVirtualCamera().As<VirtualCamera>())
    {
        outgoing->ForcePose(camera->transform()->position(), camera->transform()->rotation());
        outgoing->priority = static_cast<int>(VirtualCameraPriority::Lowest);
    }
}

Ref<ImpulseSource> RigMapCamera::GetSource(std::string_view impulseSourceName) const
{
    for (const Ref<ImpulseSource>& source : impulseSources)
    {
        // An empty name matches no source, not even an unnamed one, and goes on to the fallback.
        if (!impulseSourceName.empty() && source && source->name() == impulseSourceName)
        {
            return source;
        }
    }
    return At(impulseSources, 0);
}

void RigMapCamera::GenerateImpulse(std::string_view impulseSourceName, Vector3 position, Vector3 velocity,
                                   float attackTime, float sustainTime, float decayTime)
{
    const Ref<ImpulseSource> source = GetSource(impulseSourceName);
    // Set before the impulse is generated, so that this impulse already uses the new times.
    source->definition.envelope = {attackTime, sustainTime, decayTime};
    source->GenerateImpulseAt(position, velocity);
}

void RigMapCamera::GenerateImpulse(std::string_view impulseSourceName, Vector3 velocity)
{
    GetSource(impulseSourceName)->GenerateImpulse(velocity);
}

void RigMapCamera::SetImpulseListener_Use2DDistance(bool use2DDistance)
{
    impulseListener->use2DDistance = use2DDistance;
}

void RigMapCamera::SetImpulseListener_Gain(float gain)
{
    impulseListener->gain = gain;
}

void RigMapCamera::SetImpulseListener_ApplyAfter(RigStage stage)
{
    impulseListener->applyAfter = stage;
}

void RigMapCamera::SetImpulseListener_ChannelMask(int channelMask)
{
    impulseListener->channelMask = channelMask;
}

void RigMapCamera::setPov(Ref<PovAim> pov)
{
    m_Pov = std::move(pov);
    if (m_Pov)
    {
        m_Pov->horizontal.recentering = m_HorizontalRecentering;
        m_Pov->vertical.recentering = m_VerticalRecentering;
    }
}

void RigMapCamera::SetXAxisValue(float value)
{
    m_Pov->horizontal.value = value;
}

void RigMapCamera::SetYAxisValue(float value)
{
    m_Pov->vertical.value = value;
}

void RigMapCamera::EnableRecentering(bool enable, int model)
{
    if (m_lockRecentering || !m_Pov)
    {
        return;
    }
    // Each test excludes only the other axis's model, so any other number reaches both: 0 passes
    // both tests, while 1 passes this one alone.
    if (model != k_VerticalModel)
    {
        // Kept beside the aim so that `setPov` can carry it over to a replacement. A call that
        // returned above is not remembered.
        m_HorizontalRecentering = enable;
        m_Pov->horizontal.recentering = enable;
    }
    if (model != k_HorizontalModel)
    {
        m_VerticalRecentering = enable;
        m_Pov->vertical.recentering = enable;
    }
}

} // namespace Palomir
