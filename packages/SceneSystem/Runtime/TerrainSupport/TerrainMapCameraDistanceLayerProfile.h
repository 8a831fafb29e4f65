#pragma once

#include "Engine/Objects/Asset.h"

#include <string>
#include <vector>

namespace Palomir::SceneSystem::TerrainSupport
{

/// A map's distances for the camera's distance-cull layers and its far clip plane, before the quality level scales
/// them. The size classes and the reflective distances are for the editing tools.
class TerrainMapCameraDistanceLayerProfile : public SettingsAsset
{
    PMR_DESCRIBED;

public:
    float defaultCullDistance() const { return m_DefaultCullDistance; }
    float distanceCull_Dst0() const { return mDistanceCullDst0; }
    float distanceCull_Dst1() const { return mDistanceCullDst1; }
    float distanceCull_Dst2() const { return mDistanceCullDst2; }
    float distanceCull_Dst3() const { return mDistanceCullDst3; }
    float reflectiveFarDistance_0() const { return m_ReflectiveFarDistance_0; }
    float reflectiveFarDistance_1() const { return m_ReflectiveFarDistance_1; }
    float reflectiveDistance() const { return m_ReflectiveDistance; }

    std::string settingName;
    std::vector<float> defaultLayerDistance = std::vector<float>(32);
    float farClipPlane = 1000.0f;

private:
    float m_DefaultCullDistance = 1000.0f;
    float m_ClosestSize = 2.0f;
    float mDistanceCullDst0 = 50.0f;
    float m_CloseSize = 4.0f;
    float mDistanceCullDst1 = 100.0f;
    float m_MidSize = 8.0f;
    float mDistanceCullDst2 = 200.0f;
    float m_FarSize = 12.0f;
    float mDistanceCullDst3 = 300.0f;
    float m_ReflectiveFarDistance_0 = 40.0f;
    float m_ReflectiveFarDistance_1 = 80.0f;
    float m_ReflectiveDistance = 100.0f;
};

} // namespace Palomir::SceneSystem::TerrainSupport
