#pragma once

#include "Engine/Maths/Color.h"
#include "Engine/Scenes/EngineComponent.h"

namespace Engine
{

/// The shape of the space that a light reaches. The two area kinds light only baked content.
/// Whether and how a light casts shadows.
enum class LightShadows
{
    None = 0,
    Hard = 1,
    Soft = 2,
};

enum class LightType
{
    Spot = 0,
    Directional = 1,
    Point = 2,
    Rectangle = 3,
    Disc = 4,
};

/// A source of light. Nothing is lit here: a light is state that the renderers and tests read. It stands in the
/// facility's list while it is active and enabled, in the order it became so.
///
/// Its settings are plain fields, so that later features (shadows and the like) are further fields beside these.
class Light : public EngineComponent
{
    PMR_DESCRIBED;

public:
    /// The active and enabled lights, in the order they became so.
    static std::vector<Ref<Light>> allLights();
    /// The same into a list whose storage is kept.
    static void GetAllLights(std::vector<Ref<Light>>& lights);

    LightType type = LightType::Directional;
    Color color = Color::white;
    float intensity = 1.0f;  ///< A multiplier of `color`; 0 or more.
    float range = 10.0f;     ///< In world units; point, spot and area lights only.
    float spotAngle = 30.0f; ///< The full cone angle in degrees; spot lights only.
    int cullingMask = -1;    ///< The layers that it lights.

    // Shadows and rendering layers: state that the render pipeline reads.
    LightShadows shadows = LightShadows::None;
    float shadowStrength = 1.0f;      ///< 0 (no shadow) to 1 (full shadow).
    float shadowNearPlane = 0.2f;     ///< In world units, from 0.1 up.
    unsigned renderingLayerMask = 1u; ///< The rendering layers whose renderers it shadows; see `Renderer`.

protected:
    LiveComponents& liveList() const final;
};

} // namespace Engine
