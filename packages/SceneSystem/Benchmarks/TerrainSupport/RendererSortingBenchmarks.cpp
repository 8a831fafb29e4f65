/*
 * Measures assigning sorting orders to 10,000 renderers against a plain sort of shader id and
 * index pairs. A shared map type builds the renderers once per benchmark and keeps two lists of
 * them: one stays in its shuffled order, and the other is restored from it at the start of each
 * pass and handed to the code being timed.
 */
#include "BenchmarkSupport/Compare.h"
#include "Engine/Rendering/MeshRenderer.h"
#include "SceneSystem/Runtime/TerrainSupport/TerrainSystemUtils.h"
#include "TestSupport/Frames.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <random>
#include <vector>

namespace Palomir::SceneSystem::TerrainSupport
{

namespace
{

constexpr int k_RendererCount = 10000;
constexpr int k_ShaderCount = 50;
constexpr std::array<std::string_view, 3> k_RenderTypes = {"Opaque", "Transparent", "TransparentCutout"};

/// A map's static renderers over a few shaders, each on its own object with a mesh, in a shuffled order.
struct SortingMap
{
    SortingMap()
    {
        root = SceneObject::Create("Map");
        mesh = New<Mesh>();
        mesh->setVertices({{-1.0f, -1.0f, -1.0f}, {1.0f, 1.0f, 1.0f}});
        std::vector<Ref<Material>> materials;
        for (int i = 0; i < k_ShaderCount; ++i)
        {
            const Ref<Shader> shader = New<Shader>();
            // The tags take turns: shader 0 is Opaque, 1 Transparent, 2 TransparentCutout, 3
            // Opaque again. Fifty shaders give 17, 17 and 16 of them.
            shader->SetTag("RenderType",
                           std::string(k_RenderTypes[static_cast<std::size_t>(i) % k_RenderTypes.size()]));
            materials.push_back(New<Material>(shader));
        }
        std::mt19937 random(7);
        std::uniform_real_distribution<float> height(-50.0f, 50.0f);
        for (int i = 0; i < k_RendererCount; ++i)
        {
            const Ref<SceneObject> object = SceneObject::Create("Renderer", root->transform());
            object->transform()->setLocalPosition({static_cast<float>(i % 100), height(random), 0.0f});
            object->AddComponent<MeshFilter>()->sharedMesh = mesh;
            const Ref<MeshRenderer> renderer = object->AddComponent<MeshRenderer>();
            renderer->setSharedMaterial(materials[random() % k_ShaderCount]);
            shuffled.push_back(renderer);
        }
        // Gives the working list its full length, which the benchmarks' std::copy needs because it
        // assigns and never appends.
        working = shuffled;
    }

    ~SortingMap()
    {
        working.clear();
        shuffled.clear();
        DestroyImmediate(root);
        TestSupport::StepFrame();
    }

    Ref<SceneObject> root;
    Ref<Mesh> mesh;
    std::vector<Ref<Renderer>> shuffled;
    std::vector<Ref<Renderer>> working;
};

void SetRendererSortingOrder(benchmark::State& state)
{
    SortingMap map;
    // An untimed call, so that any storage set up by the first one is not counted.
    TerrainSystemUtils::SetRendererSortingOrder(map.working);
    for (auto _ : state)
    {
        // Restores the shuffled order, so that no pass starts from a list already sorted by the
        // one before.
        std::copy(map.shuffled.begin(), map.shuffled.end(), map.working.begin());
        TerrainSystemUtils::SetRendererSortingOrder(map.working);
    }
}

/// Sorts (shader id, index) pairs and writes each renderer's place among the shaders as its order, in one pass.
void PlainPairSort(benchmark::State& state)
{
    SortingMap map;
    std::vector<std::pair<int, std::uint32_t>> pairs;
    pairs.reserve(map.working.size());
    for (auto _ : state)
    {
        std::copy(map.shuffled.begin(), map.shuffled.end(), map.working.begin());
        pairs.clear();
        for (std::uint32_t i = 0; i < map.working.size(); ++i)
        {
            pairs.emplace_back(map.working[i]->sharedMaterials().front()->shader->instanceId(), i);
        }
        // Pairs compare by shader id and then by index, so renderers sharing a shader end up side
        // by side.
        std::sort(pairs.begin(), pairs.end());
        int group = 0;
        for (std::size_t i = 0; i < pairs.size(); ++i)
        {
            // The group grows by one where the shader id changes. Sorted ids 7, 7, 9 give groups
            // 0, 0, 1 and orders -32768, -32768, -32767.
            group += i > 0 && pairs[i].first != pairs[i - 1].first ? 1 : 0;
            map.working[pairs[i].second]->sortingOrder = group - 32768;
        }
        benchmark::DoNotOptimize(pairs.data());
    }
}

PMR_COMPARE("RendererSorting/SetRendererSortingOrder", SetRendererSortingOrder, PlainPairSort,
            {.maxRatio = 3, .allocates = false});

} // namespace

} // namespace Palomir::SceneSystem::TerrainSupport
