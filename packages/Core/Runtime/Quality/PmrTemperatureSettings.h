#pragma once

#include "Base/Objects/Ref.h"

#include <string>
#include <utility>
#include <vector>

namespace Palomir
{

/// One temperature level: the caps that hold while the device is that hot. The defaults cap no switch.
class PmrTemperatureSettings : public virtual Object
{
public:
    /// The labelled values that an editor offers for `effectQualityOverride`; a subclass of the game's supplies them.
    virtual std::vector<std::pair<std::string, int>> EffectQualityValueDropdown() const { return {}; }

    std::string name;
    bool enablePostEffect = true;
    bool enableColorGrading = true;
    float farClipPlaneRate = 1.0f;
    float farClipPlanePercent = 1.0f; ///< A fraction, in spite of its name.
    bool enableProjectiveShadowMap = true;
    int targetFrameRate = 40;
    bool enableEffectQualityOverride = false;
    int effectQualityOverride = 0;
};

} // namespace Palomir
