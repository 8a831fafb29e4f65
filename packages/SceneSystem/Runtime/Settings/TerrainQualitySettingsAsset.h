#pragma once

#include "Engine/Objects/Asset.h"
#include "SceneSystem/Runtime/Settings/TerrainQualitySettings.h"

#include <vector>

namespace Palomir::SceneSystem::TerrainSupport
{

/// A list of quality levels and temperature levels, with the far clip plane they share and caps on the sizes of some
/// render textures. One global asset and any number of per-scene assets are given to `TerrainQualitySettingsBehaviour`.
class TerrainQualitySettingsAsset : public SettingsAsset
{
    PMR_DESCRIBED;

public:
    /// Each caps the size by its switch and cap; see `GetRendererTextureSize`.
    void CaculateWaterRenderTextureSize(int& width, int& height) const;
    void CaculateBloomRenderTextureSize(int& width, int& height) const;
    void CaculateSunRayRenderTextureSize(int& width, int& height) const;
    void CaculateBlurRenderTextureSize(int& width, int& height) const;

    /// When the width is above the cap, makes it the cap and scales the height alike (in single precision, truncated);
    /// a smaller size is never enlarged.
    static void GetRendererTextureSize(int& width, int& height, int maxSize);

    float farClipPlane = 1000.0f;
    std::vector<Ref<TerrainQualitySettings>> settings;
    std::vector<Ref<TerrainTemperatureSettings>> temperatureSettings;

private:
    bool m_WaterRenderTextureLD = false;
    int m_WaterRenderTextureLDSize = 512;
    bool m_BloomRenderTextureLD = false;
    int m_BloomRenderTextureLDSize = 512;
    bool m_SunRayRenderTextureLD = false;
    int m_SunRayRenderTextureLDSize = 512;
    bool m_BlurRenderTextureLD = false;
    int m_BlurRenderTextureLDSize = 512;
};

} // namespace Palomir::SceneSystem::TerrainSupport
