/*
 * Lists for reflection the input provider's switches, together with the virtual camera and the aim
 * that it holds.
 */
#include "Core/Runtime/CameraRig/RigMapCameraInputAxisProviderBase.h"

#include "Base/Reflection/Reflect.h"
#include "CameraRig/VirtualCamera.h"

namespace Palomir
{

PMR_REFLECT(RigMapCameraInputAxisProviderBase, Behaviour)
{
    PMR_FIELD(enableInput);
    PMR_FIELD(enableZoom);
    PMR_FIELD(enableRotate);
    PMR_FIELD(VirtualCamera);
    PMR_FIELD(POV);
}

} // namespace Palomir
