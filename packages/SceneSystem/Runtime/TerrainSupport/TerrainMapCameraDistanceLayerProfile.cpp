/*
 * Registers the fields of a map's distance profile with the reflection system.
 */
#include "SceneSystem/Runtime/TerrainSupport/TerrainMapCameraDistanceLayerProfile.h"

#include "Base/Reflection/Reflect.h"

namespace Palomir::SceneSystem::TerrainSupport
{

PMR_REFLECT(TerrainMapCameraDistanceLayerProfile, SettingsAsset)
{
    PMR_FIELD(settingName);
    PMR_FIELD(defaultLayerDistance);
    // The class has no setters for its private distances, so this list is what lets values other
    // than the header's defaults reach them.
    PMR_FIELD(m_DefaultCullDistance);
    PMR_FIELD(m_ClosestSize);
    PMR_FIELD(mDistanceCullDst0);
    PMR_FIELD(m_CloseSize);
    PMR_FIELD(mDistanceCullDst1);
    PMR_FIELD(m_MidSize);
    PMR_FIELD(mDistanceCullDst2);
    PMR_FIELD(m_FarSize);
    PMR_FIELD(mDistanceCullDst3);
    PMR_FIELD(m_ReflectiveFarDistance_0);
    PMR_FIELD(m_ReflectiveFarDistance_1);
    PMR_FIELD(m_ReflectiveDistance);
    PMR_FIELD(farClipPlane);
}

} // namespace Palomir::SceneSystem::TerrainSupport
