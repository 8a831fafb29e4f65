/*
 * Fits a cascade of the camera's view into a light's view, places it in an atlas tile and works
 * out the matching bias. The fit yields a view, an orthographic projection and a culling sphere;
 * GetShadowBias reads the texel size back out of such a projection. The functions keep no state of
 * their own, and the texture helpers change only the handle they are given and the texture behind
 * it.
 */
#include "Engine/Rendering/ShadowUtils.h"

#include <array>
#include <cmath>

namespace Engine
{

namespace
{

constexpr float k_SoftShadowKernelRadius = 2.5f;

/// Where cascade `index` of `count` begins and ends, as fractions of the shadow distance.
Vector2 CascadeRange(int index, int count, Vector3 ratios)
{
    // With 4 cascades and ratios (0.1, 0.3, 0.6), cascade 1 runs from 0.1 to 0.3 and cascade 3
    // from 0.6 to 1. A single cascade gets 0 to 1 whatever the ratios. The clamp to 2 keeps larger
    // indices inside the array.
    const std::array<float, 3> splits{ratios.x, ratios.y, ratios.z};
    const float begin = index <= 0 ? 0.0f : splits[static_cast<std::size_t>(std::min(index - 1, 2))];
    const float end = index >= count - 1 ? 1.0f : splits[static_cast<std::size_t>(std::min(index, 2))];
    return {begin, end};
}

/// The nearest whole texel: the centre moves by at most half of one.
float SnapToTexel(float value, float texel)
{
    // With a texel of 0.1, 0.26 becomes floor(2.6 + 0.5) = 3 texels, which is 0.3.
    return std::floor(value / texel + 0.5f) * texel;
}

/// Texels a side below which a map is too small to snap: the margin would be the whole map.
constexpr int k_SmallestSnappedResolution = 3;

} // namespace

bool ShadowUtils::ComputeDirectionalShadowMatricesAndCullingPrimitives(const CameraData& cameraData, const Light& light,
                                                                       int cascadeIndex, int cascadeCount,
                                                                       Vector3 splitRatios, int resolution,
                                                                       float nearPlane, float shadowDistance,
                                                                       Matrix4x4& view, Matrix4x4& projection,
                                                                       ShadowSplitData& split)
{
    const Camera* camera = cameraData.camera.Get();
    // The negated comparison also turns away a distance that is not a number.
    if (camera == nullptr || resolution <= 0 || cascadeCount <= 0 || !(shadowDistance > camera->nearClipPlane))
    {
        return false;
    }
    const float farthest = std::min(shadowDistance, camera->farClipPlane);
    const Vector2 range = CascadeRange(cascadeIndex, cascadeCount, splitRatios);
    // The first cascade's fraction is 0, so it starts at the near plane instead of at the eye.
    const float begin = std::max(camera->nearClipPlane, range.x * farthest);
    // Keeps the slice from turning inside out when the ratios don't rise or the range ends before
    // the near plane.
    const float end = std::max(begin, range.y * farthest);
    std::array<Vector3, 8> corners;
    Vector3 centre = Vector3::zero;
    for (std::size_t corner = 0; corner < corners.size(); ++corner)
    {
        // The bits of the number choose the corner: 5 is binary 101, so x = 1, y = 0 at the far
        // end of the slice.
        const float x = (corner & 1u) != 0 ? 1.0f : 0.0f;
        const float y = (corner & 2u) != 0 ? 1.0f : 0.0f;
        corners[corner] = camera->ViewportToWorldPoint({x, y, (corner & 4u) != 0 ? end : begin});
        centre += corners[corner];
    }
    centre = centre / static_cast<float>(corners.size());
    float radius = 0.0f;
    for (const Vector3& corner : corners)
    {
        // The sphere reaches the farthest corner. Its radius stays the same, but for rounding, as
        // the camera turns or moves, so the texel size holds steady for the snapping.
        radius = std::max(radius, (corner - centre).magnitude());
    }
    // Corners that are not numbers lose every comparison in `std::max` and leave the radius at 0;
    // infinite ones fail the second test.
    if (!(radius > 0.0f) || !std::isfinite(radius))
    {
        return false;
    }
    const Quaternion rotation = light.transform()->rotation();
    // The box is wider than the sphere by one of its own texels, t = 2 half / resolution with half = radius + t, so
    // that the slice stays inside it however the snapping moves the centre.
    float half = radius;
    if (resolution >= k_SmallestSnappedResolution)
    {
        const float texels = static_cast<float>(resolution);
        // Solves half = radius + 2 half / texels. A radius of 10 at 1002 texels gives half = 10.02
        // and a texel of 0.02. At 2 texels the divisor would be 0.
        half = radius * texels / (texels - 2.0f);
        const float texel = 2.0f * half / texels;
        // Snapping is done along the light's own axes, where the map's texels lie. Depth stays as
        // it is, since moving along the light doesn't shift texels.
        Vector3 local = Quaternion::Inverse(rotation) * centre;
        local.x = SnapToTexel(local.x, texel);
        local.y = SnapToTexel(local.y, texel);
        centre = rotation * local;
    }
    // Standing back by the radius and the near distance puts the sphere exactly between the
    // projection's near and far planes.
    const Vector3 eye = centre - (rotation * Vector3::forward) * (radius + nearPlane);
    // Read from the right: move the eye to the origin, undo the light's rotation, then flip z
    // because view space looks down -z.
    view = Matrix4x4::Scale({1.0f, 1.0f, -1.0f}) * Matrix4x4::Rotate(Quaternion::Inverse(rotation)) *
           Matrix4x4::Translate(-eye);
    projection = Matrix4x4::Ortho(-half, half, -half, half, nearPlane, nearPlane + 2.0f * radius);
    split.cullingSphere = Vector4(centre, radius);
    split.shadowCascadeBlendCullingFactor = 1.0f;
    return true;
}

int ShadowUtils::GetMaxTileResolutionInAtlas(int atlasWidth, int atlasHeight, int tileCount)
{
    int resolution = std::min(atlasWidth, atlasHeight);
    if (tileCount <= 0)
    {
        return resolution;
    }
    // Halves the shorter side until enough tiles fit: 4 tiles in 2048 x 2048 get 1024, as 2 * 2 =
    // 4. Stopping at 1 avoids a division by zero, even if too few tiles fit then.
    while (resolution > 1 && (atlasWidth / resolution) * (atlasHeight / resolution) < tileCount)
    {
        resolution /= 2;
    }
    return resolution;
}

void ShadowUtils::ApplySliceTransform(ShadowSliceData& slice, int atlasWidth, int atlasHeight)
{
    Matrix4x4 tile = Matrix4x4::identity;
    tile.m00 = static_cast<float>(slice.resolution) / static_cast<float>(atlasWidth);
    tile.m11 = static_cast<float>(slice.resolution) / static_cast<float>(atlasHeight);
    tile.m03 = static_cast<float>(slice.offsetX) / static_cast<float>(atlasWidth);
    tile.m13 = static_cast<float>(slice.offsetY) / static_cast<float>(atlasHeight);
    // The tile is applied after the existing transform. A 1024 tile at offset 1024 of a 2048 map
    // sends 0..1 to 0.5..1. The result replaces the input, so a second call would shrink it again.
    slice.shadowTransform = tile * slice.shadowTransform;
}

Vector4 ShadowUtils::GetShadowBias(const ShadowData& shadowData, const Light& light, const Matrix4x4& projection,
                                   float resolution)
{
    // An orthographic projection has m00 = 2 / width, so this recovers the width: 20.04 for a half
    // of 10.02, or 0.02 per texel at a resolution of 1002.
    const float frustumSize = projection.m00 != 0.0f ? 2.0f / projection.m00 : 0.0f;
    const float texelSize = resolution > 0.0f ? frustumSize / resolution : 0.0f;
    float depthBias = -shadowData.depthBias * texelSize;
    float normalBias = -shadowData.normalBias * texelSize;
    // Both the pipeline and the light must ask for soft shadows. The biases are negative: -0.02
    // becomes -0.05 here.
    if (shadowData.supportsSoftShadows && light.shadows == LightShadows::Soft)
    {
        depthBias *= k_SoftShadowKernelRadius;
        normalBias *= k_SoftShadowKernelRadius;
    }
    return {depthBias, normalBias, 0.0f, 0.0f};
}

bool ShadowUtils::ShadowRTReAllocateIfNeeded(Ref<RenderTexture>& handle, int width, int height, int depthBits,
                                             std::string_view name)
{
    const RenderTextureDescriptor descriptor{
        .width = width, .height = height, .colorFormat = RenderTextureFormat::Shadowmap, .depthBufferBits = depthBits};
    return RenderingUtils::ReAllocateIfNeeded(handle, descriptor, FilterMode::Bilinear, TextureWrapMode::Clamp, name);
}

bool RenderingUtils::ReAllocateIfNeeded(Ref<RenderTexture>& handle, const RenderTextureDescriptor& descriptor,
                                        FilterMode filter, TextureWrapMode wrap, std::string_view name)
{
    // The name counts as well, so passes that share a handle under different names would make it
    // anew each time.
    if (handle && handle->descriptor() == descriptor && handle->filterMode == filter && handle->wrapMode == wrap &&
        handle->name() == name)
    {
        return false;
    }
    if (handle)
    {
        // Has to come before the assignment below, after which the handle no longer reaches the
        // old texture.
        handle->Release();
    }
    handle = New<RenderTexture>(descriptor);
    handle->filterMode = filter;
    handle->wrapMode = wrap;
    handle->setName(std::string(name));
    return true;
}

} // namespace Engine
