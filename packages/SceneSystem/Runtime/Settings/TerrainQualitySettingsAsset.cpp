/*
 * Caps the sizes of the water, bloom, sun-ray and blur render textures. The four member functions
 * work alike: each tests its own switch and passes its own cap to `GetRendererTextureSize`, which
 * changes the caller's width and height in place. Both must therefore hold the wanted size before
 * the call, and they come back untouched while the switch is off.
 */
#include "SceneSystem/Runtime/Settings/TerrainQualitySettingsAsset.h"

#include "Base/Numbers.h"
#include "Base/Reflection/Reflect.h"

namespace Palomir::SceneSystem::TerrainSupport
{

PMR_REFLECT(TerrainQualitySettingsAsset, SettingsAsset)
{
    PMR_FIELD(farClipPlane);
    PMR_FIELD(settings);
    PMR_FIELD(temperatureSettings);
    PMR_FIELD(m_WaterRenderTextureLD);
    PMR_FIELD(m_WaterRenderTextureLDSize);
    PMR_FIELD(m_BloomRenderTextureLD);
    PMR_FIELD(m_BloomRenderTextureLDSize);
    PMR_FIELD(m_SunRayRenderTextureLD);
    PMR_FIELD(m_SunRayRenderTextureLDSize);
    PMR_FIELD(m_BlurRenderTextureLD);
    PMR_FIELD(m_BlurRenderTextureLDSize);
}

void TerrainQualitySettingsAsset::CaculateWaterRenderTextureSize(int& width, int& height) const
{
    if (m_WaterRenderTextureLD)
    {
        GetRendererTextureSize(width, height, m_WaterRenderTextureLDSize);
    }
}

void TerrainQualitySettingsAsset::CaculateBloomRenderTextureSize(int& width, int& height) const
{
    if (m_BloomRenderTextureLD)
    {
        GetRendererTextureSize(width, height, m_BloomRenderTextureLDSize);
    }
}

void TerrainQualitySettingsAsset::CaculateSunRayRenderTextureSize(int& width, int& height) const
{
    if (m_SunRayRenderTextureLD)
    {
        GetRendererTextureSize(width, height, m_SunRayRenderTextureLDSize);
    }
}

void TerrainQualitySettingsAsset::CaculateBlurRenderTextureSize(int& width, int& height) const
{
    if (m_BlurRenderTextureLD)
    {
        GetRendererTextureSize(width, height, m_BlurRenderTextureLDSize);
    }
}

void TerrainQualitySettingsAsset::GetRendererTextureSize(int& width, int& height, int maxSize)
{
    // Only the width is compared: with a cap of 512, a size of 512 x 2048 stays as it is.
    if (width > maxSize)
    {
        // Worked out before the width is overwritten, since it needs the old ratio. 1920 x 1080
        // with a cap of 512 gives 0.5625 * 512, so 512 x 288.
        const float scaled = static_cast<float>(height) / static_cast<float>(width) * static_cast<float>(maxSize);
        width = maxSize;
        height = ToInt(scaled);
    }
}

} // namespace Palomir::SceneSystem::TerrainSupport
