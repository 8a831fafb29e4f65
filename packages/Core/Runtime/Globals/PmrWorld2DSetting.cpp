/*
 * Describes the 2D world's two direction numbers and its animation asset to the reflection system.
 */
#include "Core/Runtime/Globals/PmrWorld2DSetting.h"

#include "Base/Reflection/Reflect.h"

namespace Palomir
{

PMR_REFLECT(PmrWorld2DSetting, SettingsAsset)
{
    PMR_FIELD(directionAngleOffset);
    PMR_FIELD(directionIndexShift);
    PMR_FIELD(directionalAnimationSetting);
}

} // namespace Palomir
