/*
 * Three components that supply cameras with targets or turn a target group. The first writes its
 * own `follow` and `lookAt` to a virtual camera, repeatedly if asked; the second copies those of
 * the map camera's default camera once per enable. The third reads two members of a group each
 * frame and turns the group's transform towards the line between them.
 */
#include "Core/Runtime/CameraRig/Common/RigTargetComponents.h"

#include "Base/Collections/Lists.h"
#include "Base/Reflection/Reflect.h"
#include "CameraRig/TargetGroup.h"
#include "CameraRig/VirtualCamera.h"
#include "Core/Runtime/CameraRig/PmrCameraLocator.h"
#include "Core/Runtime/CameraRig/RigMapCamera.h"
#include "Engine/Frame/Time.h"

namespace Palomir
{

PMR_REFLECT(CameraRigSetFollowLookAt, RigExtension)
{
    PMR_FIELD(virtualCamera);
    PMR_FIELD(isUpdateCheck);
    PMR_FIELD(follow);
    PMR_FIELD(lookAt);
}

PMR_REFLECT(CameraRigSetFollowLookAtWithMapCamera, Behaviour)
{
}

PMR_REFLECT(RigMapCameraDueTargetGroupForward, Behaviour)
{
    PMR_FIELD(m_Speed);
    PMR_FIELD(m_SourceIndex);
    PMR_FIELD(m_TargetIndex);
}

void CameraRigSetFollowLookAt::OnEnable()
{
    if (!virtualCamera)
    {
        virtualCamera = GetComponent<VirtualCameraBase>();
    }
    Apply();
}

void CameraRigSetFollowLookAt::OnAfterStage(RigStage stage, Shot&)
{
    // The hook receives a stage each time, and picking one keeps the targets from being written
    // again at the others.
    if (isUpdateCheck && stage == RigStage::Aim)
    {
        Apply();
    }
}

bool CameraRigSetFollowLookAt::OnTookOver(const Ref<VirtualCameraBase>&)
{
    Apply();
    return true;
}

void CameraRigSetFollowLookAt::Apply() const
{
    // Both are copied even when unset, so a null here clears the camera's own target.
    virtualCamera->follow = follow;
    virtualCamera->lookAt = lookAt;
}

void CameraRigSetFollowLookAtWithMapCamera::Awake()
{
    m_VirtualCamera = GetComponent<VirtualCamera>();
}

void CameraRigSetFollowLookAtWithMapCamera::OnEnable()
{
    const auto mapCamera = PmrCameraLocator::mainMapCamera().As<RigMapCamera>();
    if (mapCamera && m_VirtualCamera)
    {
        // This is a copy, not a link: if the default camera gets other targets later, this one
        // keeps the old ones until it is enabled again.
        m_VirtualCamera->follow = mapCamera->defaultVcam->follow;
        m_VirtualCamera->lookAt = mapCamera->defaultVcam->lookAt;
    }
}

void RigMapCameraDueTargetGroupForward::Start()
{
    m_CameraRigTargetGroup = GetComponent<TargetGroup>();
    m_CachedTransform = transform();
}

void RigMapCameraDueTargetGroupForward::LateUpdate()
{
    if (!m_CameraRigTargetGroup || m_CameraRigTargetGroup->targets.size() < 2)
    {
        return;
    }
    const Ref<Transform> source = MemberAt(m_SourceIndex);
    const Ref<Transform> target = MemberAt(m_TargetIndex);
    if (source && target)
    {
        // The order matters: the group faces from source to target, and swapping the indices turns
        // it round. At a speed of 90 and a frame of 0.02 seconds it turns by 1.8 degrees at most.
        const Quaternion goal = Quaternion::LookRotation((target->position() - source->position()).normalized());
        m_CachedTransform->setRotation(
            Quaternion::RotateTowards(m_CachedTransform->rotation(), goal, m_Speed * Time::deltaTime()));
    }
}

Ref<Transform> RigMapCameraDueTargetGroupForward::MemberAt(int index) const
{
    const auto& members = m_CameraRigTargetGroup->targets;
    // An index out of range gives null just as a member without a target does, so the caller has
    // one case to skip.
    return index >= 0 && index < CountOf(members) ? members[index].target : nullptr;
}

} // namespace Palomir
