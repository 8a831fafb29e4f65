#pragma once

#include "Engine/Rendering/Renderer.h"

#include <vector>

namespace Engine
{

/// One level of detail: the renderers drawn while the object covers at least that much of the screen's height.
struct LOD
{
    float screenRelativeTransitionHeight = 0.0f; ///< From 1 (the whole height) down to 0.
    std::vector<Ref<Renderer>> renderers;
};

/// Switches between sets of renderers by how large the object looks. No switching happens here: the levels are state
/// that the tools and tests read.
class LODGroup : public Component
{
public:
    std::vector<LOD> lods; ///< The most detailed first.
};

} // namespace Engine
