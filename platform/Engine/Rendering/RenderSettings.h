#pragma once

#include "Engine/Maths/Color.h"
#include "Engine/Rendering/Texture.h"

namespace Engine
{

class Light;

enum class FogMode
{
    Linear = 1,
    Exponential = 2,
    ExponentialSquared = 3,
};

/// Where the ambient light comes from.
enum class AmbientMode
{
    Skybox = 0,
    Trilight = 1, ///< Sky, equator and ground colours.
    Flat = 3,     ///< `ambientLight` alone.
    Custom = 4,
};

/// What reflects in surfaces that no reflection probe reaches.
enum class DefaultReflectionMode
{
    Skybox = 0,
    Custom = 1, ///< `customReflection`.
};

/// The scene's fog, ambient light and default reflection. Nothing is drawn with them here: they are state that the
/// framework writes and tests read. They start at the values of a new scene and keep whatever was set last.
class RenderSettings
{
public:
    static inline bool fog = false;
    static inline FogMode fogMode = FogMode::ExponentialSquared;
    static inline Color fogColor{0.5f, 0.5f, 0.5f, 1.0f};
    static inline float fogDensity = 0.01f;
    static inline float fogStartDistance = 0.0f; ///< World units from the camera; linear fog only.
    static inline float fogEndDistance = 300.0f;

    static inline AmbientMode ambientMode = AmbientMode::Skybox;
    static inline Color ambientLight{0.212f, 0.227f, 0.259f, 1.0f}; ///< The flat colour; the same as the sky colour.
    static inline Color ambientSkyColor{0.212f, 0.227f, 0.259f, 1.0f};
    static inline Color ambientEquatorColor{0.114f, 0.125f, 0.133f, 1.0f};
    static inline Color ambientGroundColor{0.047f, 0.043f, 0.035f, 1.0f};

    static inline DefaultReflectionMode defaultReflectionMode = DefaultReflectionMode::Skybox;

    /// The reflection of `DefaultReflectionMode::Custom`; may be empty.
    static Ref<Texture> customReflection();
    static void setCustomReflection(Ref<Texture> texture);

    /// The directional light that stands for the sun, which the pipeline takes as its main light; may be empty.
    static Ref<Light> sun();
    static void setSun(Ref<Light> light);
};

} // namespace Engine
