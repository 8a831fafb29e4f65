/*
 * Forwards each change of virtual camera to a list of components in list order, after narrowing
 * both cameras to the plain virtual camera type.
 */
#include "Core/Runtime/CameraRig/SwitchVirtualCameraProcessor/RigMapCameraSwitchHook.h"

#include "Base/Reflection/Reflect.h"
#include "CameraRig/VirtualCamera.h"

namespace Palomir
{

PMR_REFLECT(RigMapCameraSwitchHook)
{
    PMR_FIELD(switchVirtualCameraProcessors);
}

void RigMapCameraSwitchHook::OnCameraActivatedAction(const Ref<VirtualCameraBase>& active,
                                                     const Ref<VirtualCameraBase>& previous)
{
    // By index: a processor may change the list.
    for (size_t index = 0; index < switchVirtualCameraProcessors.size(); ++index)
    {
        // The size is read again each turn, so an entry appended by an earlier processor is told
        // of this same change.
        if (const auto processor = switchVirtualCameraProcessors[index].As<SwitchVirtualCameraInterface>())
        {
            processor->OnSwitchVirtualCameraAction(active.As<VirtualCamera>(), previous.As<VirtualCamera>());
        }
    }
}

} // namespace Palomir
