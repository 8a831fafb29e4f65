#pragma once

#include "Engine/Rendering/Texture.h"

#include <vector>

namespace Engine
{

/// How the baked lightmaps carry the direction of the light.
enum class LightmapsMode
{
    NonDirectional = 0,
    CombinedDirectional = 1, ///< Each colour map has a direction map beside it.
};

/// One baked lightmap: its colour map and the optional maps beside it. Renderers refer to it by its index in the
/// scene's list (`Renderer::lightmapIndex`).
struct LightmapData
{
    Ref<Texture> lightmapColor;
    Ref<Texture> lightmapDir; ///< May be empty.
    Ref<Texture> shadowMask;  ///< May be empty.
};

/// The loaded scenes' lightmaps and their mode. Nothing is lit with them here: they are state that the framework writes
/// and tests read.
class LightmapSettings
{
public:
    static const std::vector<LightmapData>& lightmaps();
    static void setLightmaps(std::vector<LightmapData> lightmaps);

    static inline LightmapsMode lightmapsMode = LightmapsMode::CombinedDirectional;
};

} // namespace Engine
