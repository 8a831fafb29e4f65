/*
 * Looks up named blur settings in the feature enabled last, through one process-wide reference
 * that OnEnable replaces and FindSetting reads.
 */
#include "Engine/Rendering/ScreenBlurFeature.h"

#include "Base/Objects/Lifetime.h"
#include "Base/Reflection/Reflect.h"

#include <algorithm>

namespace Engine
{

PMR_REFLECT(ScreenBlurFeature::Setting)
{
    PMR_FIELD(name);
    PMR_FIELD(intensity);
}

PMR_REFLECT(ScreenBlurFeature, SettingsAsset)
{
    PMR_FIELD(settings);
}

namespace
{

Ref<ScreenBlurFeature>& GetFeatureInUse()
{
    return Immortal<Ref<ScreenBlurFeature>, ScreenBlurFeature>();
}

} // namespace

ScreenBlurFeature::Setting* ScreenBlurFeature::FindSetting(std::string_view name)
{
    const Ref<ScreenBlurFeature>& feature = GetFeatureInUse();
    if (!feature)
    {
        return nullptr;
    }
    // The result points into the settings vector, so adding or removing settings can leave it
    // dangling.
    const auto found = std::ranges::find(feature->settings, name, &Setting::name);
    return found != feature->settings.end() ? &*found : nullptr;
}

void ScreenBlurFeature::OnEnable()
{
    GetFeatureInUse() = this;
}

} // namespace Engine
