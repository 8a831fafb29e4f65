/*
 * Looks up lights by index with a range check, and hands out the bounds of the shadow casters that
 * culling found.
 */
#include "Engine/Rendering/ShadowData.h"

#include "Base/Collections/Lists.h"

namespace Engine
{

Ref<Light> LightData::mainLight() const
{
    return mainLightIndex >= 0 && mainLightIndex < CountOf(visibleLights)
               ? visibleLights[static_cast<std::size_t>(mainLightIndex)]
               : nullptr;
}

bool CullingResults::GetShadowCasterBounds(const LightData& lights, int lightIndex, Bounds& bounds) const
{
    if (lightIndex < 0 || lightIndex >= CountOf(lights.visibleLights))
    {
        return false;
    }
    const Ref<Light>& light = lights.visibleLights[static_cast<std::size_t>(lightIndex)];
    // A list entry may be a null reference, so that is tested before the light is read. On failure
    // `bounds` stays untouched.
    if (!light || light->shadows == LightShadows::None || !hasShadowCasters)
    {
        return false;
    }
    bounds = shadowCasterBounds;
    return true;
}

} // namespace Engine
