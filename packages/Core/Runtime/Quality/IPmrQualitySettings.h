#pragma once

#include "Base/Objects/Ref.h"

namespace Palomir
{

/// Which of the two kinds of settings was applied.
enum class PmrQualitySettingMode
{
    QualitySettings = 0,
    TemperatureSettings = 1,
};

/// What the framework needs to know of a quality level.
class IPmrQualitySettings : public virtual Object
{
public:
    virtual bool enablePostEffect() const = 0;
};

} // namespace Palomir
