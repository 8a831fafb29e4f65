#pragma once

#include "Base/Callbacks/Delegate.h"
#include "Engine/Maths/Bounds.h"
#include "Engine/Rendering/Renderer.h"

#include <span>
#include <vector>

namespace Palomir::SceneSystem::TerrainSupport
{

/// The sorting of a map's static renderers, and comparisons of renderers by height.
class TerrainSystemUtils
{
public:
    enum class SortMode
    {
        None = 0,
        PositionY = 1,
        BoundCenterY = 2,
        LowestY = 3,
    };

    /// The renderers of one shader while they are sorted.
    struct SRPShaderGroup
    {
        Ref<Shader> shader;
        std::span<const Ref<Renderer>> renderers; ///< A run of the list being sorted.
        Bounds groupBounds;                       ///< Around the world bounds of all of `renderers`.
    };

    /// Gives the renderers sorting orders by shader group. The list is sorted by shader identity (stably); the groups
    /// are ordered by the bottom of their box, highest first; then within group i an opaque renderer gets i - 32768, a
    /// "TransparentCutout" one i + 1 and a "Transparent" one 0, by its material's "RenderType" tag.
    ///
    /// A renderer without a live first material, or whose material has no live shader, is passed over: it keeps its
    /// order and goes to the end of the list. The four arguments after the list are accepted and not used. Nothing
    /// allocates once the scratch lists have grown to the largest map.
    static void SetRendererSortingOrder(std::vector<Ref<Renderer>>& renderers, SortMode sortMode = SortMode::None,
                                        bool sortTerrain = false, int startIndex = 0,
                                        const Action<int, Ref<SceneObject>>& callback = nullptr);

    /// Drops the renderers without a live first material, and moves those whose shader or material name contains
    /// "terrain" (in any case) to the front, highest first; the others keep their order.
    static void SortTerrain(std::vector<Ref<Renderer>>& renderers);

    /// Each answers a negative number when `a` goes first, and 0 for a tie.
    static int SortShader(const Ref<Renderer>& a, const Ref<Renderer>& b); ///< Ascending shader identity.
    static int SortPosY(const Ref<Renderer>& a, const Ref<Renderer>& b);   ///< Descending object height.
    static int SortBound(const Ref<Renderer>& a, const Ref<Renderer>& b);  ///< Descending bounds centre height.
    /// Descending lower of the bounds centre height and the object height.
    static int SortLowestY(const Ref<Renderer>& a, const Ref<Renderer>& b);
};

} // namespace Palomir::SceneSystem::TerrainSupport
