/*
 * Points the virtual cameras at what they follow and look at, and switches between the default
 * camera and the no-follow one. Calls that name a target for the default camera end in two setters
 * here, and the follow setter also raises `isFirstSetFollow`. That flag decides whether a later
 * switch to the no-follow camera waits or happens at once. Retargeting all enabled cameras writes
 * to them directly and leaves the flag alone. Entity pointers are first turned into transforms,
 * with null for one that is not valid.
 */
#include "CameraRig/RigCore.h"
#include "CameraRig/TargetGroup.h"
#include "CameraRig/VirtualCamera.h"
#include "Core/Runtime/CameraRig/Common/RigTargetComponents.h"
#include "Core/Runtime/CameraRig/CommonVirtualCameraControl.h"
#include "Core/Runtime/CameraRig/RigMapCamera.h"
#include "Core/Runtime/GameEntity/PmrEntityPtr.h"
#include "Core/Runtime/Pools/WeakPtr.h"

namespace Palomir
{

namespace
{

constexpr float k_NoFollowDelaySeconds = 0.5f;

Ref<Transform> FollowTargetOf(const Ref<PmrEntityPtr>& targetPtr)
{
    const Ref<IPmrEntity> entity = WeakPtrUtils::IsVaild(targetPtr) ? targetPtr->target() : nullptr;
    return entity ? entity->cameraFollowTarget() : nullptr;
}

bool LooksAtGroup(const VirtualCameraBase& camera)
{
    return camera.lookAt && camera.lookAt->GetComponentInChildren<TargetGroup>(true);
}

} // namespace

bool RigMapCamera::GetFollowTarget(Ref<Transform>& target) const
{
    target = defaultVcam->follow.Get();
    return target != nullptr;
}

bool RigMapCamera::GetLookAtTarget(Ref<Transform>& target) const
{
    target = defaultVcam->lookAt.Get();
    return target != nullptr;
}

void RigMapCamera::SetDefaultCameraTarget()
{
    SetLookAt(m_DefaultLookAtTarget);
    SetFollowTarget(m_DefaultFollowTarget);
}

void RigMapCamera::SetDefaultCameraTarget(Vector3 lookAt, Vector3 follow)
{
    SetDefaultCameraTargetLookAt(lookAt);
    SetDefaultCameraTargetFollow(follow);
    SetDefaultCameraTarget();
}

void RigMapCamera::SetDefaultCameraTargetLookAt(Vector3 position)
{
    m_DefaultLookAtTarget->setPosition(position);
}

void RigMapCamera::SetDefaultCameraTargetFollow(Vector3 position)
{
    m_DefaultFollowTarget->setPosition(position);
}

void RigMapCamera::SetLookAt(const Ref<Transform>& target)
{
    defaultVcam->lookAt = target;
}

void RigMapCamera::SetLookAt(Vector3 position, bool)
{
    spot->setPosition(position);
    SetLookAt(spot);
}

void RigMapCamera::SetFollowTarget(const Ref<Transform>& target)
{
    defaultVcam->follow = target;
    // Raised for a null target too, so a switch after `StopFollow` also waits.
    isFirstSetFollow = true;
}

void RigMapCamera::SetFollowTarget(const Ref<PmrEntityPtr>& targetPtr, bool)
{
    SetFollowTarget(FollowTargetOf(targetPtr));
}

void RigMapCamera::StartFollow(const Ref<PmrEntityPtr>& targetPtr, bool now)
{
    SetFollowTarget(targetPtr, now);
    SetLookAt(FollowTargetOf(targetPtr));
}

void RigMapCamera::StopFollow()
{
    SetFollowTarget(nullptr);
    SetLookAt(nullptr);
}

void RigMapCamera::SetActiveVirtualCameraFollowLookAt(const Ref<Transform>& follow, const Ref<Transform>& lookAt)
{
    for (const Ref<VirtualCameraBase>& camera : s_CameraRigCore()->virtualCameras())
    {
        if (camera->GetComponent<CameraRigSetFollowLookAt>())
        {
            continue;
        }
        // Set before the group test, since a camera that looks at a group still changes what it
        // follows.
        camera->follow = follow;
        if (!LooksAtGroup(*camera))
        {
            camera->lookAt = lookAt;
        }
    }
}

void RigMapCamera::ActiveNoFollowCamera()
{
    // Stopping the pending switch restarts the wait: calls at 0 and 0.3 seconds switch at 0.8, not
    // at 0.5.
    StopRoutine(delayExecutionRoutine);
    if (isFirstSetFollow)
    {
        delayExecutionRoutine = StartRoutine(SwitchToNoFollowCameraLater());
    }
    else
    {
        SwitchToNoFollowCamera();
    }
}

void RigMapCamera::ResetFollow()
{
    // Without this, a pending switch would turn the camera on again after the reset.
    StopRoutine(delayExecutionRoutine);
    if (const Ref<VirtualCamera> camera = FindNoFollowCamera())
    {
        camera->setEnabled(false);
    }
}

bool RigMapCamera::SwitchToNoFollowCamera()
{
    const Ref<VirtualCamera> camera = FindNoFollowCamera();
    if (!camera)
    {
        return false;
    }
    // Moved before it is enabled, so that it does not take the view from its old place. Only the
    // position is copied; the camera keeps its own rotation.
    camera->transform()->setPosition(defaultVcam->transform()->position());
    camera->setEnabled(true);
    return true;
}

Routine RigMapCamera::SwitchToNoFollowCameraLater()
{
    co_await WaitSeconds(k_NoFollowDelaySeconds);
    if (SwitchToNoFollowCamera())
    {
        // Cleared only after a real switch, so that the next one is immediate unless the follow
        // target is set again. Without a no-follow camera the flag stays up, and a later call
        // waits again.
        isFirstSetFollow = false;
    }
}

Ref<VirtualCamera> RigMapCamera::FindNoFollowCamera() const
{
    return virtualCameraControl ? virtualCameraControl->GetVirtualCamera("NoFollow") : nullptr;
}

} // namespace Palomir
