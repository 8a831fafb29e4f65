/*
 * Checks how terrain renderers are put in order and how terrain layers are looked up. The helpers
 * build small scenes of mesh renderers at chosen heights, with materials whose shaders carry a
 * chosen RenderType tag. The tests pass them to TerrainSystemUtils, directly or through a
 * TerrainRendererSortingOrderBehavior that works on the objects below it, and read the result from
 * sortingOrder and from the list, which is rearranged in place. The last test uses layer names and
 * TerrainGlobals fields that are shared by the whole process.
 */
#include "Engine/DebugDrawing/Gizmos.h"
#include "Engine/Rendering/MeshRenderer.h"
#include "Engine/Scenes/Layers.h"
#include "SceneSystem/Runtime/TerrainSupport/TerrainGlobals.h"
#include "SceneSystem/Runtime/TerrainSupport/TerrainRendererSortingOrderBehavior.h"
#include "SceneSystem/Runtime/TerrainSupport/TerrainSystemUtils.h"
#include "TestSupport/Authoring.h"
#include "TestSupport/Frames.h"

#include <gmock/gmock.h>

namespace Palomir::SceneSystem::TerrainSupport::Tests
{

namespace
{

using namespace TestSupport;
using testing::ElementsAre;

Ref<Shader> ShaderTagged(std::string name, std::string renderType)
{
    Ref<Shader> shader = New<Shader>();
    shader->setName(std::move(name));
    // With an empty type the tag is left unset, so a test can also cover a shader that declares no
    // RenderType.
    if (!renderType.empty())
    {
        shader->SetTag("RenderType", std::move(renderType));
    }
    return shader;
}

Ref<Renderer> RendererAt(std::string name, float height, const Ref<Material>& material,
                         const Ref<Transform>& parent = nullptr)
{
    const Ref<SceneObject> object = SceneObject::Create(std::move(name), parent);
    object->transform()->setPosition({0.0f, height, 0.0f});
    const Ref<MeshRenderer> renderer = object->AddComponent<MeshRenderer>();
    renderer->setSharedMaterial(material);
    // 77 is a marker that no sort result here equals, so a renderer that still has it was not
    // touched.
    renderer->sortingOrder = 77;
    return renderer;
}

std::vector<int> OrdersOf(const std::vector<Ref<Renderer>>& renderers)
{
    std::vector<int> orders;
    for (const Ref<Renderer>& renderer : renderers)
    {
        orders.push_back(renderer->sortingOrder);
    }
    return orders;
}

std::vector<std::string> NamesOf(const std::vector<Ref<Renderer>>& renderers)
{
    std::vector<std::string> names;
    for (const Ref<Renderer>& renderer : renderers)
    {
        names.push_back(renderer->name());
    }
    return names;
}

TEST(TerrainSystemUtils, OrdersShaderGroupsByTheBottomOfTheirBoxAndRendererByRenderType)
{
    const auto low = New<Material>(ShaderTagged("Low", "Opaque"));
    const auto high = New<Material>(ShaderTagged("High", ""));
    const auto glass = New<Material>(ShaderTagged("Glass", "Transparent"));
    const auto leaves = New<Material>(ShaderTagged("Leaves", "TransparentCutout"));
    std::vector<Ref<Renderer>> renderers = {
        RendererAt("low", 0.0f, low),        RendererAt("glass", -5.0f, glass), RendererAt("high", 10.0f, high),
        RendererAt("leaves", 20.0f, leaves), RendererAt("high2", 12.0f, high),
    };
    // The call below reorders the vector, so this copy keeps the original positions: given[3]
    // stays "leaves" whatever happens to the list.
    const std::vector<Ref<Renderer>> given = renderers;

    TerrainSystemUtils::SetRendererSortingOrder(renderers);

    // Groups by bottom: leaves 20, high 10, low 0, glass -5.
    EXPECT_EQ(given[3]->sortingOrder, 1);
    // Counted from the highest, leaves is group 0, high 1, low 2 and glass 3. The opaque and
    // untagged groups get -32768 plus that index, so high is -32768 + 1 = -32767 and low is
    // -32766. Both renderers of the high shader share one value although they stand at 10 and 12.
    EXPECT_EQ(given[2]->sortingOrder, -32767);
    EXPECT_EQ(given[4]->sortingOrder, -32767);
    EXPECT_EQ(given[0]->sortingOrder, -32766);
    EXPECT_EQ(given[1]->sortingOrder, 0);
    // The list ends up sorted by shader, renderers of one shader in their former order.
    const auto high1 = std::find(renderers.begin(), renderers.end(), given[2]);
    EXPECT_EQ(*(high1 + 1), given[4]);
}

TEST(TerrainSystemUtils, PassesOverRenderersWithoutALiveMaterialOrShader)
{
    const auto opaque = New<Material>(ShaderTagged("Opaque", "Opaque"));
    const auto lost = New<Material>(ShaderTagged("Lost", "Opaque"));
    const auto bare = New<Material>();
    const Ref<Renderer> noMaterial = RendererAt("none", 1.0f, nullptr);
    const Ref<Renderer> deadMaterial = RendererAt("dead", 2.0f, lost);
    const Ref<Renderer> noShader = RendererAt("bare", 3.0f, bare);
    const Ref<Renderer> sorted = RendererAt("sorted", 4.0f, opaque);
    // Destroyed after it was assigned, so the renderer still refers to a material that is no
    // longer alive. That is a different case from the null material of "none".
    DestroyImmediate(lost);
    std::vector<Ref<Renderer>> renderers = {noMaterial, deadMaterial, noShader, sorted};

    TerrainSystemUtils::SetRendererSortingOrder(renderers);

    // The skipped renderers use up no group index: the one valid shader is group 0 and gets the
    // lowest value, -32768, although it is last in the list.
    EXPECT_EQ(sorted->sortingOrder, -32768);
    EXPECT_THAT(OrdersOf({noMaterial, deadMaterial, noShader}), ElementsAre(77, 77, 77));
    // Skipped renderers stay in the list, moved behind the sorted one and in their former order.
    EXPECT_THAT(NamesOf(renderers), ElementsAre("sorted", "none", "dead", "bare"));
}

TEST(TerrainSystemUtils, MovesTerrainRenderersToTheFrontHighestFirstAndDropsThoseWithoutMaterials)
{
    const auto rock = New<Material>(ShaderTagged("Rock", ""));
    // The upper-case word in the shader name shows that the match ignores case. For the other
    // terrain renderer the shader is called "Ground", and the word is in the material's name
    // instead.
    const auto terrainShader = New<Material>(ShaderTagged("Nature/TERRAIN", ""));
    const auto grass = New<Material>(ShaderTagged("Grass", ""));
    const auto terrainNamed = New<Material>(ShaderTagged("Ground", ""));
    terrainNamed->setName("terrain-high");
    std::vector<Ref<Renderer>> renderers = {
        RendererAt("rock", 0.0f, rock),
        RendererAt("terrain-low", 0.0f, terrainShader),
        RendererAt("empty", 9.0f, nullptr),
        RendererAt("grass", 0.0f, grass),
        RendererAt("terrain-high", 5.0f, terrainNamed),
    };

    TerrainSystemUtils::SortTerrain(renderers);

    // Height 5 comes before height 0 among the terrain renderers, while rock and grass keep their
    // relative order behind them. "empty" is gone from the list, unlike in
    // SetRendererSortingOrder, which keeps renderers without a material.
    EXPECT_THAT(NamesOf(renderers), ElementsAre("terrain-high", "terrain-low", "rock", "grass"));
}

TEST(TerrainSystemUtils, ComparesRenderersByHeight)
{
    const auto material = New<Material>(ShaderTagged("Any", ""));
    const Ref<Renderer> up = RendererAt("up", 5.0f, material);
    const Ref<Renderer> down = RendererAt("down", 1.0f, material);
    // A negative result puts the first argument earlier, so the higher renderer leads. Equal
    // heights, or a shared shader in SortShader, give 0, which leaves the order to the sort's
    // handling of ties.
    EXPECT_LT(TerrainSystemUtils::SortPosY(up, down), 0);
    EXPECT_GT(TerrainSystemUtils::SortBound(down, up), 0);
    EXPECT_EQ(TerrainSystemUtils::SortLowestY(up, up), 0);
    EXPECT_EQ(TerrainSystemUtils::SortShader(up, down), 0);
}

TEST(TerrainRendererSortingOrderBehavior, SortsTheRenderersBelowItOneFrameAfterItStartsWhenAsked)
{
    const auto material = New<Material>(ShaderTagged("Opaque", ""));
    // Added asleep so that the flag can be set before the component starts. The second one keeps
    // the flag's default and serves as the control.
    const auto sorter = AddAsleep<TerrainRendererSortingOrderBehavior>("Sorter");
    const Ref<Renderer> below = RendererAt("below", 0.0f, material, sorter->transform());
    const auto idle = AddAsleep<TerrainRendererSortingOrderBehavior>("Idle");
    const Ref<Renderer> untouched = RendererAt("untouched", 0.0f, material, idle->transform());
    SetField(sorter, "m_AutoSortRendererSortingOrder", true);
    sorter->sceneObject()->SetActive(true);
    idle->sceneObject()->SetActive(true);

    // The frame in which the component starts must leave the order alone; the sort takes effect in
    // the following one.
    StepFrame();
    EXPECT_EQ(below->sortingOrder, 77);
    StepFrame();

    EXPECT_EQ(below->sortingOrder, -32768);
    EXPECT_EQ(untouched->sortingOrder, 77);
}

TEST(TerrainGlobals, ResolvesTheSceneLayersByNameOnlyWhenAsked)
{
    // Before Initialize layer 0 counts as a culling layer, and afterwards it no longer does. This
    // check therefore has to come ahead of the first Initialize in the process.
    EXPECT_TRUE(TerrainGlobals::IsCullingLayers(0));
    Layers::SetName(20, "SCENE_CULL_DST_0");
    Layers::SetName(21, "SCENE_CULL_DST_1");
    Layers::SetName(22, "SCENE_CULL_DST_2");
    Layers::SetName(23, "SCENE_CULL_DST_3");
    Layers::SetName(24, "SCENE_BACKGROUND");
    Layers::SetName(25, "SCENE_TERRAIN");

    TerrainGlobals::Initialize();

    EXPECT_EQ(TerrainGlobals::distanceCull_Dst2, 22);
    EXPECT_EQ(TerrainGlobals::terrainLayer, 25);
    // No layer was given the vegetation name, so the lookup yields -1 rather than a usable layer.
    EXPECT_EQ(TerrainGlobals::vegetationLayer, -1);
    EXPECT_EQ(TerrainGlobals::distanceDefaultLayer, 0);
    EXPECT_TRUE(TerrainGlobals::IsCullingLayers(23));
    EXPECT_FALSE(TerrainGlobals::IsCullingLayers(24));
    EXPECT_FALSE(TerrainGlobals::IsCullingLayers(0));
    TerrainGlobals::SetGizmosColor(21);
    // Layer 21 is a culling layer and gets yellow; layer 24, the background, gets grey.
    EXPECT_EQ(Gizmos::color, Color(1.0f, 0.92156863f, 0.015686275f, 1.0f));
    TerrainGlobals::SetGizmosColor(24);
    EXPECT_EQ(Gizmos::color, Color(0.5f, 0.5f, 0.5f, 1.0f));
}

} // namespace

} // namespace Palomir::SceneSystem::TerrainSupport::Tests
