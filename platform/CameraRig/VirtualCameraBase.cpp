/*
 * Keeps a camera registered with the rig core while it is enabled, and works out its shot. An
 * update composes the pose and lens, copies them into the shot, and then hands that shot to the
 * extensions stage by stage, so that each builds on what came before.
 */
#include "CameraRig/VirtualCameraBase.h"

#include "Base/Reflection/Reflect.h"
#include "CameraRig/RigCore.h"
#include "CameraRig/RigExtensions.h"

namespace Engine
{

PMR_REFLECT(VirtualCameraBase, Behaviour)
{
    PMR_FIELD(priority);
    PMR_FIELD(follow);
    PMR_FIELD(lookAt);
}

void VirtualCameraBase::ForcePose(Vector3 position, Quaternion rotation)
{
    transform()->SetPositionAndRotation(position, rotation);
    m_Shot.position = position;
    m_Shot.rotation = rotation;
}

void VirtualCameraBase::OnEnable()
{
    RigCore::instance()->Add(*this);
}

void VirtualCameraBase::OnDisable()
{
    RigCore::instance()->Remove(*this);
}

void VirtualCameraBase::UpdateShot()
{
    const Lens lens = Compose();
    m_Shot = {transform()->position(), transform()->rotation(), lens};
    GetComponents(m_Extensions);
    for (const RigStage stage : {RigStage::Body, RigStage::Aim, RigStage::Noise, RigStage::Finalize})
    {
        // The stages are the outer loop, so the last extension has had its Body turn before the
        // first gets Aim.
        for (const Ref<RigExtension>& extension : m_Extensions)
        {
            if (extension && extension->isActiveAndEnabled())
            {
                extension->OnAfterStage(stage, m_Shot);
            }
        }
    }
}

void VirtualCameraBase::OnTookOver(const Ref<VirtualCameraBase>& previous)
{
    bool isShotStale = false;
    Send<RigExtension>([&](RigExtension& extension) {
        // `|=` does not short-circuit, so later extensions still hear of the takeover after one
        // has asked for an update.
        isShotStale |= extension.isActiveAndEnabled() && extension.OnTookOver(previous);
    });
    if (isShotStale && !isDestroyed())
    {
        UpdateShot();
    }
}

} // namespace Engine
