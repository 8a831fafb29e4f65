#pragma once

#include "Engine/Maths/Bounds.h"
#include "Engine/Maths/Matrix4x4.h"
#include "Engine/Rendering/Light.h"

#include <vector>

namespace Engine
{

/// What the pipeline knows of the main light's shadow in a camera's turn. Passes may change it before the shadow
/// passes run.
struct ShadowData
{
    bool supportsMainLightShadows = false; ///< Whether the pipeline's own main-light shadow pass runs.
    int mainLightShadowmapWidth = 2048;
    int mainLightShadowmapHeight = 2048;
    int mainLightShadowCascadesCount = 1;
    Vector3 mainLightShadowCascadesSplit{1.0f, 0.0f, 0.0f}; ///< Fractions of the shadow distance, by cascade.
    bool supportsSoftShadows = false;
    float depthBias = 1.0f;  ///< In shadow-map texels.
    float normalBias = 1.0f; ///< In shadow-map texels.
};

/// How the culling sphere and planes of one shadow cascade were fitted.
struct ShadowSplitData
{
    Vector4 cullingSphere; ///< Centre and radius, in world space.
    float shadowCascadeBlendCullingFactor = 1.0f;
};

/// One tile of a shadow map: where it lies in the map and how the light sees through it.
struct ShadowSliceData
{
    Matrix4x4 viewMatrix;
    Matrix4x4 projectionMatrix;
    Matrix4x4 shadowTransform; ///< World to the tile's texture space.
    int offsetX = 0;
    int offsetY = 0;
    int resolution = 0;
    ShadowSplitData splitData;

    void Clear() { *this = {}; }
};

/// The lights that reach the camera, and which of them is the main one.
struct LightData
{
    std::vector<Ref<Light>> visibleLights; ///< Kept between turns for its storage.
    int mainLightIndex = -1;               ///< In `visibleLights`; -1 for none.

    /// Empty for none.
    Ref<Light> mainLight() const;
};

/// What culling found for a camera.
struct CullingResults
{
    Bounds shadowCasterBounds; ///< Around the visible renderers that cast shadows.
    bool hasShadowCasters = false;

    /// The bounds of the casters that the light shadows; false when there are none or the light casts no shadows.
    bool GetShadowCasterBounds(const LightData& lights, int lightIndex, Bounds& bounds) const;
};

} // namespace Engine
