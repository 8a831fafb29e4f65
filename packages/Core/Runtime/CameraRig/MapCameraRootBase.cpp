/*
 * Lists the fields of the two camera base classes for reflection, each class naming its direct
 * base and its own members, so a new member must be added here before reflection can see it.
 */
#include "Core/Runtime/CameraRig/MapCameraRootBase.h"

#include "Base/Reflection/Reflect.h"
#include "Engine/Rendering/Camera.h"

namespace Palomir
{

PMR_REFLECT(MainCameraControllerBase, Behaviour, IMainCameraController)
{
    PMR_FIELD(mainCamera_);
    PMR_FIELD(cameraDistance_);
    PMR_FIELD(maxCameraDistance_);
}

PMR_REFLECT(MapCameraRootBase, MainCameraControllerBase)
{
    PMR_FIELD(m_MainBaseCamera);
    PMR_FIELD(m_MainCamera);
    PMR_FIELD(m_MainHUD3DCamera);
    PMR_FIELD(m_MainHUD2DCamera);
    PMR_FIELD(m_MainUICamera);
    PMR_FIELD(m_MainActorCamera);
    PMR_FIELD(m_DefaultOverlayMainCameras);
    PMR_FIELD(FrontCamera);
}

} // namespace Palomir
