/*
 * Passes the editable `velocity` to the impulse source on the same object, which must have one
 * when `Generate` is called.
 */
#include "Core/Runtime/CameraRig/Common/CameraRigImpulseSourceTest.h"

#include "Base/Reflection/Reflect.h"
#include "CameraRig/Impulses.h"

namespace Palomir
{

PMR_REFLECT(CameraRigImpulseSourceTest, Behaviour)
{
    PMR_FIELD(velocity);
    PMR_METHOD(Generate);
}

void CameraRigImpulseSourceTest::Generate()
{
    GetComponent<ImpulseSource>()->GenerateImpulse(velocity);
}

} // namespace Palomir
