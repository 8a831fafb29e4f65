#include "Core/Runtime/Quality/PmrTemperatureSettings.h"

#include "Base/Reflection/Reflect.h"

namespace Palomir
{

PMR_REFLECT(PmrTemperatureSettings, Object)
{
    PMR_FIELD(name);
    PMR_FIELD(enablePostEffect);
    PMR_FIELD(enableColorGrading);
    PMR_FIELD(farClipPlaneRate);
    PMR_FIELD(farClipPlanePercent);
    PMR_FIELD(enableProjectiveShadowMap);
    PMR_FIELD(targetFrameRate);
    PMR_FIELD(enableEffectQualityOverride);
    PMR_FIELD(effectQualityOverride);
}

} // namespace Palomir
