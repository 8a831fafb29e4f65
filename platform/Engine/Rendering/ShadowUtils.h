#pragma once

#include "Engine/Rendering/RendererFeatures.h"

namespace Engine
{

/// The fitting of directional shadows that the pipeline's shadow passes share. All of it is computed, the same bits on
/// every processor.
class ShadowUtils
{
public:
    /// Fits one cascade of the camera's view, up to the shadow distance, into the light's view: a sphere around the
    /// cascade's slice of the frustum, with its centre snapped to the nearest whole texel so that the shadow does not
    /// shimmer, in a box one texel wider than the sphere on every side so that the snapping leaves no corner of the
    /// slice outside. The slice is where the camera's point mappings put it, matrices that were set included. False
    /// when there is nothing to fit (no extent, no resolution, no camera).
    static bool ComputeDirectionalShadowMatricesAndCullingPrimitives(const CameraData& camera, const Light& light,
                                                                     int cascadeIndex, int cascadeCount,
                                                                     Vector3 splitRatios, int resolution,
                                                                     float nearPlane, float shadowDistance,
                                                                     Matrix4x4& view, Matrix4x4& projection,
                                                                     ShadowSplitData& split);

    /// The largest square tile of which `tileCount` fit into a map of that size.
    static int GetMaxTileResolutionInAtlas(int atlasWidth, int atlasHeight, int tileCount);

    /// Moves a shadow transform into its tile of the atlas.
    static void ApplySliceTransform(ShadowSliceData& slice, int atlasWidth, int atlasHeight);

    /// The depth and normal bias for a projection and tile, in world units: (depth, normal, 0, 0).
    static Vector4 GetShadowBias(const ShadowData& shadowData, const Light& light, const Matrix4x4& projection,
                                 float resolution);

    /// The shadow map's render texture: reallocated when its size or depth changed.
    static bool ShadowRTReAllocateIfNeeded(Ref<RenderTexture>& handle, int width, int height, int depthBits,
                                           std::string_view name);
};

/// Render-texture handles that passes keep between frames.
class RenderingUtils
{
public:
    /// Makes the handle anew, with that descriptor, filter, wrap and name, when it is empty or any of them changed;
    /// otherwise leaves it. True when it made one.
    static bool ReAllocateIfNeeded(Ref<RenderTexture>& handle, const RenderTextureDescriptor& descriptor,
                                   FilterMode filter = FilterMode::Point,
                                   TextureWrapMode wrap = TextureWrapMode::Repeat, std::string_view name = {});
};

} // namespace Engine
