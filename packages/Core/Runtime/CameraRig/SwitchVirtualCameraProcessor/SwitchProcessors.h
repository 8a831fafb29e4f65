#pragma once

#include "Core/Runtime/CameraRig/SwitchVirtualCameraProcessor/RigMapCameraSwitchHook.h"
#include "Engine/Scenes/Behaviour.h"

namespace Palomir
{

/// Keeps a node in front of the camera at the same apparent size when the field of view changes, by moving it along its
/// local z. The size to keep is measured on the first frame.
class KeepHeightAdjustDistanceWithFOV : public Behaviour
{
public:
    /// `fov` is in degrees.
    void CaculateDistanceWithFOV(float fov);

    Ref<Transform> targetTransform;
    float referemceFOV = 50.0f; ///< The field of view that the node was placed for.

protected:
    void Start() override { MeasureOnce(); }

private:
    void MeasureOnce();

    float m_ReferemceHeight = 0.0f; ///< Half the view's height at the node.
    bool m_IsMeasured = false;
};

/// Adjusts its node to the lens of each plain virtual camera that becomes live.
class CaculateAwakeEffectNodeDistanceProcessor : public KeepHeightAdjustDistanceWithFOV,
                                                 public SwitchVirtualCameraInterface
{
public:
    void OnSwitchVirtualCameraAction(const Ref<VirtualCamera>& activeCamera, const Ref<VirtualCamera>&) override;
};

/// Hands the aim of each virtual camera that becomes live, if it has one, to the map camera.
class SwitchCameraRigPOVProcessor : public Behaviour, public SwitchVirtualCameraInterface
{
public:
    void OnSwitchVirtualCameraAction(const Ref<VirtualCamera>& activeCamera, const Ref<VirtualCamera>&) override;
};

} // namespace Palomir
