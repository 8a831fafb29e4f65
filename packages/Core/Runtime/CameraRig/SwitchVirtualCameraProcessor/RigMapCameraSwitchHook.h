#pragma once

#include "Base/Objects/Ref.h"

#include <vector>

namespace Engine
{
class Component;
class VirtualCamera;
class VirtualCameraBase;
} // namespace Engine

namespace Palomir
{

/// Reacts when the rig shows another virtual camera.
class SwitchVirtualCameraInterface : public virtual Object
{
public:
    /// Either is empty where there was no camera, or one that is not a plain virtual camera.
    virtual void OnSwitchVirtualCameraAction(const Ref<VirtualCamera>& activeCamera,
                                             const Ref<VirtualCamera>& mActiveCameraPreviousFrame) = 0;
};

/// Passes a brain's camera changes on to processors. The game code makes and keeps it, and binds
/// `OnCameraActivatedAction` to the brain's `onCameraActivated`.
class RigMapCameraSwitchHook : public virtual Object
{
public:
    void OnCameraActivatedAction(const Ref<VirtualCameraBase>& active, const Ref<VirtualCameraBase>& previous);

    /// Told in order; one that is no `SwitchVirtualCameraInterface` is skipped.
    std::vector<Ref<Component>> switchVirtualCameraProcessors;
};

} // namespace Palomir
