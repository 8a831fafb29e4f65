/*
 * Reacts in two ways when another virtual camera becomes live: one processor moves a node along
 * its local z to suit the new field of view, the other hands the camera's aim to the map camera.
 * The node's distance follows from a half height that is measured once from its original placement
 * and then divided by the tangent of half the new angle.
 */
#include "Core/Runtime/CameraRig/SwitchVirtualCameraProcessor/SwitchProcessors.h"

#include "Base/Reflection/Reflect.h"
#include "CameraRig/VirtualCamera.h"
#include "Core/Runtime/CameraRig/PmrCameraLocator.h"
#include "Core/Runtime/CameraRig/RigMapCamera.h"
#include "Engine/Maths/Elementary.h"

namespace Palomir
{

PMR_REFLECT(KeepHeightAdjustDistanceWithFOV, Behaviour)
{
    PMR_FIELD(targetTransform);
    PMR_FIELD(referemceFOV);
}

PMR_REFLECT(CaculateAwakeEffectNodeDistanceProcessor, KeepHeightAdjustDistanceWithFOV, SwitchVirtualCameraInterface)
{
}

PMR_REFLECT(SwitchCameraRigPOVProcessor, Behaviour, SwitchVirtualCameraInterface)
{
}

namespace
{

float TanOfHalf(float degrees)
{
    return Elementary::Tan(degrees * 0.5f * Maths::Deg2Rad);
}

} // namespace

void KeepHeightAdjustDistanceWithFOV::CaculateDistanceWithFOV(float fov)
{
    // A camera may become live before this component's first frame, and must not move the node onto the camera.
    MeasureOnce();
    // A node placed at z 10 for 50 degrees has a half height of about 4.66, so it moves to about
    // 4.66 at 90 degrees and 17.4 at 30. The angle must be above 0, as its tangent is the divisor.
    targetTransform->setLocalPosition(
        Vector3(targetTransform->localPosition().xy(), m_ReferemceHeight / TanOfHalf(fov)));
}

void KeepHeightAdjustDistanceWithFOV::MeasureOnce()
{
    // After the first adjustment z no longer belongs to the reference angle, so measuring again
    // would give a wrong height. A later change of referemceFOV therefore has no effect.
    if (!m_IsMeasured)
    {
        m_ReferemceHeight = TanOfHalf(referemceFOV) * targetTransform->localPosition().z;
        m_IsMeasured = true;
    }
}

void CaculateAwakeEffectNodeDistanceProcessor::OnSwitchVirtualCameraAction(const Ref<VirtualCamera>& activeCamera,
                                                                           const Ref<VirtualCamera>&)
{
    if (activeCamera)
    {
        CaculateDistanceWithFOV(activeCamera->lens.fieldOfView);
    }
}

void SwitchCameraRigPOVProcessor::OnSwitchVirtualCameraAction(const Ref<VirtualCamera>& activeCamera,
                                                              const Ref<VirtualCamera>&)
{
    const Ref<PovAim> pov = activeCamera ? activeCamera->aim() : nullptr;
    const auto mapCamera = PmrCameraLocator::mainMapCamera().As<RigMapCamera>();
    // A camera without an aim leaves the map camera with the one it had.
    if (pov && mapCamera)
    {
        mapCamera->setPov(pov);
    }
}

} // namespace Palomir
