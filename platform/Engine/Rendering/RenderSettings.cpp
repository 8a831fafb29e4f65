/*
 * Holds the two render settings that are object references, the custom reflection and the sun; the
 * setter and getter of each reach the same stored object through `Immortal`.
 */
#include "Engine/Rendering/RenderSettings.h"

#include "Base/Objects/Lifetime.h"
#include "Base/Reflection/Reflect.h"
#include "Engine/Rendering/Light.h"

namespace Engine
{

PMR_REFLECT_ENUM(FogMode, Linear, Exponential, ExponentialSquared);
PMR_REFLECT_ENUM(AmbientMode, Skybox, Trilight, Flat, Custom);
PMR_REFLECT_ENUM(DefaultReflectionMode, Skybox, Custom);

namespace
{

struct CustomReflection
{
    Ref<Texture> texture;
};

// A type of its own gives the light its own `Immortal` storage, found by type.
struct Sun
{
    Ref<Light> light;
};

} // namespace

Ref<Texture> RenderSettings::customReflection()
{
    return Immortal<CustomReflection>().texture;
}

void RenderSettings::setCustomReflection(Ref<Texture> texture)
{
    Immortal<CustomReflection>().texture = std::move(texture);
}

Ref<Light> RenderSettings::sun()
{
    return Immortal<Sun>().light;
}

// An empty reference clears it, and `FindMainLight` then picks the brightest directional light.
void RenderSettings::setSun(Ref<Light> light)
{
    Immortal<Sun>().light = std::move(light);
}

} // namespace Engine
