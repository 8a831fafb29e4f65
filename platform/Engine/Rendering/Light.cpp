/*
 * Hands out the live lights from one shared list. The static getters walk it and wrap each light
 * in a `Ref`, so a caller gets a snapshot that later enabling or disabling does not change.
 */
#include "Engine/Rendering/Light.h"

#include "Base/Objects/Lifetime.h"
#include "Base/Reflection/Reflect.h"

namespace Engine
{

PMR_REFLECT_ENUM(LightShadows, None, Hard, Soft);
PMR_REFLECT_ENUM(LightType, Spot, Directional, Point, Rectangle, Disc);

PMR_REFLECT(Light, EngineComponent)
{
    PMR_FIELD(type);
    PMR_FIELD(color);
    PMR_FIELD(intensity);
    PMR_FIELD(range);
    PMR_FIELD(spotAngle);
    PMR_FIELD(cullingMask);
    PMR_FIELD(shadows);
    PMR_FIELD(shadowStrength);
    PMR_FIELD(shadowNearPlane);
    PMR_FIELD(renderingLayerMask);
}

std::vector<Ref<Light>> Light::allLights()
{
    std::vector<Ref<Light>> lights;
    Immortal<LiveComponents, Light>().ForEach<Light>([&](Light& light) { lights.emplace_back(&light); });
    return lights;
}

void Light::GetAllLights(std::vector<Ref<Light>>& lights)
{
    lights.clear();
    Immortal<LiveComponents, Light>().ForEach<Light>([&](Light& light) { lights.emplace_back(&light); });
}

// Must name the same `Immortal` list as the getters, or they would walk one that lights never
// join.
LiveComponents& Light::liveList() const
{
    return Immortal<LiveComponents, Light>();
}

} // namespace Engine
