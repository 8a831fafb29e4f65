/*
 * Serves camera lookups while no map camera is installed. The main service starts each lookup at
 * the engine's main camera and asks the service found among its parents; without one it falls back
 * to a tag search, null or zero. The HUD service goes straight to the engine or the tags and does
 * not consult that parent service.
 */
#include "Core/Runtime/CameraRig/DefaultCameraServices.h"

#include "Core/Runtime/CameraRig/CameraRigUtils.h"
#include "Core/Runtime/CameraRig/PmrCameraLocator.h"
#include "Engine/Rendering/Camera.h"

namespace Palomir
{

Ref<Camera> DefaultMainCameraService::mainBaseCamera() const
{
    const auto provider = GetMainCameraProvider();
    return provider ? provider->mainBaseCamera() : CameraRigUtils::FindCamera(PmrCameraLocator::MainBaseCameraTag);
}

Ref<Camera> DefaultMainCameraService::mainCamera() const
{
    return Camera::main();
}

Ref<Camera> DefaultMainCameraService::mainUICamera() const
{
    const auto provider = GetMainCameraProvider();
    return provider ? provider->mainUICamera() : CameraRigUtils::FindCamera(PmrCameraLocator::MainUICameraTag);
}

Ref<Transform> DefaultMainCameraService::mainCameraTransform() const
{
    const Ref<Camera> camera = mainCamera();
    return camera ? camera->transform() : nullptr;
}

Ref<IPmrMapCamera> DefaultMainCameraService::mainMapCamera() const
{
    const auto provider = GetMainCameraProvider();
    return provider ? provider->mainMapCamera() : nullptr;
}

int DefaultMainCameraService::overlayMainCameraCount() const
{
    const auto provider = GetMainCameraProvider();
    return provider ? provider->overlayMainCameraCount() : 0;
}

bool DefaultMainCameraService::mainMapCameraIsActiveAndEnabled() const
{
    // The provider is looked up through the main camera, so finding one proves that there is a
    // main camera, and the right side may dereference it. Keep this order. An enabled main camera
    // with no service above it still answers false.
    return GetMainCameraProvider() && mainCamera()->isActiveAndEnabled();
}

Ref<IPmrMainCameraService> DefaultMainCameraService::GetMainCameraProvider() const
{
    const Ref<Camera> camera = mainCamera();
    return camera ? camera->GetComponentInParent<IPmrMainCameraService>() : nullptr;
}

Ref<Camera> HUDCameraServiceDefault::mainCamera() const
{
    return Camera::main();
}

Ref<Camera> HUDCameraServiceDefault::uiCamera() const
{
    return CameraRigUtils::RequireCamera(PmrCameraLocator::MainUICameraTag);
}

Ref<Camera> HUDCameraServiceDefault::HUD3DCamera() const
{
    return CameraRigUtils::RequireCamera(Camera::k_MainTag);
}

Ref<Camera> HUDCameraServiceDefault::HUD2DCamera() const
{
    // This service has no separate 2D camera, so a missing UI camera fails here in the same way.
    return uiCamera();
}

} // namespace Palomir
