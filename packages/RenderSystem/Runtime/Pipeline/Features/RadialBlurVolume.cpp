/*
 * Lists the blur's parameters for reflection and registers them with the volume component base.
 */
#include "RenderSystem/Runtime/Pipeline/Features/RadialBlurVolume.h"

#include "Base/Reflection/Reflect.h"

namespace Renderfeature::VolumeStack
{

PMR_REFLECT(RadialBlurVolume, VolumeComponent)
{
    PMR_FIELD(enableEffect);
    PMR_FIELD(BlurRadius);
    PMR_FIELD(Iteration);
    PMR_FIELD(RadialCenterX);
    PMR_FIELD(RadialCenterY);
}

RadialBlurVolume::RadialBlurVolume()
{
    // These pointers lead into this very object, so they hold only while it lives.
    Register({&enableEffect, &BlurRadius, &Iteration, &RadialCenterX, &RadialCenterY});
}

} // namespace Renderfeature::VolumeStack
