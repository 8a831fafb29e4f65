#pragma once

#include "Engine/Rendering/Material.h"

#include <string>
#include <string_view>
#include <vector>

namespace Engine
{

/// The pages of images that a skeleton is drawn from, as one material each.
class SkeletonAtlasAsset : public Asset
{
public:
    /// The first page's, or empty.
    Ref<Material> primaryMaterial() const { return materials.empty() ? nullptr : materials.front(); }

    std::vector<Ref<Material>> materials;
};

/// One animation of a skeleton. No bones are posed, so it consists of its name and length.
struct SkeletonClip
{
    std::string name;
    float duration = 0.0f; ///< In seconds.
};

/// What all instances of one 2D skeleton share.
class SkeletonDataAsset : public Asset
{
public:
    /// Null when there is none of that name.
    const SkeletonClip* FindAnimation(std::string_view name) const;

    /// Raises `ArgumentError` when there is none of that name.
    const SkeletonClip& GetAnimation(std::string_view name) const;

    std::vector<Ref<SkeletonAtlasAsset>> atlasAssets;
    std::vector<SkeletonClip> animations;
    std::vector<std::string> skins;
};

} // namespace Engine
