/*
 * Keeps one shared list of lightmaps, replaced whole by the setter. The getter returns a reference
 * to that list, so a held reference shows the new contents after a set, but references to single
 * entries do not survive it.
 */
#include "Engine/Rendering/Lightmaps.h"

#include "Base/Objects/Lifetime.h"
#include "Base/Reflection/Reflect.h"

namespace Engine
{

PMR_REFLECT_ENUM(LightmapsMode, NonDirectional, CombinedDirectional);

PMR_REFLECT(LightmapData)
{
    PMR_FIELD(lightmapColor);
    PMR_FIELD(lightmapDir);
    PMR_FIELD(shadowMask);
}

const std::vector<LightmapData>& LightmapSettings::lightmaps()
{
    return Immortal<std::vector<LightmapData>, LightmapSettings>();
}

void LightmapSettings::setLightmaps(std::vector<LightmapData> lightmaps)
{
    Immortal<std::vector<LightmapData>, LightmapSettings>() = std::move(lightmaps);
}

} // namespace Engine
