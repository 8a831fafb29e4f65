#include "Base/Errors.h"
#include "Base/Reflection/Reflect.h"
#include "ContentSupport/TestContent.h"
#include "Core/Runtime/Routines/RoutineRunner.h"
#include "Engine/Frame/Time.h"
#include "SceneSystem/Runtime/Behaviour/PmrRuntimeSceneMapBehaviour.h"
#include "SceneSystem/Runtime/SceneLoad/ClearUnusedCacheFilesProcedure.h"
#include "SceneSystem/Runtime/SceneLoad/DefaultSceneLoader.h"
#include "SceneSystem/Runtime/SceneLoad/LoadMainSceneMapTemplateSettingsProcedure.h"
#include "SceneSystem/Runtime/SceneLoad/LoadSceneProcedure.h"
#include "SceneSystem/Runtime/Services/SceneSystemLocator.h"
#include "SceneSystem/Runtime/TerrainSupport/ITerrainSceneComponent.h"
#include "TestSupport/Frames.h"
#include "TestSupport/LogCapture.h"

#include <gmock/gmock.h>

namespace Palomir::SceneLoadTests
{

/// A scene-loaded listener that records the frame of its call.
class FrameListener : public Behaviour, public SceneSystem::TerrainSupport::ITerrainSceneLoadedListener
{
public:
    struct Call
    {
        int order;
        int frame;
    };

    static std::vector<Call>& calls()
    {
        static std::vector<Call> s_Calls;
        return s_Calls;
    }

    const std::string& name() const override { return Behaviour::name(); }
    int loadOrder() const override { return order; }
    bool isOn() const override { return true; }
    const Ref<SceneObject>& sceneObject() const override { return Behaviour::sceneObject(); }
    bool isAfterSceneLoaded() const override { return m_IsAfterSceneLoaded; }
    void setIsAfterSceneLoaded(bool value) override { m_IsAfterSceneLoaded = value; }
    void SetCullingGroupCamera(const Ref<Camera>&) override {}
    void OnAfterSceneLoaded(bool) override { calls().push_back({order, Time::frameCount()}); }

    int order = 0;

private:
    bool m_IsAfterSceneLoaded = false;
};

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
    Routine OnLoadAsync(Ref<ISceneLoadProcedureContext> context) override
    {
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

constexpr const char* k_MapSettings = R"({"$type": "Palomir.PmrMainSceneMapTemplateSettings",
  "m_DesigerTemplates": [{"m_EngineSceneObject": {"$asset": "Templates/Designer.template"}, "m_InstantiateMode": "Auto"},
                         {"m_EngineSceneObject": {"$asset": "Templates/Skipped.template"}, "m_InstantiateMode": "None"}],
  "m_RuntimeDependencySceneObjectPaths": [{"assetPath": "Templates/Dependency.template", "autoLoad": true},
                                          {"assetPath": "Templates/Skipped.template", "autoLoad": false}],
  "autoLoadGroundAsset": true,
  "groundAssetPath": "Maps/Ground.asset"})";

constexpr const char* k_Ground = R"({"$type": "Palomir.SceneGroundEffectAsset",
  "dataMap": {"data": [0, 1], "width": 2, "height": 1},
  "groundEffects": [{"$type": "Palomir.GroundEffectAsset", "effectData": [{"runEffectId": 5, "soundEffectId": 50}]}]})";

struct MapLoading : testing::Test
{
    MapLoading()
    {
        FrameListener::calls().clear();
        content.Add("Maps/Forest.scene", k_MapScene);
        content.Add("Maps/Bare.scene", R"({"$roots": [{"m_Name": "Nothing"}]})");
        content.Add("Maps/ForestSettings.asset", k_MapSettings);
        content.Add("Maps/Extra/ForestExtra.asset", R"({"$type": "Palomir.PmrSceneMapTemplateSettings",
            "m_DesigerTemplates": [{"m_EngineSceneObject": {"$asset": "Templates/Designer.template"},
                                    "m_InstantiateMode": "Auto"}],
            "m_RuntimeDependencySceneObjectPaths": [{"assetPath": "Templates/Dependency.template", "autoLoad": true}]})");
        content.Add("Maps/Ground.asset", k_Ground);
        content.Add("Templates/Designer.template",
                    R"({"$components": [{"$type": "Palomir.SceneLoadTests.DesignerMark"}]})");
        content.Add("Templates/Dependency.template",
                    R"({"$components": [{"$type": "Palomir.SceneLoadTests.DependencyHook"}]})");
        content.Add("Templates/Skipped.template",
                    R"({"$components": [{"$type": "Palomir.SceneLoadTests.DesignerMark"}]})");
        package = content.StartOffline();
        context->setSceneAssetPath("Maps/Forest.scene");
    }

    void Load(SceneLoadProcedureList custom = nullptr, bool append = false)
    {
        RoutineRunner::StartRoutine(loader->LoadAsync(context, std::move(custom), append));
    }

    const Ref<ISceneLoadProcedureContextProgress>& progress() const { return context->progress(); }

    TestContent content;
    Ref<ResourcePackage> package;
    Ref<DefaultSceneLoadProcedureContext> context = New<DefaultSceneLoadProcedureContext>();
    Ref<DefaultSceneLoader> loader = New<DefaultSceneLoader>();
};

TEST_F(MapLoading, LoadsAMapAndBringsItUpWithItsTemplatesAndLateDependencies)
{
    LogCapture log;
    const Ref<ObservingProcedure> observer = New<ObservingProcedure>();
    std::size_t dependenciesAtCompletion = 99;
    bool groundAtCompletion = true;
    context->setOnSceneLoadComplete([&](const Ref<ISceneLoadProcedureContext>&) {
        dependenciesAtCompletion = Scenes::FindAll<DependencyHook>().size();
        groundAtCompletion = SceneSystemLocator::groundEffectService().Is<RuntimeSceneGroundEffectService>();
    });
    Load(std::make_shared<std::vector<Ref<ISceneLoadProcedure>>>(std::vector<Ref<ISceneLoadProcedure>>{observer}),
         true);
    ASSERT_TRUE(StepUntil([&] { return progress()->isDone() || !loader->error().empty(); }));

    EXPECT_THAT(loader->error(), IsEmpty());
    EXPECT_THAT(log.errors(), IsEmpty());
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
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].order, 100);
    EXPECT_EQ(calls[1].order, 1000);
    EXPECT_EQ(calls[1].frame, calls[0].frame + 1);

    // The Auto designer template stands under the map; the dependency and the ground asset come after the load.
    const std::vector<Ref<DesignerMark>> designers = Scenes::FindAll<DesignerMark>(true);
    ASSERT_EQ(designers.size(), 1u);
    EXPECT_EQ(designers[0]->transform()->parent(), map->transform());
    EXPECT_EQ(dependenciesAtCompletion, 0u);
    EXPECT_FALSE(groundAtCompletion);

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
    EXPECT_EQ(settings->loadedHandleCount(), 1u);
    Destroy(map->sceneObject());
    StepFrame();
    EXPECT_EQ(settings->loadedHandleCount(), 0u);
    EXPECT_FALSE(SceneSystemLocator::GetMainRuntimeSceneMapBehaviour());
}

TEST_F(MapLoading, LoadsExtraSettingsOnAHolderNamedAfterTheirFile)
{
    context->setSceneTemplateSettingPath("Maps/Extra/ForestExtra.asset");
    Load();
    ASSERT_TRUE(StepUntil([&] { return progress()->isDone() || !loader->error().empty(); }));
    StepFrames(2);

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
    EXPECT_EQ(Scenes::FindAll<DependencyHook>().size(), 2u);

    map->UnloadSceneMapTemplateSettings(context->sceneTemplateSettingPath());
    StepFrame();
    EXPECT_FALSE(holder);
    EXPECT_FALSE(handle->isValid());
}

Routine AwaitScene(Ref<SceneHandle> handle, Ref<PmrRuntimeSceneMapBehaviour>& seen, int& frame)
{
    co_await handle;
    seen = SceneSystemLocator::GetMainRuntimeSceneMapBehaviour();
    frame = Time::frameCount();
}

TEST_F(MapLoading, ASceneHasStartedItsBehavioursWhenTheRoutineWaitingOnItsHandleResumes)
{
    Ref<PmrRuntimeSceneMapBehaviour> seen;
    int frame = -1;
    const Ref<SceneHandle> handle = package->LoadSceneAsync("Maps/Forest.scene");
    RoutineRunner::StartRoutine(AwaitScene(handle, seen, frame));
    ASSERT_TRUE(StepUntil([&] { return frame >= 0; }));

    ASSERT_TRUE(seen);
    EXPECT_EQ(seen->sceneObject()->name(), "ForestMap");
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
    for (int spawn = 0; spawn < 4; ++spawn)
    {
        tokens.push_back(New<DefaultSceneLoadProcedureContext>());
    }
    std::map<const void*, Ref<SceneObject>> spawned;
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
    EXPECT_FALSE(spawned.at(tokens[2].identity())->transform()->parent());
    EXPECT_FALSE(spawned.at(tokens[3].identity()));
    EXPECT_THAT(log.errors(), ElementsAre(HasSubstr("Templates/Missing.template")));
}

TEST_F(MapLoading, AMissingSceneStopsTheLoadWithThePackagesErrorAndTheLocation)
{
    LogCapture log;
    context->setSceneAssetPath("Maps/None.scene");
    Load();
    ASSERT_TRUE(StepUntil([&] { return !loader->error().empty(); }));

    EXPECT_THAT(loader->error(), HasSubstr("assetPath=Maps/None.scene"));
    EXPECT_THAT(loader->error(), testing::StartsWith("error="));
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
    StepFrames(6);

    EXPECT_THAT(log.errors(), testing::Contains(HasSubstr(
                                  "error=Can not find SceneMapSettingCollectionBehaviour assetPath=Maps/Bare.scene")));
    EXPECT_EQ(progress()->currentProcedureName(), "LoadMainSceneMapTemplateSettingsProcedure");
    EXPECT_FALSE(progress()->isDone());
}

TEST_F(MapLoading, ADependencyWhoseMapIsGoneByItsArrivalIsNotCloned)
{
    LogCapture log;
    context->setOnSceneLoadComplete([](const Ref<ISceneLoadProcedureContext>& loaded) {
        DestroyImmediate(loaded->runtimeSceneMapBehaviour()->sceneObject());
    });
    Load();
    ASSERT_TRUE(StepUntil([&] { return progress()->isDone(); }));
    StepFrames(3);

    EXPECT_TRUE(Scenes::FindAll<DependencyHook>(true).empty());
    EXPECT_THAT(log.errors(), IsEmpty());
}

TEST_F(MapLoading, AnExtraSettingsPathThatDoesNotLoadStopsTheLoadAndLeavesNoHolder)
{
    LogCapture log;
    context->setSceneTemplateSettingPath("Maps/Missing.asset");
    Load();
    ASSERT_TRUE(StepUntil([&] { return !loader->error().empty(); }));
    StepFrame();

    EXPECT_THAT(loader->error(), HasSubstr("assetPath=Maps/Forest.scene"));
    EXPECT_FALSE(context->runtimeSceneMapBehaviour()->transform()->Find("Missing"));
}

TEST_F(MapLoading, TheEmptySceneReplacesTheLoadedOnes)
{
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
