#pragma once

#include "Engine/Rendering/Volumes.h"

namespace Renderfeature::VolumeStack
{

using namespace Engine;

/// The radial blur's settings, blended by the volume stack for each camera.
class RadialBlurVolume : public VolumeComponent
{
    PMR_DESCRIBED;

public:
    RadialBlurVolume();

    bool IsActive() const override { return enableEffect.value; }
    bool IsTileCompatible() const override { return false; }

    BoolParameter enableEffect{true};
    ClampedFloatParameter BlurRadius{0.0f, 0.0f, 1.0f};
    ClampedIntParameter Iteration{10, 2, 30};
    ClampedFloatParameter RadialCenterX{0.5f, 0.0f, 1.0f};
    ClampedFloatParameter RadialCenterY{0.5f, 0.0f, 1.0f};
};

} // namespace Renderfeature::VolumeStack
