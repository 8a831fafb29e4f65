/*
 * Passes the lock on to whichever main map camera the locator gives at that moment; one that
 * appears later hears nothing until the next enable or disable.
 */
#include "Core/Runtime/CameraRig/Common/CameraRigSetLockRecenteringState.h"

#include "Base/Reflection/Reflect.h"
#include "Core/Runtime/CameraRig/PmrCameraLocator.h"

namespace Palomir
{

PMR_REFLECT(CameraRigSetLockRecenteringState, Behaviour)
{
    PMR_FIELD(m_lockRecentering);
}

void CameraRigSetLockRecenteringState::SetLock(bool locked)
{
    if (const Ref<IPmrMapCamera> mapCamera = PmrCameraLocator::mainMapCamera())
    {
        mapCamera->SetLockRecenteringState(locked);
    }
}

} // namespace Palomir
