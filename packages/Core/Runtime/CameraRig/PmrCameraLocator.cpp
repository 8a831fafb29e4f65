#include "Core/Runtime/CameraRig/PmrCameraLocator.h"

#include "Base/Objects/Lifetime.h"
#include "Core/Runtime/CameraRig/DefaultCameraServices.h"

namespace Palomir
{

namespace
{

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

} // namespace Palomir
