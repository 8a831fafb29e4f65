/*
 * Holds the settings asset in use in one shared slot and describes its fields for reflection.
 */
#include "TextMesh/MeshTextSettings.h"

#include "Base/Objects/Lifetime.h"
#include "Base/Reflection/Reflect.h"

namespace Engine
{

PMR_REFLECT(MeshTextSettings, SettingsAsset)
{
    PMR_FIELD(defaultFontSize);
    PMR_FIELD(defaultStyleSheet);
}

Ref<MeshTextSettings> MeshTextSettings::current()
{
    // The slot is also empty after `setCurrent` with null; the default asset made here stays for
    // later calls.
    if (!Immortal<Ref<MeshTextSettings>>())
    {
        setCurrent(CreateAsset<MeshTextSettings>());
    }
    return Immortal<Ref<MeshTextSettings>>();
}

void MeshTextSettings::setCurrent(Ref<MeshTextSettings> settings)
{
    Immortal<Ref<MeshTextSettings>>() = std::move(settings);
}

} // namespace Engine
