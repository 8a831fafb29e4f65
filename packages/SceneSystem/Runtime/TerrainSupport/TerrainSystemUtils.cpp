#include "SceneSystem/Runtime/TerrainSupport/TerrainSystemUtils.h"

#include "Base/Errors.h"
#include "Base/Objects/Lifetime.h"
#include "Base/Reflection/Reflect.h"
#include "Base/Text/Format.h"
#include "Base/Text/Strings.h"
#include "Engine/Scenes/Transform.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace Palomir::SceneSystem::TerrainSupport
{

PMR_REFLECT_ENUM(TerrainSystemUtils::SortMode, None, PositionY, BoundCenterY, LowestY);

namespace
{

constexpr std::string_view k_RenderType = "RenderType";
constexpr std::string_view k_Transparent = "Transparent";
constexpr std::string_view k_TransparentCutout = "TransparentCutout";
constexpr int k_OpaqueBase = -32768;

/// The shader of the renderer's first material, or null when either is missing.
Shader* ShaderOf(const Renderer& renderer)
{
    const std::vector<Ref<Material>>& materials = renderer.sharedMaterials();
    if (materials.empty() || !materials.front())
    {
        return nullptr;
    }
    const Ref<Shader>& shader = materials.front()->shader;
    return shader ? shader.Get() : nullptr;
}

int ShaderIdOf(const Ref<Renderer>& renderer)
{
    const Shader* shader = renderer ? ShaderOf(*renderer) : nullptr;
    return shader != nullptr ? shader->instanceId() : 0;
}

int Descending(float a, float b)
{
    return a > b ? -1 : (a < b ? 1 : 0);
}

/// A height for ordering: NaN sorts as the lowest, so that a broken box cannot upset the sort.
float Orderable(float value)
{
    return std::isnan(value) ? -std::numeric_limits<float>::infinity() : value;
}

/// The working lists of the sorting, kept so that a warm sort allocates nothing.
struct SortScratch
{
    /// From the highest bit: whether the renderer is passed over (no live material or shader), its shader's identity
    /// with the sign bit flipped so that it orders as a number, and its place in the list.
    using Key = std::uint64_t;

    static Key MakeKey(const Shader* shader, std::size_t index)
    {
        const std::uint64_t passedOver = shader == nullptr ? 1 : 0;
        const std::uint64_t identity =
            shader != nullptr ? static_cast<std::uint32_t>(shader->instanceId()) ^ k_SignBit : 0;
        return passedOver << 63 | identity << 31 | static_cast<std::uint64_t>(index);
    }

    static std::uint32_t IndexOf(Key key) { return static_cast<std::uint32_t>(key & k_IndexMask); }
    static std::uint32_t ShaderOf(Key key) { return static_cast<std::uint32_t>(key >> 31); }

    static constexpr std::uint32_t k_SignBit = 0x80000000U;
    static constexpr std::uint64_t k_IndexMask = (std::uint64_t{1} << 31) - 1;

    std::vector<Key> keys;
    std::vector<Bounds> bounds; ///< By the renderers' former places; only those with a shader are set.
    std::vector<Ref<Renderer>> sorted;
    std::vector<TerrainSystemUtils::SRPShaderGroup> groups; ///< Only the first `groupCount` are in use.
    std::size_t groupCount = 0;
    std::vector<std::uint32_t> groupOrder;
};

SortScratch& scratch()
{
    return Immortal<SortScratch, TerrainSystemUtils>();
}

/// Puts the renderers with a shader first, ordered by shader identity and then by their place, and the others after
/// them in their order. Answers how many have a shader.
std::size_t SortByShader(std::vector<Ref<Renderer>>& renderers, SortScratch& work)
{
    if (renderers.size() > SortScratch::k_IndexMask)
    {
        throw RangeError(Format("{0} renderers are too many to sort", renderers.size()));
    }
    work.keys.clear();
    work.sorted.clear();
    work.bounds.resize(renderers.size());
    std::size_t withShader = 0;
    for (std::size_t i = 0; i < renderers.size(); ++i)
    {
        const Shader* shader = renderers[i] ? ShaderOf(*renderers[i]) : nullptr;
        if (shader != nullptr)
        {
            // Taken while the renderer is at hand: the groups are built in another order.
            work.bounds[i] = renderers[i]->bounds();
            ++withShader;
        }
        work.keys.push_back(SortScratch::MakeKey(shader, i));
    }
    // The keys are unique, so this order is the stable one.
    std::sort(work.keys.begin(), work.keys.end());
    for (const SortScratch::Key key : work.keys)
    {
        work.sorted.push_back(std::move(renderers[SortScratch::IndexOf(key)]));
    }
    renderers.swap(work.sorted);
    return withShader;
}

/// Builds the groups of the sorted renderers that have a shader, which stand first and by shader, as the keys do.
void BuildGroups(const std::vector<Ref<Renderer>>& renderers, std::size_t withShader, SortScratch& work)
{
    work.groupCount = 0;
    for (std::size_t i = 0; i < withShader; ++i)
    {
        const Ref<Renderer>& renderer = renderers[i];
        const Bounds& bounds = work.bounds[SortScratch::IndexOf(work.keys[i])];
        if (i == 0 || SortScratch::ShaderOf(work.keys[i]) != SortScratch::ShaderOf(work.keys[i - 1]))
        {
            if (work.groupCount == work.groups.size())
            {
                work.groups.emplace_back();
            }
            TerrainSystemUtils::SRPShaderGroup& group = work.groups[work.groupCount++];
            group.shader = ShaderOf(*renderer);
            group.renderers = std::span(renderers).subspan(i, 1);
            group.groupBounds = bounds;
        }
        else
        {
            TerrainSystemUtils::SRPShaderGroup& group = work.groups[work.groupCount - 1];
            group.groupBounds.Encapsulate(bounds);
            group.renderers = std::span(group.renderers.data(), group.renderers.size() + 1);
        }
    }
}

int OrderFor(std::string_view renderType, int groupPlace)
{
    if (renderType == k_Transparent)
    {
        return 0;
    }
    if (renderType == k_TransparentCutout)
    {
        return groupPlace + 1;
    }
    return groupPlace + k_OpaqueBase;
}

} // namespace

void TerrainSystemUtils::SetRendererSortingOrder(std::vector<Ref<Renderer>>& renderers, SortMode /*sortMode*/,
                                                 bool /*sortTerrain*/, int /*startIndex*/,
                                                 const Action<int, Ref<SceneObject>>& /*callback*/)
{
    SortScratch& work = scratch();
    const std::size_t withShader = SortByShader(renderers, work);
    BuildGroups(renderers, withShader, work);

    work.groupOrder.clear();
    for (std::uint32_t i = 0; i < work.groupCount; ++i)
    {
        work.groupOrder.push_back(i);
    }
    // Highest bottom first; groups with equal bottoms keep the order in which they were made.
    std::sort(work.groupOrder.begin(), work.groupOrder.end(), [&](std::uint32_t a, std::uint32_t b) {
        const float bottomA = Orderable(work.groups[a].groupBounds.min().y);
        const float bottomB = Orderable(work.groups[b].groupBounds.min().y);
        return bottomA != bottomB ? bottomA > bottomB : a < b;
    });

    for (std::size_t place = 0; place < work.groupOrder.size(); ++place)
    {
        SRPShaderGroup& group = work.groups[work.groupOrder[place]];
        // A material's tag is its shader's, which the whole group shares.
        const int order =
            OrderFor(group.renderers.front()->sharedMaterial()->GetTag(k_RenderType), static_cast<int>(place));
        for (const Ref<Renderer>& renderer : group.renderers)
        {
            renderer->sortingOrder = order;
        }
    }
    // The scratch groups let go of the shaders and of the list.
    for (std::size_t i = 0; i < work.groupCount; ++i)
    {
        work.groups[i].renderers = {};
        work.groups[i].shader = nullptr;
    }
}

void TerrainSystemUtils::SortTerrain(std::vector<Ref<Renderer>>& renderers)
{
    std::vector<Ref<Renderer>> terrain;
    for (std::size_t i = renderers.size(); i-- > 0;)
    {
        const Ref<Renderer>& renderer = renderers[i];
        const Ref<Material> material = renderer ? renderer->sharedMaterial() : nullptr;
        if (!material)
        {
            renderers.erase(renderers.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        const std::string_view shaderName = material->shader ? std::string_view(material->shader->name()) : "";
        if (ContainsIgnoreCase(shaderName, "terrain") || ContainsIgnoreCase(material->name(), "terrain"))
        {
            terrain.push_back(renderer);
            renderers.erase(renderers.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    // Collected from the end, so put back in list order before the stable sort keeps ties in that order.
    std::reverse(terrain.begin(), terrain.end());
    std::stable_sort(terrain.begin(), terrain.end(),
                     [](const Ref<Renderer>& a, const Ref<Renderer>& b) { return SortPosY(a, b) < 0; });
    renderers.insert(renderers.begin(), terrain.begin(), terrain.end());
}

int TerrainSystemUtils::SortShader(const Ref<Renderer>& a, const Ref<Renderer>& b)
{
    const int idA = ShaderIdOf(a);
    const int idB = ShaderIdOf(b);
    return idA < idB ? -1 : (idA > idB ? 1 : 0);
}

int TerrainSystemUtils::SortPosY(const Ref<Renderer>& a, const Ref<Renderer>& b)
{
    return Descending(Orderable(a->transform()->position().y), Orderable(b->transform()->position().y));
}

int TerrainSystemUtils::SortBound(const Ref<Renderer>& a, const Ref<Renderer>& b)
{
    return Descending(Orderable(a->bounds().center.y), Orderable(b->bounds().center.y));
}

int TerrainSystemUtils::SortLowestY(const Ref<Renderer>& a, const Ref<Renderer>& b)
{
    const float lowestA = std::min(a->bounds().center.y, a->transform()->position().y);
    const float lowestB = std::min(b->bounds().center.y, b->transform()->position().y);
    return Descending(Orderable(lowestA), Orderable(lowestB));
}

} // namespace Palomir::SceneSystem::TerrainSupport
