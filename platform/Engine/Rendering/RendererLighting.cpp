/*
 * Lists the enumerators of the probe and motion-vector enums for reflection, and holds no logic of
 * its own.
 */
#include "Engine/Rendering/RendererLighting.h"

#include "Base/Reflection/Reflect.h"

namespace Engine
{

PMR_REFLECT_ENUM(ReflectionProbeUsage, Off, BlendProbes, BlendProbesAndSkybox, Simple);
PMR_REFLECT_ENUM(LightProbeUsage, Off, BlendProbes, UseProxyVolume, CustomProvided);
PMR_REFLECT_ENUM(MotionVectorGenerationMode, Camera, Object, ForceNoMotion);

} // namespace Engine
