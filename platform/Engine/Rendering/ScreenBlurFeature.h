#pragma once

#include "Engine/Objects/Asset.h"

#include <string>
#include <string_view>
#include <vector>

namespace Engine
{

/// The pipeline's full-screen blurs, each known by a name. The feature loaded last is the one in use, and the pipeline
/// holds it until it is destroyed. Nothing is blurred here; the intensities are only kept.
class ScreenBlurFeature : public SettingsAsset
{
public:
    struct Setting
    {
        std::string name;
        float intensity = 0.0f; ///< 0 is off.
    };

    /// The first setting of that name in the feature in use, or null. Do not store it.
    static Setting* FindSetting(std::string_view name);

    std::vector<Setting> settings;

protected:
    void OnEnable() override;
};

} // namespace Engine
