#pragma once

namespace Engine
{

/// Whether a renderer takes its reflections from the reflection probes around it.
enum class ReflectionProbeUsage
{
    Off = 0,
    BlendProbes = 1,
    BlendProbesAndSkybox = 2,
    Simple = 3,
};

/// Whether a renderer is lit by the light probes around it.
enum class LightProbeUsage
{
    Off = 0,
    BlendProbes = 1,
    UseProxyVolume = 2,
    CustomProvided = 4,
};

/// Whether a renderer writes its motion into the motion-vector texture.
enum class MotionVectorGenerationMode
{
    Camera = 0,        ///< Only the camera's motion.
    Object = 1,        ///< Its own motion, when it moved.
    ForceNoMotion = 2, ///< None at all.
};

} // namespace Engine
