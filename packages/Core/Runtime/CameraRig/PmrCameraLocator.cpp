/*
 * Holds one process-wide set of three services and hands out references to them. A setter replaces
 * one service, while the default setup replaces the whole set. The map camera and the live virtual
 * camera are reached through the main camera service, so their answers follow whichever one is
 * installed.
 */
#include "Core/Runtime/CameraRig/PmrCameraLocator.h"

#include "Base/Objects/Lifetime.h"
#include "CameraRig/RigBrain.h"
#include "CameraRig/VirtualCameraBase.h"
#include "Core/Runtime/CameraRig/DefaultCameraServices.h"
#include "Engine/Rendering/Camera.h"

namespace Palomir
{

namespace
{

// The member initialisers are the defaults, so a newly built value is the complete starting state,
// which SetupDefaultServices relies on.
struct Services
{
    Ref<IPmrMainCameraService> mainCamera = New<DefaultMainCameraService>();
    Ref<PmrCameraLookupService> lookup = New<PmrCameraLookupService>();
    Ref<IPmrHUDCameraService> hud = New<HUDCameraServiceDefault>();
};

} // namespace

Ref<IPmrMainCameraService> PmrCameraLocator::mainCameraService()
{
    return Immortal<Services>().mainCamera;
}

Ref<PmrCameraLookupService> PmrCameraLocator::cameraLookupService()
{
    return Immortal<Services>().lookup;
}

Ref<IPmrHUDCameraService> PmrCameraLocator::HUDCameraService()
{
    return Immortal<Services>().hud;
}

void PmrCameraLocator::SetService(Ref<IPmrMainCameraService> service)
{
    Immortal<Services>().mainCamera = std::move(service);
}

void PmrCameraLocator::SetService(Ref<PmrCameraLookupService> service)
{
    Immortal<Services>().lookup = std::move(service);
}

void PmrCameraLocator::SetService(Ref<IPmrHUDCameraService> service)
{
    Immortal<Services>().hud = std::move(service);
}

void PmrCameraLocator::SetupDefaultServices()
{
    Immortal<Services>() = Services();
}

Ref<IPmrMapCamera> PmrCameraLocator::mainMapCamera()
{
    return mainCameraService()->mainMapCamera();
}

Ref<Component> PmrCameraLocator::FindLiveVirtualCamera()
{
    // Needs a map camera that is also an IPmrCamera, since the target camera is read through that
    // interface. Each step turns a miss into null and hands it on to the next.
    const auto mapCamera = mainMapCamera().As<IPmrCamera>();
    const Ref<Camera> camera = mapCamera ? mapCamera->targetCamera() : nullptr;
    const Ref<RigBrain> brain = camera ? camera->GetComponent<RigBrain>() : nullptr;
    return brain ? brain->liveCamera() : nullptr;
}

} // namespace Palomir
