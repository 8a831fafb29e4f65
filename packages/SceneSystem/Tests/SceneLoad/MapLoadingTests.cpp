/*
 * Builds small maps in memory from JSON and byte buffers, loads them through the scene loader and
 * checks what stands in the scene afterwards. The MapLoading fixture registers the content, starts
 * an offline package and gives the tests one context and one loader, whose progress, error and
 * resulting map they inspect. Loading is a routine, so a test starts it, steps frames until it is
 * done or has failed, and only then looks at the results. The small behaviours and the procedure
 * declared first are probes: the scene and template documents name them by type, and they record
 * what the load did to them. Several tests end by counting clones or held bundles, which shows
 * that an interrupted load cloned nothing and kept no handle.
 */
#include "Base/Errors.h"
#include "Base/Reflection/Reflect.h"
#include "ContentSupport/TestContent.h"
#include "Core/Runtime/Disposal/DisposeQueues.h"
#include "Core/Runtime/Routines/RoutineRunner.h"
#include "Engine/Documents/Documents.h"
#include "Engine/Frame/Time.h"
#include "Engine/Rendering/MeshRenderer.h"
#include "FileSystem/Runtime/BinaryData/CompactByteBuffer.h"
#include "FileSystem/Runtime/BinaryData/PmrBinaryDataReader.h"
#include "FileSystem/Runtime/BinaryData/PmrBinaryDataWritter.h"
#include "SceneSystem/Runtime/Behaviour/PmrRuntimeSceneMapBehaviour.h"
#include "SceneSystem/Runtime/Behaviour/SceneObjectBehaviour.h"
#include "SceneSystem/Runtime/Config/MapConfig.h"
#include "SceneSystem/Runtime/Navigation/NavMeshDynamicBuilder.h"
#include "SceneSystem/Runtime/Navigation/NavMeshPathEx.h"
#include "SceneSystem/Runtime/QuadTree/QuadTreeOnceVisibleBuilderBehaviour.h"
#include "SceneSystem/Runtime/SceneEditor/AreaTrigger.h"
#include "SceneSystem/Runtime/SceneLoad/ClearUnusedCacheFilesProcedure.h"
#include "SceneSystem/Runtime/SceneLoad/DefaultSceneLoader.h"
#include "SceneSystem/Runtime/SceneLoad/LoadMainSceneMapTemplateSettingsProcedure.h"
#include "SceneSystem/Runtime/SceneLoad/LoadSceneProcedure.h"
#include "SceneSystem/Runtime/Services/SceneSystemLocator.h"
#include "SceneSystem/Runtime/TerrainSupport/ITerrainSceneComponent.h"
#include "SceneSystem/Tests/QuadTree/FollowTarget.h"
#include "SceneSystem/Tests/SceneEditor/RecordingMapManager.h"
#include "TestSupport/Frames.h"
#include "TestSupport/LogCapture.h"
#include "TestSupport/Meshes.h"
#include "Tween/Tweens.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace Palomir::SceneLoadTests
{

/// A scene-loaded listener that records the frame of its call.
class FrameListener : public Behaviour, public SceneSystem::TerrainSupport::ITerrainSceneLoadedListener
{
public:
    // One call: the listener's own order and the frame it came in, so a test can check both the
    // sorting and the spacing of the calls.
    struct Call
    {
        int order;
        int frame;
    };

    // A single list shared by all listener instances, since the order between different objects is
    // what matters. It is a function-local static and outlives a test, so the fixture has to clear
    // it.
    static std::vector<Call>& calls()
    {
        static std::vector<Call> s_Calls;
        return s_Calls;
    }

    // The call is qualified because an unqualified name() here would call this override again
    // without end; the same goes for sceneObject() below.
    const std::string& name() const override { return Behaviour::name(); }
    int loadOrder() const override { return order; }
    // Reports on even when its object is inactive, as the Grass object of both maps is, so that
    // listener is expected to be called too.
    bool isOn() const override { return true; }
    const Ref<SceneObject>& sceneObject() const override { return Behaviour::sceneObject(); }
    bool isAfterSceneLoaded() const override { return m_IsAfterSceneLoaded; }
    void setIsAfterSceneLoaded(bool value) override { m_IsAfterSceneLoaded = value; }
    void SetCullingGroupCamera(const Ref<Camera>&) override {}
    void OnAfterSceneLoaded(bool) override { calls().push_back({order, Time::frameCount()}); }

    // Filled from the "order" key of the scene documents through the reflected field below, and
    // handed out by loadOrder().
    int order = 0;

private:
    bool m_IsAfterSceneLoaded = false;
};

// Makes the type creatable from a document by its "$type" name. The field has to be listed as
// well, or the orders 100 and 1000 written in the scenes would not reach the listeners.
PMR_REFLECT(FrameListener, Behaviour)
{
    PMR_FIELD(order);
}

/// Marks the designer templates' clones.
class DesignerMark : public Behaviour
{
};

PMR_REFLECT(DesignerMark, Behaviour)
{
}

/// The hook of a dependency template: keeps the context it was told of.
class DependencyHook : public Behaviour, public IRuntimeSceneMapDependencySceneObjectBehaviour
{
public:
    // Keeping the context itself, not just a flag, lets a test check that the hook was given the
    // context of its own load.
    void OnLoad(const Ref<ISceneLoadProcedureContext>& context) override { loadedWith = context; }

    Ref<ISceneLoadProcedureContext> loadedWith;
};

PMR_REFLECT(DependencyHook, Behaviour)
{
}

/// Appended after the default procedures: records what had happened by its turn.
class ObservingProcedure : public SceneLoadProcedureAbstract
{
    PMR_DESCRIBED;

public:
    void OnBeforeLoad(const Ref<ISceneLoadProcedureContext>&) override {}
    // The co_return makes this a coroutine although it waits for nothing; it finishes in the step
    // in which it is started.
    Routine OnLoadAsync(Ref<ISceneLoadProcedureContext> context) override
    {
        // Stays false if the procedure runs before the map behaviour has been found, so a true
        // value proves that the appended procedure had its turn after the default ones had set the
        // map.
        sawMap = context->runtimeSceneMapBehaviour() != nullptr;
        co_return;
    }
    void OnAfterLoad(const Ref<ISceneLoadProcedureContext>&) override {}

    bool sawMap = false;
};

PMR_REFLECT(ObservingProcedure, SceneLoadProcedureAbstract)
{
}

namespace
{

using namespace TestSupport;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// The map component refers forward to the settings, and those to the Nav transform, by "$ref" to
// an "$id" further down. The listener of order 1000 stands before the one of order 100, and the
// latter is on an inactive object, so calls made in document order or to active objects alone
// would fail the first test.
constexpr const char* k_MapScene = R"({"$roots": [{
  "m_Name": "ForestMap",
  "$components": [{"$type": "Palomir.PmrRuntimeSceneMapBehaviour",
                    "m_TerrainMapSettings": {"$ref": "settings"},
                    "m_MainSceneMapTemplateSettings": {"$asset": "Maps/ForestSettings.asset"}}],
  "$children": [{"m_Name": "Artwork",
                 "$components": [{"$type": "Palomir.SceneSystem.TerrainSupport.TerrainMapSettings", "$id": "settings",
                                  "navMeshRoot": {"$ref": "nav"}}],
                 "$children": [
                   {"m_Name": "Nav", "$components": [{"$type": "Engine.Transform", "$id": "nav"}]},
                   {"m_Name": "Batching", "$components": [{"$type": "Palomir.SceneLoadTests.FrameListener", "order": 1000}]},
                   {"m_Name": "Grass", "m_IsActive": false,
                    "$components": [{"$type": "Palomir.SceneLoadTests.FrameListener", "order": 100}]}]}]
}]})";

// Each list pairs an entry that is to be instantiated with one that is not: mode Auto against
// None, and autoLoad true against false. Both refused entries name the same Skipped template.
constexpr const char* k_MapSettings = R"({"$type": "Palomir.PmrMainSceneMapTemplateSettings",
  "m_DesigerTemplates": [{"m_EngineSceneObject": {"$asset": "Templates/Designer.template"}, "m_InstantiateMode": "Auto"},
                         {"m_EngineSceneObject": {"$asset": "Templates/Skipped.template"}, "m_InstantiateMode": "None"}],
  "m_RuntimeDependencySceneObjectPaths": [{"assetPath": "Templates/Dependency.template", "autoLoad": true},
                                          {"assetPath": "Templates/Skipped.template", "autoLoad": false}],
  "autoLoadGroundAsset": true,
  "groundAssetPath": "Maps/Ground.asset"})";

// The effect id 5 occurs here and nowhere else in the content, so reading it back from the ground
// service shows that this asset was the one loaded.
constexpr const char* k_Ground = R"({"$type": "Palomir.SceneGroundEffectAsset",
  "dataMap": {"data": [0, 1], "width": 2, "height": 1},
  "groundEffects": [{"$type": "Palomir.GroundEffectAsset", "effectData": [{"runEffectId": 5, "soundEffectId": 50}]}]})";

/// The forest map's render support and settings on a map whose ground lies along z 100: a streamed rock at x 60, an
/// area trigger at x 30, two rocks that are revealed once at x 45 and 80, and navigation floors of areas 1 (x 0 to 20)
/// and 2 (x 20 to 40).
constexpr const char* k_WorldScene = R"({"$roots": [{
  "m_Name": "WorldMap",
  "$components": [{"$type": "Palomir.PmrRuntimeSceneMapBehaviour",
                   "m_TerrainMapSettings": {"$ref": "settings"},
                   "m_MainSceneMapTemplateSettings": {"$asset": "Maps/ForestSettings.asset"},
                   "streamingLoadRoot": {"$ref": "streaming"},
                   "m_AreaTriggerMgr": {"$ref": "triggers"}}],
  "$children": [
    {"m_Name": "Artwork",
     "$components": [{"$type": "Palomir.SceneSystem.TerrainSupport.TerrainMapSettings", "$id": "settings",
                      "navMeshRoot": {"$ref": "nav"}}],
     "$children": [
       {"m_Name": "Nav", "$components": [{"$type": "Engine.Transform", "$id": "nav"}]},
       {"m_Name": "Batching", "$components": [{"$type": "Palomir.SceneLoadTests.FrameListener", "order": 1000}]},
       {"m_Name": "Grass", "m_IsActive": false,
        "$components": [{"$type": "Palomir.SceneLoadTests.FrameListener", "order": 100}]}]},
    {"m_Name": "Streaming", "$id": "streaming"},
    {"m_Name": "Triggers",
     "$components": [{"$type": "Palomir.SceneSystem.SceneEditor.AreaTriggerManager", "$id": "triggers"}],
     "$children": [{"m_Name": "Gate", "$components": [
       {"$type": "Engine.Transform", "m_LocalPosition": {"x": 30, "z": 100}},
       {"$type": "Palomir.SceneSystem.SceneEditor.AreaTrigger", "triggetType": "Script", "_eventID": 7,
        "_triggerSize": 5}]}]},
    {"m_Name": "Reveal",
     "$components": [{"$type": "Palomir.SceneSystem.Quadtree.QuadTreeOnceVisibleBuilderBehaviour",
                      "m_TargetRenderers": [{"$ref": "rock0"}, {"$ref": "rock1"}],
                      "m_InvisibleLayer": 9,
                      "m_CurrentQuadTreeOnceBuilderProfile": {"$asset": "Maps/World/Reveal.asset"},
                      "m_QuadTreeData": {"$asset": "Maps/World/QuadTreeOnceBuilderData.bytes"},
                      "m_DustEffectTemplate": {"$ref": "dust"}}]},
    {"m_Name": "Dust", "m_IsActive": false, "$id": "dust"},
    {"m_Name": "Rocks", "$children": [
      {"m_Name": "Rock0", "m_Layer": 3, "$components": [
        {"$type": "Engine.Transform", "m_LocalPosition": {"x": 45, "y": 1, "z": 100},
         "m_LocalScale": {"x": 2, "y": 2, "z": 2}},
        {"$type": "Engine.MeshRenderer", "$id": "rock0"}]},
      {"m_Name": "Rock1", "m_Layer": 3, "$components": [
        {"$type": "Engine.Transform", "m_LocalPosition": {"x": 80, "y": 1, "z": 100},
         "m_LocalScale": {"x": 2, "y": 2, "z": 2}},
        {"$type": "Engine.MeshRenderer", "$id": "rock1"}]}]},
    {"m_Name": "Navigation",
     "$components": [{"$type": "Palomir.SceneMeshManager", "navMeshSourceTagList": [{"$ref": "near"}, {"$ref": "far"}]},
                     {"$type": "Palomir.NavMeshDynamicBuilder",
                      "bounds": {"center": {"x": 20, "y": 0, "z": 100}, "extents": {"x": 22, "y": 3, "z": 12}}}],
     "$children": [
       {"m_Name": "Near", "$components": [
         {"$type": "Engine.Transform", "m_LocalPosition": {"z": 90}},
         {"$type": "Engine.MeshFilter", "sharedMesh": {"$asset": "Meshes/Floor.asset"}},
         {"$type": "Palomir.NavMeshSourceTag", "$id": "near", "id": 1}]},
       {"m_Name": "Far", "$components": [
         {"$type": "Engine.Transform", "m_LocalPosition": {"x": 20, "z": 90}},
         {"$type": "Engine.MeshFilter", "sharedMesh": {"$asset": "Meshes/Floor.asset"}},
         {"$type": "Palomir.NavMeshSourceTag", "$id": "far", "id": 2}]}]}]
}]})";

/// The reveal-once data of the world map: a 500 × 500 tree whose root holds the rocks 0 and 1 at x 45 and 80.
std::string RevealData()
{
    // The write order is the file format: any change in the order, number or width of these writes
    // has to match what the tree's reader expects.
    CompactByteBuffer buffer;
    for (int copy = 0; copy < 2; ++copy) // the tree's rectangle, then the root's
    {
        buffer.WriteFloat(0.0f);
        buffer.WriteFloat(0.0f);
        buffer.WriteFloat(500.0f);
    }
    buffer.WriteUint(2);
    // Each id is the rock's index in m_TargetRenderers, followed by the low corner and the side of
    // its square. Rock 0 is centred on x 45, z 100 with scale 2, so its square starts at 44, 99
    // and ends at 46, 101; rock 1 at x 80 starts at 79 in the same way.
    for (const auto& [id, x] : {std::pair(0u, 44.0f), std::pair(1u, 79.0f)})
    {
        buffer.WriteUint(id);
        buffer.WriteFloat(x);
        buffer.WriteFloat(99.0f);
        buffer.WriteFloat(2.0f);
    }
    buffer.WriteUint(0);
    const Bytes& bytes = buffer.bytes();
    // Built from pointer and length, because binary data holds zero bytes at which a string made
    // from the pointer alone would end. The string copies the bytes before the local buffer goes
    // away.
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

/// The world map's configuration: one streamed rock at x 60 that shows within 10 units of the player.
std::string StreamingData()
{
    const auto config = New<MapConfig>();
    config->id = "world";
    const auto rock = New<SceneObjConfig>();
    rock->name = "StreamedRock";
    // Names the template the fixture registers under the same path; the two have to stay equal for
    // the streamed object to load.
    rock->assetBundleName = "Templates/Streamed.template";
    rock->position = {60.0f, 0.0f, 100.0f};
    config->SceneChunkList.emplace({rock});
    // Written by the runtime's own writer, so the world test reads back the real binary form and
    // covers writing and reading together.
    const auto writer = New<PmrBinaryDataWritter>();
    config->Write(*writer);
    const Bytes& bytes = writer->bytes();
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

/// The main player, walked by the test.
class WalkingPlayer : public IGameEntityService
{
public:
    // The player counts as present from the start, so its position is in use even before the test
    // first moves it.
    bool IsMainPlayerVaild() override { return true; }
    Vector3 mainPlayerWorldPosition() override { return position; }
    // No entity has an object here; the test moves the player by its position alone.
    bool FindEntitySceneObject(std::int64_t, Ref<SceneObject>&) override { return false; }

    Vector3 position;
};

struct MapLoading : testing::Test
{
    // All content is added before the package is started from it. Tests that need another scene or
    // extra settings change the context before they call Load().
    MapLoading()
    {
        // Calls recorded by an earlier test in the same process would otherwise be counted in this
        // one.
        FrameListener::calls().clear();
        content.Add("Maps/Forest.scene", k_MapScene);
        content.Add("Maps/Bare.scene", R"({"$roots": [{"m_Name": "Nothing"}]})");
        content.Add("Maps/ForestSettings.asset", k_MapSettings);
        // Names the same designer and dependency templates as the main settings. Loading both
        // therefore gives two clones of each, and a test can tell the extra ones by the holder
        // they stand under.
        content.Add("Maps/Extra/ForestExtra.asset", R"({"$type": "Palomir.PmrSceneMapTemplateSettings",
            "m_DesigerTemplates": [{"m_EngineSceneObject": {"$asset": "Templates/Designer.template"},
                                    "m_InstantiateMode": "Auto"}],
            "m_RuntimeDependencySceneObjectPaths": [{"assetPath": "Templates/Dependency.template", "autoLoad": true}]})");
        content.Add("Maps/Ground.asset", k_Ground);
        content.Add("Templates/Designer.template",
                    R"({"$components": [{"$type": "Palomir.SceneLoadTests.DesignerMark"}]})");
        content.Add("Templates/Dependency.template",
                    R"({"$components": [{"$type": "Palomir.SceneLoadTests.DependencyHook"}]})");
        // Carries the same mark as the designer template, so a wrongly instantiated Skipped entry
        // shows up as one DesignerMark too many.
        content.Add("Templates/Skipped.template",
                    R"({"$components": [{"$type": "Palomir.SceneLoadTests.DesignerMark"}]})");
        content.Add("Maps/World.scene", k_WorldScene);
        content.Add("Maps/World/Reveal.asset",
                    R"({"$type": "Palomir.SceneSystem.Quadtree.QuadTreeOnceBuilderProfile"})");
        content.Add("Maps/World/QuadTreeOnceBuilderData.bytes", RevealData());
        content.Add("Maps/World/Map.bytes", StreamingData());
        // The box spans 20 units in x and z with its top at y 0. Placed at z 90, and at x 0 and
        // 20, the two floors cover x 0 to 40 and z 90 to 110, which lies inside the builder's
        // bounds of x -2 to 42 and z 88 to 112.
        content.Add("Meshes/Floor.asset", Documents::WriteAsset(MakeBox({0, -1, 0}, {20, 0, 20})));
        content.Add("Templates/Streamed.template", R"({"m_Name": "StreamedRock"})");
        // No settings list this template, so its bundle is loaded only for a test that spawns it
        // directly, and a leaked handle shows in the bundle count.
        content.Add("Spawned/Lone.template", R"({"$components": [{"$type": "Palomir.SceneLoadTests.DesignerMark"}]})");
        package = content.StartOffline();
        context->setSceneAssetPath("Maps/Forest.scene");
    }

    // Without a list the loader runs its default procedures. A list given with append true runs
    // after the defaults, and with append false in place of them. The routine is only started
    // here: whatever it does not finish at once needs the test to step frames.
    void Load(SceneLoadProcedureList custom = nullptr, bool append = false)
    {
        RoutineRunner::StartRoutine(loader->LoadAsync(context, std::move(custom), append));
    }

    const Ref<ISceneLoadProcedureContextProgress>& progress() const { return context->progress(); }

    /// The bundles still loaded once every unused one has gone, those freed by an unload included.
    int HeldBundles() const
    {
        // Repeats until a pass frees nothing, since unloading one bundle can leave another unused.
        // A single pass could count bundles that nobody holds any more.
        while (package->LoopUnloadUnusedSync() > 0)
        {
        }
        return package->loadedBundleCount();
    }

    // Declared first and so destroyed last: the loader, the context and the package go before the
    // content they were started from.
    TestContent content;
    Ref<ResourcePackage> package;
    Ref<DefaultSceneLoadProcedureContext> context = New<DefaultSceneLoadProcedureContext>();
    Ref<DefaultSceneLoader> loader = New<DefaultSceneLoader>();
};

// The whole path of a default load: the map, its listeners, the designer template, then the
// dependency and the ground asset, which may arrive only after the load has reported completion,
// and at the end the release with the map.
TEST_F(MapLoading, LoadsAMapAndBringsItUpWithItsTemplatesAndLateDependencies)
{
    LogCapture log;
    const Ref<ObservingProcedure> observer = New<ObservingProcedure>();
    // This value and the true below are ones the later checks reject, so the test also fails if
    // the completion callback is never run.
    std::size_t dependenciesAtCompletion = 99;
    bool groundAtCompletion = true;
    context->setOnSceneLoadComplete([&](const Ref<ISceneLoadProcedureContext>&) {
        dependenciesAtCompletion = Scenes::FindAll<DependencyHook>().size();
        groundAtCompletion = SceneSystemLocator::groundEffectService().Is<RuntimeSceneGroundEffectService>();
    });
    Load(std::make_shared<std::vector<Ref<ISceneLoadProcedure>>>(std::vector<Ref<ISceneLoadProcedure>>{observer}),
         true);
    // The error is part of the condition so that a failed load ends the wait and is reported by
    // the check on the error below.
    ASSERT_TRUE(StepUntil([&] { return progress()->isDone() || !loader->error().empty(); }));

    EXPECT_THAT(loader->error(), IsEmpty());
    EXPECT_THAT(log.errors(), IsEmpty());
    // The observer is one of the four, which leaves three default procedures for a load without
    // extra settings.
    EXPECT_EQ(progress()->procedureCount(), 4);
    EXPECT_TRUE(observer->sawMap);
    const Ref<PmrRuntimeSceneMapBehaviour> map = context->runtimeSceneMapBehaviour();
    ASSERT_TRUE(map);
    EXPECT_EQ(map, SceneSystemLocator::GetMainRuntimeSceneMapBehaviour());
    EXPECT_EQ(map->sceneObject()->name(), "ForestMap");
    EXPECT_EQ(map->navRoot()->name(), "Nav");
    EXPECT_TRUE(context->sceneHandle()->hasSucceeded());
    EXPECT_EQ(progress()->sceneLoadProgress()->progress(), 1.0f);

    // The listeners in load order, inactive ones included, one per frame.
    const std::vector<FrameListener::Call>& calls = FrameListener::calls();
    // Asserted rather than expected, because the lines after it index into the list.
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].order, 100);
    EXPECT_EQ(calls[1].order, 1000);
    EXPECT_EQ(calls[1].frame, calls[0].frame + 1);

    // The Auto designer template stands under the map; the dependency and the ground asset come after the load.
    const std::vector<Ref<DesignerMark>> designers = Scenes::FindAll<DesignerMark>(true);
    // Inactive objects are searched too, so a clone of the Skipped template could not hide by
    // being switched off.
    ASSERT_EQ(designers.size(), 1u);
    EXPECT_EQ(designers[0]->transform()->parent(), map->transform());
    EXPECT_EQ(dependenciesAtCompletion, 0u);
    EXPECT_FALSE(groundAtCompletion);

    // The dependency and the ground asset load after completion and need frames of their own
    // before they can be looked for.
    StepFrames(2);
    const std::vector<Ref<DependencyHook>> hooks = Scenes::FindAll<DependencyHook>();
    ASSERT_EQ(hooks.size(), 1u);
    EXPECT_EQ(hooks[0]->loadedWith, context);
    EXPECT_EQ(hooks[0]->transform()->parent(), map->transform());
    GroundEffectAsset::GroundEffectData effect;
    ASSERT_TRUE(SceneSystemLocator::groundEffectService()->GetFootMarkEffect(1, 0, effect));
    EXPECT_EQ(effect.runEffectId, 5);

    // The map releases its settings' handles with itself.
    const Ref<PmrMainSceneMapTemplateSettings> settings = map->mainSceneMapTemplateSettings();
    // Checked before the map is destroyed, so that the zero afterwards means a release and not
    // that nothing had been loaded. The local reference keeps the settings reachable once the map
    // is gone.
    EXPECT_EQ(settings->loadedHandleCount(), 1u);
    Destroy(map->sceneObject());
    StepFrame();
    EXPECT_EQ(settings->loadedHandleCount(), 0u);
    EXPECT_FALSE(SceneSystemLocator::GetMainRuntimeSceneMapBehaviour());
}

// Plays the game's part around a loaded map: a player walks along x and back past the trigger, the
// rocks and the streamed object, then the navigation areas are unlocked one after the other. The
// steps build on each other, so their order and the stopping points matter.
TEST_F(MapLoading, APackedMapStreamsItsObjectsReportsItsTriggersRevealsOnceAndNavigatesWhereUnlocked)
{
    LogCapture log;
    const Ref<Tests::RecordingMapManager> mapManager = New<Tests::RecordingMapManager>();
    SceneSystemLocator::SetService(Ref<IMapManagerService>(mapManager));
    const Ref<WalkingPlayer> player = New<WalkingPlayer>();
    SceneSystemLocator::SetService(Ref<IGameEntityService>(player));
    context->setSceneAssetPath("Maps/World.scene");
    bool dependencyAtCompletion = true;
    context->setOnSceneLoadComplete([&dependencyAtCompletion](const Ref<ISceneLoadProcedureContext>&) {
        dependencyAtCompletion = !Scenes::FindAll<DependencyHook>().empty();
    });
    Load();
    ASSERT_TRUE(StepUntil([&] { return progress()->isDone() || !loader->error().empty(); }));
    ASSERT_THAT(loader->error(), IsEmpty());
    const Ref<PmrRuntimeSceneMapBehaviour> map = context->runtimeSceneMapBehaviour();
    ASSERT_TRUE(map);
    EXPECT_EQ(map, SceneSystemLocator::GetMainRuntimeSceneMapBehaviour());
    const std::vector<FrameListener::Call>& calls = FrameListener::calls();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[1].frame, calls[0].frame + 1);
    EXPECT_EQ(Scenes::FindAll<DesignerMark>().size(), 1u);
    EXPECT_FALSE(dependencyAtCompletion);

    // What the game code does once the map is up: it reads the map's configuration from the package, streams its
    // records under the map's streaming root, starts the map's triggers and has the map camera follow the player.
    const Ref<AssetHandle> configHandle = package->LoadAssetSync<TextAsset>("Maps/World/Map.bytes");
    const Ref<MapConfig> config = New<MapConfig>();
    // The configuration is read out in full before the handle is released, as the bytes belong to
    // the asset that the handle keeps loaded.
    config->ReadFrom(*New<PmrBinaryDataReader>(configHandle->GetAssetObject<TextAsset>()->bytes()));
    configHandle->Release();
    ASSERT_TRUE(config->SceneChunkList);
    ASSERT_EQ(config->SceneChunkList->size(), 1u);
    const Ref<SceneObjConfig> streamed = config->SceneChunkList->front();
    // Set before the first walk, so the instance is created under the streaming root, where the
    // child count is checked later.
    streamed->SetParent(map->streamingLoadRoot->transform());
    map->areaTriggerMgr()->Init();
    const auto camera = SceneSystem::Quadtree::Tests::FollowCamera::Install();
    const std::vector<Ref<Renderer>>& rocks =
        map->GetComponentInChildren<SceneSystem::Quadtree::QuadTreeOnceVisibleBuilderBehaviour>()->targetRenderers();
    ASSERT_EQ(rocks.size(), 2u);
    constexpr float k_StreamRadius = 10.0f;
    bool inBound = false;
    // Moves the player and the camera's target together, then reports a bound change only when
    // visibility differs from the last step, so each crossing gives one enter or one leave. With
    // the rock at x 60 and a radius of 10, x 25 is 35 away and out of bound, x 60 is in it, and x
    // 100 is 40 away and out again. The frames that follow give loads and triggers time to act.
    const auto walkTo = [&](float x) {
        const Vector3 at{x, 0.0f, 100.0f};
        player->position = at;
        camera->target->setPosition(at);
        if (streamed->CheckIsVisible(at, k_StreamRadius) != inBound)
        {
            inBound = !inBound;
            inBound ? streamed->OnEnterBound() : streamed->OnLeaveBound();
        }
        StepFrames(3);
    };
    // Gives null while nothing is rendered or the render object is of another kind, so a test can
    // assert on the result instead of reading through a null behaviour.
    const auto streamedObject = [&]() -> Ref<SceneObject> {
        const Ref<SceneObjectBehaviour> behaviour = streamed->renderObject().As<SceneObjectBehaviour>();
        return behaviour ? behaviour->sceneObject() : nullptr;
    };
    // Layer 3 is the layer both rocks have in the scene document. While a rock waits to be
    // revealed it is on another layer, so being back on 3 means that it has been shown.
    const auto revealed = [&](int rock) { return rocks[rock]->sceneObject()->layer() == 3; };

    // Out along z 100: the trigger at x 30, the first rock at 45, the streamed rock at 60, the second rock at 80.
    for (float x = 0.0f; x <= 25.0f; x += 1.0f)
    {
        walkTo(x);
    }
    // The dependency template and the ground asset arrived on the way.
    EXPECT_EQ(Scenes::FindAll<DependencyHook>().size(), 1u);
    EXPECT_TRUE(SceneSystemLocator::groundEffectService().Is<RuntimeSceneGroundEffectService>());
    EXPECT_TRUE(mapManager->events.empty());
    EXPECT_FALSE(revealed(0));
    EXPECT_FALSE(streamed->hasRenderObject());
    walkTo(30.0f);
    // The 7 is the event id of the Gate trigger in the scene document.
    EXPECT_THAT(mapManager->events,
                ElementsAre(std::array{static_cast<int>(SceneSystem::SceneEditor::TriggerState::Enter), 7, 0}));
    for (float x = 31.0f; x <= 60.0f; x += 1.0f)
    {
        walkTo(x);
    }
    // At x 60 the player has passed the rock at 45 but is still 20 short of the one at 80, so only
    // the first may be showing.
    EXPECT_TRUE(revealed(0));
    EXPECT_FALSE(revealed(1));
    // Kept to compare with later: the way back has to show this very object and not a new clone.
    const Ref<SceneObject> instance = streamedObject();
    ASSERT_TRUE(instance);
    EXPECT_THAT(instance->name(), testing::StartsWith("StreamedRock"));
    EXPECT_EQ(instance->transform()->parent(), map->streamingLoadRoot->transform());
    EXPECT_TRUE(instance->activeSelf());
    for (float x = 61.0f; x <= 100.0f; x += 1.0f)
    {
        walkTo(x);
    }
    EXPECT_THAT(mapManager->events,
                ElementsAre(std::array{static_cast<int>(SceneSystem::SceneEditor::TriggerState::Enter), 7, 0},
                            std::array{static_cast<int>(SceneSystem::SceneEditor::TriggerState::Leave), 7, 0}));
    EXPECT_TRUE(revealed(1));
    // Leaving the bound hides the instance and does not destroy it. A reference to a destroyed
    // object tests false, so the two checks together tell hidden from gone.
    EXPECT_TRUE(instance);
    EXPECT_FALSE(instance->activeSelf());

    // Back to the streamed rock: the same instance shows again, and nothing is revealed a second time.
    StepSeconds(2.0f);
    for (float x = 99.0f; x >= 60.0f; x -= 1.0f)
    {
        walkTo(x);
        EXPECT_FALSE(Tweens::IsTweening(rocks[1]->transform())) << x;
    }
    EXPECT_EQ(streamedObject(), instance);
    EXPECT_TRUE(instance->activeSelf());
    // One child after entering twice means that no second instance was made.
    EXPECT_EQ(map->streamingLoadRoot->transform()->childCount(), 1);
    EXPECT_EQ(mapManager->events.size(), 2u);

    // The navigation surface covers only the unlocked areas; once area 2 is unlocked a path crosses into it.
    const Ref<NavMeshDynamicBuilder> builder = NavMeshDynamicBuilder::s_Instance();
    ASSERT_TRUE(builder);
    // Starts a build that takes in the given area and steps until its completion is reported. The
    // surface may be queried only after that, hence the assertion on the result at each use.
    const auto unlock = [&](std::int32_t area) {
        int completions = 0;
        builder->UpdateNavMesh(area, [&completions](Ref<NavMeshBuildOperation>) { ++completions; });
        return StepUntil([&] { return completions == 1; });
    };
    // The small search distance of 0.25 keeps a point in a locked area from being matched to the
    // edge of an unlocked one: the goal at x 35 is 15 units from the first floor.
    const auto walkable = [](Vector3 point) {
        NavMeshHit hit;
        return NavMesh::SamplePosition(point, hit, 0.25f, NavMesh::AllAreas);
    };
    const Vector3 start{5.0f, 0.0f, 100.0f};
    const Vector3 goal{35.0f, 0.0f, 100.0f};
    ASSERT_TRUE(unlock(1));
    EXPECT_TRUE(walkable(start));
    EXPECT_FALSE(walkable(goal));
    ASSERT_TRUE(unlock(2));
    EXPECT_TRUE(walkable(goal));
    const Ref<NavMeshPathEx> path = New<NavMeshPathEx>();
    path->FindPath(start, goal, false);
    ASSERT_GE(path->corners().size(), 2u);
    Vector3 at = path->corners().front();
    EXPECT_NEAR(at.x, start.x, 0.1f);
    std::size_t reached = 0;
    Vector3 next;
    // The path starts on its first corner, so the moves yield the remaining ones and their number
    // is one less than the corner count. As the goal lies straight along x, x has to grow with
    // every corner.
    while (path->MoveToNextNode(next))
    {
        EXPECT_GT(next.x, at.x);
        EXPECT_TRUE(walkable(next)) << next.x;
        at = next;
        player->position = at;
        ++reached;
        StepFrame();
    }
    EXPECT_EQ(reached, path->corners().size() - 1);
    EXPECT_NEAR(at.x, goal.x, 0.1f);
    EXPECT_NEAR(at.z, goal.z, 0.1f);
    // The streamed template has no scene-object component of its own, which is reported as it is given the default.
    EXPECT_THAT(log.errors(), ElementsAre("OnLoadSceneObject Object is not contain ISceneObj"));
}

// Extra settings get a child object of the map as their holder, and everything they clone stands
// under it. Unloading them by their path has to take away both the holder and the asset handle.
TEST_F(MapLoading, LoadsExtraSettingsOnAHolderNamedAfterTheirFile)
{
    context->setSceneTemplateSettingPath("Maps/Extra/ForestExtra.asset");
    Load();
    ASSERT_TRUE(StepUntil([&] { return progress()->isDone() || !loader->error().empty(); }));
    StepFrames(2);

    // No custom procedure is given here, so the fourth one comes with the extra settings path.
    EXPECT_EQ(progress()->procedureCount(), 4);
    const Ref<PmrRuntimeSceneMapBehaviour> map = context->runtimeSceneMapBehaviour();
    const Ref<Transform> holder = map->transform()->Find("ForestExtra");
    ASSERT_TRUE(holder);
    const Ref<PmrSceneMapTemplateSettingsBehaviour> extra =
        holder->GetComponent<PmrSceneMapTemplateSettingsBehaviour>();
    EXPECT_TRUE(extra->loadedTemplateSettings());
    const Ref<AssetHandle> handle = extra->targetAssetHandle();
    EXPECT_TRUE(handle->hasSucceeded());
    EXPECT_EQ(holder->GetComponentsInChildren<DesignerMark>().size(), 1u);
    EXPECT_EQ(holder->GetComponentsInChildren<DependencyHook>().size(), 1u);
    // One from the main settings and one from the extra ones; the check before it shows which of
    // them is the holder's.
    EXPECT_EQ(Scenes::FindAll<DependencyHook>().size(), 2u);

    map->UnloadSceneMapTemplateSettings(context->sceneTemplateSettingPath());
    StepFrame();
    // The local still refers to the holder, but a reference tests false once its object has been
    // destroyed.
    EXPECT_FALSE(holder);
    EXPECT_FALSE(handle->isValid());
}

/// What a routine waiting on a scene's handle found once it resumed.
struct Resumed
{
    Ref<PmrRuntimeSceneMapBehaviour> map;
    // Stays at -1 until the routine resumes. The test waits on this and not on the map, so a
    // resume that came too early would show as a null map instead of an endless wait.
    int frame = -1;
};

// Both parameters are taken by value, since a coroutine keeps its own copies across the wait,
// while references could outlive what they refer to.
Routine AwaitScene(Ref<SceneHandle> handle, std::shared_ptr<Resumed> resumed)
{
    co_await handle;
    resumed->map = SceneSystemLocator::GetMainRuntimeSceneMapBehaviour();
    resumed->frame = Time::frameCount();
}

// Goes to the package directly, without the loader, to pin down the order that code waiting on a
// scene handle relies on: the map has registered itself with the locator before the waiting
// routine goes on.
TEST_F(MapLoading, ASceneHasStartedItsBehavioursWhenTheRoutineWaitingOnItsHandleResumes)
{
    const auto resumed = std::make_shared<Resumed>();
    const Ref<SceneHandle> handle = package->LoadSceneAsync("Maps/Forest.scene");
    RoutineRunner::StartRoutine(AwaitScene(handle, resumed));
    ASSERT_TRUE(StepUntil([&] { return resumed->frame >= 0; }));

    ASSERT_TRUE(resumed->map);
    EXPECT_EQ(resumed->map->sceneObject()->name(), "ForestMap");
    EXPECT_TRUE(handle->hasSucceeded());
}

TEST_F(MapLoading, TheMapSpawnsTemplatesUnderTheParentItFinds)
{
    LogCapture log;
    Load();
    ASSERT_TRUE(StepUntil([&] { return progress()->isDone(); }));
    const Ref<PmrRuntimeSceneMapBehaviour> map = context->runtimeSceneMapBehaviour();
    // Each spawn is told apart by its user data; their loads may finish in any order.
    std::vector<Ref<Object>> tokens;
    // The contexts serve merely as distinct objects to tell the spawns apart. The vector keeps
    // them alive, so no two of them can share an address.
    for (int spawn = 0; spawn < 4; ++spawn)
    {
        tokens.push_back(New<DefaultSceneLoadProcedureContext>());
    }
    std::map<const void*, Ref<SceneObject>> spawned;
    // Keyed by the identity of the user data. Four entries for four tokens therefore mean that
    // every spawn called back, the failed one included.
    const auto record = [&spawned](const Ref<Object>& data, const Ref<SceneObject>& clone) {
        spawned.emplace(data.identity(), clone);
    };
    map->SpawnSceneObject("Templates/Designer.template", "ForestMap/Artwork", record, tokens[0]);
    map->SpawnSceneObject("Templates/Designer.template", "", record, tokens[1]);
    map->SpawnSceneObject("Templates/Designer.template", "No/Such", record, tokens[2]);
    map->SpawnSceneObject("Templates/Missing.template", "", record, tokens[3]);
    StepFrames(2);

    ASSERT_EQ(spawned.size(), 4u);
    EXPECT_EQ(spawned.at(tokens[0].identity())->transform()->parent()->name(), "Artwork");
    EXPECT_EQ(spawned.at(tokens[1].identity())->transform()->parent(), map->transform());
    // A parent path that matches nothing still gives a clone, which then has no parent and logs no
    // error. A template that cannot be loaded calls back as well, with a null object.
    EXPECT_FALSE(spawned.at(tokens[2].identity())->transform()->parent());
    EXPECT_FALSE(spawned.at(tokens[3].identity()));
    EXPECT_THAT(log.errors(), ElementsAre(HasSubstr("Templates/Missing.template")));
}

TEST_F(MapLoading, AMapWithoutSettingsIsBroughtUpAtOnce)
{
    LogCapture log;
    const Ref<PmrRuntimeSceneMapBehaviour> map =
        SceneObject::Create("Map")->AddComponent<PmrRuntimeSceneMapBehaviour>();
    // Lets the new map behaviour start before the load goes looking for it.
    StepFrame();
    // The list replaces the defaults, so no scene is loaded and the procedure has to find the map
    // created above.
    Load(std::make_shared<std::vector<Ref<ISceneLoadProcedure>>>(
             std::vector<Ref<ISceneLoadProcedure>>{New<LoadMainSceneMapTemplateSettingsProcedure>()}),
         false);

    // Checked without stepping a frame: with no settings to wait for, the routine runs to its end
    // inside the call that starts it.
    EXPECT_TRUE(progress()->isDone());
    EXPECT_EQ(context->runtimeSceneMapBehaviour(), map);
}

// The map goes while the template is still on its way. The spawn must then neither clone nor call
// back, and the bundle count has to return to what it was before.
TEST_F(MapLoading, ASpawnWhoseMapIsDestroyedBeforeItsTemplateArrivesReleasesItsHandle)
{
    LogCapture log;
    const Ref<PmrRuntimeSceneMapBehaviour> map =
        SceneObject::Create("Map")->AddComponent<PmrRuntimeSceneMapBehaviour>();
    const int before = HeldBundles();
    bool called = false;
    map->SpawnSceneObject(
        "Spawned/Lone.template", "", [&called](const Ref<Object>&, const Ref<SceneObject>&) { called = true; },
        nullptr);
    // Destroyed at once and not at the end of a frame, so the map is certain to be gone before a
    // later frame can deliver the template.
    DestroyImmediate(map->sceneObject());
    StepFrames(3);
    StepFrame(1.0f);
    // Ticked by hand before the bundles are counted, so that a release still waiting in the queue
    // is not mistaken for a held bundle.
    PmrMainThreadDisposeQueue::OnTick();

    EXPECT_FALSE(called);
    EXPECT_TRUE(Scenes::FindAll<DesignerMark>(true).empty());
    EXPECT_EQ(HeldBundles(), before);
}

TEST_F(MapLoading, AnExtraSettingsHolderDestroyedWhileItsSettingsLoadTakesNothingAndKeepsNoHandle)
{
    LogCapture log;
    Load();
    ASSERT_TRUE(StepUntil([&] { return progress()->isDone(); }));
    StepFrames(2);
    // The baseline of a load with main settings alone. The second load has to come back to it
    // exactly, or the extra settings have left a handle behind.
    const int mapOnly = HeldBundles();

    // The same map again, now with extra settings whose holder goes while they load.
    context->setSceneTemplateSettingPath("Maps/Extra/ForestExtra.asset");
    Load();
    ASSERT_TRUE(StepUntil([&] {
        // The map may not be there yet while the second scene loads, hence the check before the
        // search. The holder exists before its settings have arrived, and that is the moment the
        // test needs.
        const Ref<PmrRuntimeSceneMapBehaviour> map = context->runtimeSceneMapBehaviour();
        return map && map->transform()->Find("ForestExtra");
    }));
    DestroyImmediate(context->runtimeSceneMapBehaviour()->transform()->Find("ForestExtra")->sceneObject());
    ASSERT_TRUE(StepUntil([&] { return progress()->isDone() || !log.errors().empty(); }));
    StepFrames(2);

    EXPECT_THAT(log.errors(), IsEmpty());
    // Only the main settings' designer template and dependency stand under the map: the extra ones cloned nothing.
    EXPECT_EQ(Scenes::FindAll<DependencyHook>().size(), 1u);
    EXPECT_EQ(Scenes::FindAll<DesignerMark>().size(), 1u);
    EXPECT_EQ(HeldBundles(), mapOnly);
}

TEST_F(MapLoading, AMissingSceneStopsTheLoadWithThePackagesErrorAndTheLocation)
{
    LogCapture log;
    context->setSceneAssetPath("Maps/None.scene");
    Load();
    ASSERT_TRUE(StepUntil([&] { return !loader->error().empty(); }));

    EXPECT_THAT(loader->error(), HasSubstr("assetPath=Maps/None.scene"));
    EXPECT_THAT(loader->error(), testing::StartsWith("error="));
    // A space right after the equals sign would mean that the package's own message was empty, so
    // this check makes sure that some text was passed on.
    EXPECT_THAT(loader->error(), testing::Not(testing::StartsWith("error= ")));
    EXPECT_EQ(progress()->currentProcedureName(), "LoadSceneProcedure");
    EXPECT_EQ(progress()->error(), loader->error());
    EXPECT_FALSE(progress()->isDone());
    EXPECT_FALSE(context->runtimeSceneMapBehaviour());
}

TEST_F(MapLoading, ASceneWithoutAMapBehaviourRaisesFromTheSettingsProcedure)
{
    LogCapture log;
    context->setSceneAssetPath("Maps/Bare.scene");
    context->setUnloadUnusedAssetBeforeLoad(AssetUnloadMode::UnloadAll);
    Load();
    // A fixed number of frames, as the load is expected to end in an error and never to be done.
    StepFrames(6);

    EXPECT_THAT(log.errors(), testing::Contains(HasSubstr(
                                  "error=Can not find SceneMapSettingCollectionBehaviour assetPath=Maps/Bare.scene")));
    // The scene itself did load; the failure belongs to the procedure after it, which looks for
    // the map behaviour.
    EXPECT_EQ(progress()->currentProcedureName(), "LoadMainSceneMapTemplateSettingsProcedure");
    EXPECT_FALSE(progress()->isDone());
}

TEST_F(MapLoading, ARaisingProcedureLeavesTheRecordCarryingItsErrorAndPrintsItOnce)
{
    LogCapture log;
    context->setSceneAssetPath("Maps/Bare.scene");
    Load();
    ASSERT_TRUE(StepUntil([&] { return !progress()->error().empty(); }));
    // Extra frames after the error, so that a second print of it would have time to appear before
    // the lines are counted.
    StepFrames(3);

    const std::string expected = "error=Can not find SceneMapSettingCollectionBehaviour assetPath=Maps/Bare.scene";
    EXPECT_EQ(progress()->error(), expected);
    EXPECT_EQ(loader->error(), expected);
    EXPECT_FALSE(progress()->isDone());
    EXPECT_EQ(std::ranges::count_if(log.errors(),
                                    [&](const std::string& line) { return line.find(expected) != std::string::npos; }),
              1);
}

TEST_F(MapLoading, ADependencyWhoseMapIsGoneByItsArrivalIsNotCloned)
{
    LogCapture log;
    // Completion comes before the dependencies arrive, so destroying the map in this callback
    // leaves their loads with no map to clone under.
    context->setOnSceneLoadComplete([](const Ref<ISceneLoadProcedureContext>& loaded) {
        DestroyImmediate(loaded->runtimeSceneMapBehaviour()->sceneObject());
    });
    Load();
    ASSERT_TRUE(StepUntil([&] { return progress()->isDone(); }));
    StepFrames(3);

    EXPECT_TRUE(Scenes::FindAll<DependencyHook>(true).empty());
    EXPECT_THAT(log.errors(), IsEmpty());

    // Its handle was let go: with the scene and the ground service gone too, no bundle stays loaded.
    const Ref<PackageOperation> unload = DefaultSubSceneLoader::UnLoadSceneAsync(context->sceneHandle());
    ASSERT_TRUE(StepUntil([&] { return unload->isDone(); }));
    SceneSystemLocator::ClearSceneMapServices();
    EXPECT_EQ(HeldBundles(), 0);
}

TEST_F(MapLoading, AnExtraSettingsPathThatDoesNotLoadStopsTheLoadAndLeavesNoHolder)
{
    LogCapture log;
    context->setSceneTemplateSettingPath("Maps/Missing.asset");
    Load();
    ASSERT_TRUE(StepUntil([&] { return !loader->error().empty(); }));
    StepFrame();

    // The error names the scene being loaded and not the settings path that failed.
    EXPECT_THAT(loader->error(), HasSubstr("assetPath=Maps/Forest.scene"));
    // A holder for these settings would be called "Missing", after the file. The map itself stays
    // in the context although the load has stopped.
    EXPECT_FALSE(context->runtimeSceneMapBehaviour()->transform()->Find("Missing"));
}

TEST_F(MapLoading, TheEmptySceneReplacesTheLoadedOnes)
{
    // Made in the scene that is open before the load, so its end shows that the empty scene took
    // the place of the old one and was not added beside it.
    const Ref<SceneObject> old = SceneObject::Create("Old");
    const SceneLoadProcedureList list = std::make_shared<std::vector<Ref<ISceneLoadProcedure>>>(
        std::vector<Ref<ISceneLoadProcedure>>{New<LoadEmptySceneProcedure>(), New<PrepareSceneLoadingProcedure>()});
    Load(list, false);
    ASSERT_TRUE(StepUntil([&] { return progress()->isDone(); }));

    EXPECT_EQ(Scenes::activeScene()->name(), "Empty");
    EXPECT_FALSE(old);
    EXPECT_THROW(Scenes::LoadSceneAsync("Town"), KeyError);
}

} // namespace
} // namespace Palomir::SceneLoadTests
