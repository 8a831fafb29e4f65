/*
 * Pushes a blur amount to the map camera on enabling and 0 on disabling, both through
 * SetCameraBlur, which looks the camera up afresh each time.
 */
#include "GUI/Runtime/Manager/PmrActorCameraBlur.h"

#include "Base/Reflection/Reflect.h"
#include "Core/Runtime/CameraRig/PmrCameraLocator.h"
#include "Core/Runtime/CameraRig/RigMapCamera.h"
#include "Core/Runtime/Globals/PmrGameFrame.h"

namespace Palomir
{

PMR_REFLECT(PmrActorCameraBlur, Behaviour)
{
    PMR_FIELD(blur);
    PMR_FIELD(blurSettingName);
}

void PmrActorCameraBlur::OnEnable()
{
    // The field is read only here, so a new value takes effect at the next enabling.
    SetCameraBlur(blur);
}

void PmrActorCameraBlur::OnDisable()
{
    if (!PmrGameFrame::isQuitting)
    {
        SetCameraBlur(0.0f);
    }
}

void PmrActorCameraBlur::SetCameraBlur(float amount) const
{
    const Ref<IPmrMainCameraService> service = PmrCameraLocator::mainCameraService();
    if (!service)
    {
        return;
    }
    // A map camera of another type yields null and is left untouched.
    if (const Ref<RigMapCamera> mapCamera = service->mainMapCamera().As<RigMapCamera>())
    {
        mapCamera->SetCameraBlur(blurSettingName, amount);
    }
}

} // namespace Palomir
