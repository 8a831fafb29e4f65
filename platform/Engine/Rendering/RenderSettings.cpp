#include "Engine/Rendering/RenderSettings.h"

#include "Base/Objects/Lifetime.h"
#include "Base/Reflection/Reflect.h"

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

} // namespace

Ref<Texture> RenderSettings::customReflection()
{
    return Immortal<CustomReflection>().texture;
}

void RenderSettings::setCustomReflection(Ref<Texture> texture)
{
    Immortal<CustomReflection>().texture = std::move(texture);
}

} // namespace Engine
