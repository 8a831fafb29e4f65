/*
 * Lists the pose offset asset's fields for reflection under their own names; the asset is plain
 * data with no logic here.
 */
#include "Core/Runtime/Animator/PoseHeightOffsetAsset.h"

#include "Base/Reflection/Reflect.h"
#include "Core/Runtime/CameraRig/RigMapCameraDampingCurveAsset.h"

namespace Palomir
{

PMR_REFLECT(PoseHeightOffsetAsset, SettingsAsset)
{
    PMR_FIELD(billboardOffset);
    PMR_FIELD(NPCBillboardOffset);
    PMR_FIELD(cameraDistanceOffset);
    PMR_FIELD(cameraFrameYOffset);
    PMR_FIELD(footHeight);
    PMR_FIELD(cameraDampConfig);
}

} // namespace Palomir
