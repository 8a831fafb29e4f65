/*
 * Checks how baked lightmaps reach the scene and how a tiled ground mesh is prepared once its
 * scene has loaded. The first tests switch lightmap sets through the map settings or apply a set
 * directly, then read the outcome from the global LightmapSettings, which they also clear between
 * steps to tell a real apply from a skipped one. The cutter tests build a small ground with
 * CutterStage and observe tile renderers, recorded batching calls and whether the tile meshes
 * survive. Helpers fill serialized fields while objects are inactive, because activation may
 * already use them.
 */
#include "Core/Runtime/Routines/RoutineRunner.h"
#include "Engine/Rendering/MeshRenderer.h"
#include "Engine/Rendering/StaticBatching.h"
#include "SceneSystem/Runtime/TerrainSupport/TerrainMapLightmapSettings.h"
#include "SceneSystem/Runtime/TerrainSupport/TerrainMapSettings.h"
#include "SceneSystem/Runtime/TerrainSupport/TerrainTiledMeshCutter.h"
#include "TestSupport/Authoring.h"
#include "TestSupport/Frames.h"

#include <gmock/gmock.h>

namespace Palomir::SceneSystem::TerrainSupport::Tests
{

namespace
{

using namespace TestSupport;

// Makes a set with a single lightmap, recognisable later by its colour texture.
Ref<TerrainLightmapDataAsset> LightmapSet(const Ref<Texture>& color, bool overrideMode = false,
                                          LightmapsMode mode = LightmapsMode::NonDirectional)
{
    const Ref<TerrainLightmapDataAsset> set = CreateAsset<TerrainLightmapDataAsset>();
    SetField(set, "m_TerrainLightmapData", std::vector<TerrainLightmapData>{{.lightmapColor = color}});
    SetField(set, "m_LightmapsMode", mode);
    set->overrideLightmapMode = overrideMode;
    return set;
}

Ref<TerrainMapLightmapSettings> AddLightmapSettings(std::vector<Ref<TerrainLightmapDataAsset>> sets,
                                                    const Ref<Transform>& parent = nullptr)
{
    const Ref<SceneObject> object = SceneObject::Create("Lightmaps", parent);
    // The object stays inactive until its sets are assigned, so the component does not wake with
    // an empty list.
    object->SetActive(false);
    const auto settings = object->AddComponent<TerrainMapLightmapSettings>();
    SetField(settings, "m_LightmapDataAssets", sets);
    object->SetActive(true);
    return settings;
}

// Reads the first lightmap of the global settings; null means that nothing is applied, which is
// how the tests recognise a skipped call.
Ref<Texture> ShownColor()
{
    const auto& lightmaps = LightmapSettings::lightmaps();
    return lightmaps.empty() ? nullptr : lightmaps.front().lightmapColor;
}

TEST(TerrainMapLightmapSettings, SwitchesSetsButCountsSetZeroAsShownAtFirst)
{
    const auto a = New<Texture>(8, 8);
    const auto b = New<Texture>(8, 8);
    const auto map = SceneObject::Create("Map")->AddComponent<TerrainMapSettings>();
    // Placed below the map's transform, since the calls go to the map settings and have to reach
    // this component from there.
    AddLightmapSettings({LightmapSet(a), LightmapSet(b)}, map->transform());

    // Index 0 counts as current from the start, so the first request for it changes nothing and
    // the scene keeps the lightmaps it was loaded with.
    map->ApplyLightmapData(0);
    EXPECT_EQ(ShownColor(), nullptr);
    map->ApplyLightmapData(1);
    EXPECT_EQ(ShownColor(), b);
    // Clearing the global lightmaps makes a repeated request visible: set 1 is still current, so
    // asking for it again leaves them empty.
    LightmapSettings::setLightmaps({});
    map->ApplyLightmapData(1);
    EXPECT_EQ(ShownColor(), nullptr);
    map->ApplyLightmapData(0);
    EXPECT_EQ(ShownColor(), a);
    // An index past the two sets shows the last one, and a repeated 5 is then skipped like any
    // other current index.
    map->ApplyLightmapData(5);
    EXPECT_EQ(ShownColor(), b);
    LightmapSettings::setLightmaps({});
    map->ApplyLightmapData(5);
    // A negative index applies nothing; falling back to set 0 would have shown `a`.
    map->ApplyLightmapData(-1);
    EXPECT_EQ(ShownColor(), nullptr);
}

TEST(TerrainLightmapDataAsset, NeverMakesANonDirectionalSceneDirectional)
{
    // The asset overrides the mode with a directional one, yet the mode passed to Apply sets the
    // limit: given NonDirectional the scene stays flat, given CombinedDirectional it becomes
    // directional.
    const auto directional = LightmapSet(New<Texture>(4, 4), true, LightmapsMode::CombinedDirectional);
    LightmapSettings::lightmapsMode = LightmapsMode::NonDirectional;
    directional->Apply(LightmapsMode::NonDirectional);
    EXPECT_EQ(LightmapSettings::lightmapsMode, LightmapsMode::NonDirectional);
    directional->Apply(LightmapsMode::CombinedDirectional);
    EXPECT_EQ(LightmapSettings::lightmapsMode, LightmapsMode::CombinedDirectional);
    // The reverse direction is allowed: a flat override wins over a directional mode passed in.
    const auto flat = LightmapSet(New<Texture>(4, 4), true, LightmapsMode::NonDirectional);
    flat->Apply(LightmapsMode::CombinedDirectional);
    EXPECT_EQ(flat->currentLightmapsMode(), LightmapsMode::NonDirectional);
}

TEST(TerrainLightmapDataAsset, KeepsTheRecordsOfItsFirstApplyAndSavesTheScenesLightmaps)
{
    const auto first = New<Texture>(4, 4);
    const auto scene = New<Texture>(4, 4);
    const auto set = LightmapSet(first);
    // This first Apply fixes the records the asset will use. The later save of the scene's
    // lightmaps therefore does not change what the next Apply shows, which is still `first`.
    set->Apply(LightmapsMode::NonDirectional);
    LightmapSettings::setLightmaps({{.lightmapColor = scene}});
    set->SaveCurrentSceneLightmapData();
    set->Apply(LightmapsMode::NonDirectional);
    EXPECT_EQ(ShownColor(), first);

    // This asset has not been applied before saving, so the saved records do take effect.
    const auto saved = CreateAsset<TerrainLightmapDataAsset>();
    LightmapSettings::setLightmaps({{.lightmapColor = scene}});
    saved->SaveCurrentSceneLightmapData();
    // Emptied so that the colour found afterwards must come from the saved records and not from
    // what was left in the scene.
    LightmapSettings::setLightmaps({});
    saved->Apply(LightmapsMode::NonDirectional);
    EXPECT_EQ(ShownColor(), scene);
}

// Gives the tile a mesh of its own, so the cutter tests can tell for each tile whether its mesh
// was destroyed.
Ref<MeshRenderer> Tile(const Ref<Transform>& parent, std::string name)
{
    const Ref<SceneObject> object = SceneObject::Create(std::move(name), parent);
    object->AddComponent<MeshFilter>()->sharedMesh = New<Mesh>();
    return object->AddComponent<MeshRenderer>();
}

// A ground with two tiles whose stored lightmap data differ in index and offset, so a mix-up
// between tiles would show. The flags choose whether tiles are merged at run time and whether
// there is a source mesh filter.
struct CutterStage
{
    CutterStage(bool runTimeBatching, bool withSource)
    {
        const Ref<SceneObject> root = SceneObject::Create("Ground");
        // Inactive while the private fields are filled, so the cutter first wakes with its tiles,
        // their lightmap data and the batching flag in place.
        root->SetActive(false);
        cutter = root->AddComponent<TerrainTiledMeshCutter>();
        tiles = {Tile(root->transform(), "Tile0"), Tile(root->transform(), "Tile1")};
        meshes = {tiles[0]->GetComponent<MeshFilter>()->sharedMesh, tiles[1]->GetComponent<MeshFilter>()->sharedMesh};
        SetField(cutter, "m_TiledMeshRenderers", tiles);
        SetField(
            cutter, "m_TiledMeshRenderersLightMapData",
            std::vector<TerrainTiledMeshCutter::LightmapData>{{.index = 2, .scaleOffset = {0.5f, 0.5f, 0.0f, 0.5f}},
                                                              {.index = 3, .scaleOffset = {0.5f, 0.5f, 0.5f, 0.5f}}});
        SetField(cutter, "runTimeBatching", runTimeBatching);
        if (withSource)
        {
            source = SceneObject::Create("Source")->AddComponent<MeshFilter>();
            SetField(cutter, "meshFilter", source);
        }
        root->SetActive(true);
    }

    Ref<TerrainTiledMeshCutter> cutter;
    std::vector<Ref<MeshRenderer>> tiles;
    // Separate references to the tile meshes. They compare equal to null once the mesh is
    // destroyed, even if the mesh filter has since been given another one.
    std::vector<Ref<Mesh>> meshes;
    Ref<MeshFilter> source;
};

TEST(TerrainTiledMeshCutter, RestoresTheTilesLightmapsMergesThemAndFreesTheirMeshesInARuntimeScene)
{
    const CutterStage stage(true, true);
    const Ref<SceneObject> map = SceneObject::Create("Map");
    // The cutter has to be below the map before the routine starts, as the map settings pass the
    // loaded event on to it.
    stage.cutter->transform()->SetParent(map->transform());
    const RoutineHandle run =
        RoutineRunner::StartRoutine(map->AddComponent<TerrainMapSettings>()->AfterSceneLoaded(true));
    EXPECT_TRUE(GetField<bool>(stage.cutter, "isAfterSceneLoaded"));

    // Lightmap data is matched to tiles by position: entry 1, with index 3, belongs to Tile1.
    EXPECT_EQ(stage.tiles[1]->lightmapIndex, 3);
    EXPECT_EQ(stage.tiles[0]->lightmapScaleOffset, Vector4(0.5f, 0.5f, 0.0f, 0.5f));
    ASSERT_EQ(StaticBatchingUtility::calls().size(), 1U);
    EXPECT_EQ(StaticBatchingUtility::calls()[0].root, stage.cutter->sceneObject());
    // After merging in a runtime scene the separate tile meshes are freed, and the source object
    // is switched off.
    EXPECT_EQ(stage.meshes[0], nullptr);
    EXPECT_EQ(stage.meshes[1], nullptr);
    EXPECT_FALSE(stage.source->sceneObject()->activeSelf());
    EXPECT_EQ(stage.cutter->loadOrder(), 1000);
}

TEST(TerrainTiledMeshCutter, KeepsTheTileMeshesOutsideARuntimeSceneAndWithoutBatching)
{
    // Outside a runtime scene the tiles are still merged, but their meshes have to survive. This
    // stage also has no source, which must be tolerated.
    const CutterStage previewed(true, false);
    previewed.cutter->OnAfterSceneLoaded(false);
    EXPECT_NE(previewed.meshes[0], nullptr);
    EXPECT_EQ(StaticBatchingUtility::calls().size(), 1U);

    const CutterStage plain(false, true);
    plain.cutter->OnAfterSceneLoaded(true);
    EXPECT_NE(plain.meshes[0], nullptr);
    EXPECT_EQ(plain.tiles[0]->lightmapIndex, 2);
    // The count is still the one call from the first stage, so the cutter without batching added
    // none, though it did restore the lightmap index.
    EXPECT_EQ(StaticBatchingUtility::calls().size(), 1U);
}

TEST(TerrainRemoveLightmapBehavior, TakesTheLightmapsAwayFromEveryRendererBelowItWhenItStarts)
{
    const auto root = SceneObject::Create("Root");
    root->SetActive(false);
    root->AddComponent<TerrainRemoveLightmapBehavior>();
    const Ref<MeshRenderer> tile = Tile(root->transform(), "Tile");
    tile->lightmapIndex = 4;
    // An inactive child is included to show that the search covers hidden renderers too; otherwise
    // they would appear with a stale lightmap when shown later.
    const Ref<SceneObject> hidden = SceneObject::Create("Hidden", root->transform());
    hidden->SetActive(false);
    const Ref<MeshRenderer> hiddenTile = Tile(hidden->transform(), "HiddenTile");
    hiddenTile->lightmapIndex = 1;
    root->SetActive(true);
    // The component does its work when it starts, which takes a frame after activation. An index
    // of -1 means no lightmap.
    StepFrame();

    EXPECT_EQ(tile->lightmapIndex, -1);
    EXPECT_EQ(hiddenTile->lightmapIndex, -1);
}

} // namespace

} // namespace Palomir::SceneSystem::TerrainSupport::Tests
