/*
 * Exercises how a terrain map is prepared after loading. AfterSceneLoaded runs as a routine that
 * calls the listeners below the map in load order, one per frame, and then finishes the map: it
 * becomes the instance, its key light is set up and the finished event is raised. Tests start the
 * routine, step frames by hand and read the static call log of the listeners. Others call
 * FinishAfterSceneLoaded or SetCullingGroupCamera directly, to check the light or the camera
 * without a walk. The last ones cover the support system and the locator that hands out the
 * terrain system.
 */
#include "Core/Runtime/Routines/RoutineRunner.h"
#include "Engine/Rendering/Light.h"
#include "Engine/Rendering/RenderSettings.h"
#include "SceneSystem/Runtime/Settings/TerrainQualityGlobalSettings.h"
#include "SceneSystem/Runtime/Settings/TerrainQualitySettingsBehaviour.h"
#include "SceneSystem/Runtime/TerrainSupport/BillboardConstraintLateUpdate.h"
#include "SceneSystem/Runtime/TerrainSupport/TerrainMapSettings.h"
#include "SceneSystem/Runtime/TerrainSupport/TerrainSupportSystem.h"
#include "SceneSystem/Runtime/TerrainSupport/TerrainSystem.h"
#include "SceneSystem/Tests/TerrainSupport/SceneListeners.h"
#include "TestSupport/Authoring.h"
#include "TestSupport/Frames.h"
#include "TestSupport/LogCapture.h"

#include <gmock/gmock.h>

namespace Palomir::SceneSystem::TerrainSupport::Tests
{

namespace
{

using namespace TestSupport;
using testing::ElementsAre;

// Sets the object's activity before the component is added, so by default the listener starts out
// on an inactive object and the walk has to wake it. The order is assigned last, so it must be
// read when the walk starts and not when the component is added.
Ref<RecordingListener> AddListener(const Ref<Transform>& parent, std::string name, int order, bool active = false)
{
    const Ref<SceneObject> object = SceneObject::Create(std::move(name), parent);
    object->SetActive(active);
    const Ref<RecordingListener> listener = object->AddComponent<RecordingListener>();
    listener->order = order;
    return listener;
}

Ref<TerrainMapSettings> MakeMap()
{
    return SceneObject::Create("MapSettings")->AddComponent<TerrainMapSettings>();
}

// The name is how a test recognises the level in the change callback. The rate multiplies the fog
// distances of the map, so 0.5 turns an end distance of 100 into 50.
Ref<TerrainQualitySettings> Level(std::string name, float fogDistanceRate)
{
    Ref<TerrainQualitySettings> level = New<TerrainQualitySettings>();
    level->name = std::move(name);
    level->fogDistanceRate = fogDistanceRate;
    return level;
}

Ref<TerrainQualitySettingsBehaviour> AddQuality(std::vector<Ref<TerrainQualitySettings>> levels)
{
    const Ref<TerrainQualitySettingsAsset> asset = CreateAsset<TerrainQualitySettingsAsset>();
    asset->settings = std::move(levels);
    asset->temperatureSettings = {New<TerrainTemperatureSettings>()};
    // The component is added asleep so that the asset is in place before the object is switched
    // on. Switching it on first would let the behaviour start without its levels.
    const Ref<TerrainQualitySettingsBehaviour> quality = AddAsleep<TerrainQualitySettingsBehaviour>("Quality");
    SetField(quality, "m_GlobalQualityAsset", asset);
    quality->sceneObject()->SetActive(true);
    return quality;
}

// Reduces the static log to load orders, in the order in which the calls came. The log is shared
// by all listeners, so a listener that was passed over shows up as a missing number.
std::vector<int> CalledOrders()
{
    std::vector<int> orders;
    for (const ListenerCall& call : RecordingListener::calls())
    {
        orders.push_back(call.loadOrder);
    }
    return orders;
}

TEST(TerrainMapSettings, PreparesAMapOneListenerPerFrameThenFinishesIt)
{
    const Ref<TerrainQualitySettingsBehaviour> quality = AddQuality({Level("High", 1.0f), Level("Low", 0.5f)});
    const Ref<TerrainMapSettings> map = MakeMap();
    // The listeners are added as 2000, 100, 1000, so the expected 100, 1000, 2000 can come only
    // from sorting and not from their place in the hierarchy.
    AddListener(map->transform(), "Effects", 2000);
    AddListener(map->transform(), "Grass", 100);
    AddListener(map->transform(), "Batching", 1000);
    const Ref<SceneObject> lightRoot = SceneObject::Create("Lights", map->transform());
    const Ref<SceneObject> keyObject = SceneObject::Create("KeyLight", lightRoot->transform());
    keyObject->transform()->setPosition({3.0f, 20.0f, -4.0f});
    keyObject->transform()->setEulerAngles({120.0f, 35.0f, 0.0f});
    const Ref<Light> keyLight = keyObject->AddComponent<Light>();
    const Ref<TerrainMapSettings::TerrainFogSettings> fog = New<TerrainMapSettings::TerrainFogSettings>();
    fog->fog = true;
    fog->fogMode = FogMode::Linear;
    fog->fogStartDistance = 10.0f;
    fog->fogEndDistance = 100.0f;
    SetField(map, "fogSettings", fog);
    // These fields are read when the map is finished, so they have to be set before the routine
    // gets that far.
    SetField(map, "dynamicLightRoot", lightRoot->transform());
    SetField(map, "keyLightAlwaysOppositToCamera", true);
    int finishedMaps = 0;
    TerrainMapSettings::onAfterSceneLoaded() += [&finishedMaps] { ++finishedMaps; };

    const RoutineHandle run = RoutineRunner::StartRoutine(map->AfterSceneLoaded(true));
    StepFrames(3);

    EXPECT_THAT(CalledOrders(), ElementsAre(100, 1000, 2000));
    const auto& calls = RecordingListener::calls();
    // Each listener gets a frame of its own: the next call comes exactly one frame after the one
    // before.
    EXPECT_EQ(calls[1].frame, calls[0].frame + 1);
    EXPECT_EQ(calls[2].frame, calls[1].frame + 1);
    EXPECT_TRUE(calls[0].isRuntimeScene);
    EXPECT_TRUE(run->isDone());
    EXPECT_EQ(TerrainMapSettings::Instance(), map);
    EXPECT_EQ(finishedMaps, 1);
    EXPECT_EQ(map->keyLight(), keyLight);
    // The light gets a new parent that carries the constraint. That parent takes over the light's
    // world position, here x 3 and y 20, while the light keeps just a local pitch.
    const Ref<Transform> constraint = keyObject->transform()->parent();
    ASSERT_NE(constraint, nullptr);
    EXPECT_EQ(constraint->name(), "LightDirConstraint");
    EXPECT_NE(constraint->GetComponent<BillboardConstraintLateUpdate>(), nullptr);
    EXPECT_NEAR(constraint->position().x, 3.0f, 1e-4f);
    EXPECT_NEAR(constraint->position().y, 20.0f, 1e-4f);
    // Only the pitch is kept, folded from 120 to 60 degrees.
    EXPECT_NEAR(keyObject->transform()->localEulerAngles().x, 60.0f, 1e-3f);
    EXPECT_NEAR(keyObject->transform()->localEulerAngles().y, 0.0f, 1e-3f);

    std::vector<std::string> applied;
    TerrainQualityGlobalSettings::onQualitySettingsChange() +=
        [&applied](const Ref<TerrainQualitySettings>& level, TerrainQualityGlobalSettings::Mode mode) {
            applied.push_back(level->name);
        };
    // Two changes within one frame are merged. Nothing is applied until the next frame, and then
    // just the last level, "Low", is reported.
    quality->SetQualitySetting(0);
    quality->SetQualitySetting(1);
    EXPECT_THAT(applied, testing::IsEmpty());
    StepFrame();

    EXPECT_THAT(applied, ElementsAre("Low"));
    EXPECT_TRUE(RenderSettings::fog);
    EXPECT_EQ(RenderSettings::fogMode, FogMode::Linear);
    // Start and end are scaled by the level's rate: 10 * 0.5 = 5 and 100 * 0.5 = 50. The map's own
    // settings keep 100, so a later change of level starts again from the unscaled values.
    EXPECT_FLOAT_EQ(RenderSettings::fogStartDistance, 5.0f);
    EXPECT_FLOAT_EQ(RenderSettings::fogEndDistance, 50.0f);
    EXPECT_FLOAT_EQ(fog->fogEndDistance, 100.0f);
}

// The inner listener is called and its own object switched on, though its parent stays inactive,
// so the walk must not depend on the object being active in the hierarchy. The one that is off is
// neither called nor marked as done.
TEST(TerrainMapSettings, PassesOverListenersThatAreOffAndWakesInactiveOnesAlone)
{
    const Ref<TerrainMapSettings> map = MakeMap();
    const Ref<SceneObject> parent = SceneObject::Create("Inactive", map->transform());
    parent->SetActive(false);
    const Ref<RecordingListener> inner = AddListener(parent->transform(), "Inner", 10);
    const Ref<RecordingListener> off = AddListener(map->transform(), "Off", 5);
    off->on = false;

    const RoutineHandle run = RoutineRunner::StartRoutine(map->AfterSceneLoaded(false));
    StepFrame();

    EXPECT_TRUE(run->isDone());
    EXPECT_THAT(CalledOrders(), ElementsAre(10));
    EXPECT_FALSE(off->isAfterSceneLoaded());
    EXPECT_TRUE(inner->isAfterSceneLoaded());
    EXPECT_TRUE(inner->sceneObject()->activeSelf());
    EXPECT_FALSE(parent->activeSelf());
    EXPECT_FALSE(RecordingListener::calls()[0].isRuntimeScene);
}

TEST(TerrainMapSettings, FinishesAMapWithoutListenersAtOnceAndRunsOnlyOnce)
{
    const Ref<TerrainMapSettings> map = MakeMap();
    // With no listeners there is nothing to wait for, so the routine is done on return, before any
    // frame is stepped.
    const RoutineHandle first = RoutineRunner::StartRoutine(map->AfterSceneLoaded(true));
    EXPECT_TRUE(first->isDone());
    EXPECT_EQ(TerrainMapSettings::Instance(), map);
    // No fog was given to this map, so finishing it must have created the settings.
    ASSERT_NE(map->fogSettings, nullptr);

    // This listener arrives after the map is finished. The second run ends at once without calling
    // it, so a map is prepared once even if its listeners change later.
    AddListener(map->transform(), "Late", 1, true);
    const RoutineHandle second = RoutineRunner::StartRoutine(map->AfterSceneLoaded(true));
    EXPECT_TRUE(second->isDone());
    EXPECT_THAT(RecordingListener::calls(), testing::IsEmpty());
}

// The first listener raises, so the second is never reached and the map does not become the
// instance. The map still counts as started: the second run calls nobody, and the log holds the
// single order 1.
TEST(TerrainMapSettings, AFailingListenerEndsTheRunAndTheMapIsNotPreparedAgain)
{
    const LogCapture log;
    const Ref<TerrainMapSettings> map = MakeMap();
    AddListener(map->transform(), "Fails", 1)->raises = true;
    AddListener(map->transform(), "After", 2);

    RoutineRunner::StartRoutine(map->AfterSceneLoaded(true));
    StepFrames(3);
    RoutineRunner::StartRoutine(map->AfterSceneLoaded(true));
    StepFrames(3);

    EXPECT_THAT(CalledOrders(), ElementsAre(1));
    EXPECT_EQ(TerrainMapSettings::Instance(), nullptr);
    EXPECT_TRUE(log.Contains("listener failed"));
}

TEST(TerrainMapSettings, AMapDestroyedBetweenListenersEndsTheWalk)
{
    const Ref<TerrainMapSettings> map = MakeMap();
    AddListener(map->transform(), "First", 1);
    AddListener(map->transform(), "Second", 2);

    const RoutineHandle run = RoutineRunner::StartRoutine(map->AfterSceneLoaded(true));
    // The first listener has already been called inside StartRoutine, since its order is in the
    // log although no frame has passed yet. The routine must notice on its next step that the map
    // is gone, and end without finishing it.
    DestroyImmediate(map->sceneObject());
    StepFrames(2);

    EXPECT_TRUE(run->isDone());
    EXPECT_THAT(CalledOrders(), ElementsAre(1));
    EXPECT_EQ(TerrainMapSettings::Instance(), nullptr);
}

// The constraint sits on the light root, so it has to be found above the light and not just on its
// direct wrapper. The light then keeps its parent, and no object with the constraint's name is
// made.
TEST(TerrainMapSettings, MakesNoSecondConstraintForAKeyLightAlreadyBelowOne)
{
    const Ref<TerrainMapSettings> map = MakeMap();
    const Ref<SceneObject> lightRoot = SceneObject::Create("Lights", map->transform());
    lightRoot->AddComponent<BillboardConstraintLateUpdate>();
    const Ref<Light> keyLight = SceneObject::Create("Key", lightRoot->transform())->AddComponent<Light>();
    SetField(map, "dynamicLightRoot", lightRoot->transform());
    SetField(map, "keyLightAlwaysOppositToCamera", true);

    map->FinishAfterSceneLoaded(true);

    EXPECT_EQ(map->keyLight(), keyLight);
    EXPECT_EQ(keyLight->transform()->parent(), lightRoot->transform());
    EXPECT_EQ(SceneObject::Find("LightDirConstraint"), nullptr);
    map->EnableKeyLight(false);
    EXPECT_FALSE(keyLight->enabled());
}

// The root is turned by 90 degrees and the light by 20 around the same axis. Neither may end up in
// the local rotation, which has to be the pitch of 50 alone.
TEST(TerrainMapSettings, KeepsOnlyTheKeyLightsPitchBelowItsConstraintUnderATurnedLightRoot)
{
    const Ref<TerrainMapSettings> map = MakeMap();
    const Ref<SceneObject> lightRoot = SceneObject::Create("Lights", map->transform());
    lightRoot->transform()->setEulerAngles({0.0f, 90.0f, 0.0f});
    const Ref<SceneObject> keyObject = SceneObject::Create("Key", lightRoot->transform());
    keyObject->transform()->setEulerAngles({50.0f, 20.0f, 0.0f});
    keyObject->AddComponent<Light>();
    SetField(map, "dynamicLightRoot", lightRoot->transform());
    SetField(map, "keyLightAlwaysOppositToCamera", true);

    map->FinishAfterSceneLoaded(true);

    ASSERT_EQ(keyObject->transform()->parent()->name(), "LightDirConstraint");
    const Quaternion local = keyObject->transform()->localRotation();
    // Compares the angle between the rotations, because different Euler angles can describe the
    // same rotation.
    EXPECT_NEAR(Quaternion::Angle(local, Quaternion::Euler(50.0f, 0.0f, 0.0f)), 0.0f, 1e-2f);
}

TEST(TerrainMapSettings, FindsNoKeyLightWithoutALightRoot)
{
    const Ref<TerrainMapSettings> map = MakeMap();
    // This light is below the map but not below a light root, so it must not be picked as the key
    // light.
    SceneObject::Create("Stray", map->transform())->AddComponent<Light>();
    SetField(map, "keyLightAlwaysOppositToCamera", true);

    map->FinishAfterSceneLoaded(true);
    // Must be accepted without a key light and do nothing.
    map->EnableKeyLight(false);

    EXPECT_EQ(map->keyLight(), nullptr);
    EXPECT_EQ(SceneObject::Find("LightDirConstraint"), nullptr);
}

// The slot is the number in the name minus one, whatever the sibling order or the case of the
// letters: "Lod1" goes to slot 0 and "LOD2" to slot 1. Slots without a matching child stay null.
TEST(TerrainMapSettings, FindsTheLevelOfDetailRootsByNameInAnyCase)
{
    const Ref<TerrainMapSettings> map = MakeMap();
    const Ref<SceneObject> lod2 = SceneObject::Create("LOD2", map->transform());
    SceneObject::Create("Props", map->transform());
    const Ref<SceneObject> lod1 = SceneObject::Create("Lod1", map->transform());

    const auto& roots = map->mapLODRoot();

    EXPECT_EQ(roots[0], lod1->transform());
    EXPECT_EQ(roots[1], lod2->transform());
    EXPECT_EQ(roots[2], nullptr);
    EXPECT_EQ(roots[3], nullptr);
    // The roots are looked up once and kept, so a child added after the first query is not found.
    SceneObject::Create("lod3", map->transform());
    EXPECT_EQ(map->mapLODRoot()[2], nullptr);
}

// The first call finds no fog settings and records 70. The second leaves them alone although the
// scene now has 90, so authored values are not overwritten. Passing true records the 90.
TEST(TerrainMapSettings, RecordsTheSceneFogOnlyWhenItHasNoneOrIsExported)
{
    const Ref<TerrainMapSettings> map = MakeMap();
    RenderSettings::fogEndDistance = 70.0f;
    map->SetupRenderSettings(false);
    RenderSettings::fogEndDistance = 90.0f;
    map->SetupRenderSettings(false);
    EXPECT_FLOAT_EQ(map->fogSettings->fogEndDistance, 70.0f);
    map->SetupRenderSettings(true);
    EXPECT_FLOAT_EQ(map->fogSettings->fogEndDistance, 90.0f);
}

// One listener is inactive and the other active, and both must get the camera. The second call
// uses the same camera after the first listener's copy was cleared, so the map may not skip the
// work because the camera is unchanged.
TEST(TerrainMapSettings, HandsTheCullingCameraToEveryListenerEachTime)
{
    const Ref<TerrainMapSettings> map = MakeMap();
    const Ref<RecordingListener> first = AddListener(map->transform(), "First", 1);
    const Ref<RecordingListener> second = AddListener(map->transform(), "Second", 2, true);
    const Ref<Camera> camera = SceneObject::Create("Camera")->AddComponent<Camera>();

    map->SetCullingGroupCamera(camera);

    EXPECT_EQ(first->cullingCamera, camera);
    EXPECT_EQ(second->cullingCamera, camera);
    first->cullingCamera = nullptr;
    map->SetCullingGroupCamera(camera);
    EXPECT_EQ(first->cullingCamera, camera);
}

/// Destroys another listener when it is called or given the camera.
class DestroyingListener : public RecordingListener
{
public:
    void SetCullingGroupCamera(const Ref<Camera>& camera) override
    {
        // The base records the call before the victim is destroyed, so the log is right even when
        // the walk is disturbed.
        RecordingListener::SetCullingGroupCamera(camera);
        DestroyImmediate(victim);
    }

    void OnAfterSceneLoaded(bool isRuntimeScene) override
    {
        RecordingListener::OnAfterSceneLoaded(isRuntimeScene);
        DestroyImmediate(victim);
    }

    // Not cleared after use, so a test puts in a new victim before it starts another walk.
    Ref<RecordingListener> victim;
};

// The destroyed listener sits between two live ones in load order, so a walk over a list gathered
// beforehand meets a dead entry. It has to be passed over without an error, both when the camera
// is handed out and when the listeners are called.
TEST(TerrainMapSettings, PassesOverAListenerThatAnotherDestroyedDuringTheWalk)
{
    const LogCapture log;
    const Ref<TerrainMapSettings> map = MakeMap();
    const Ref<SceneObject> object = SceneObject::Create("Destroyer", map->transform());
    const Ref<DestroyingListener> destroyer = object->AddComponent<DestroyingListener>();
    destroyer->order = 1;
    destroyer->victim = AddListener(map->transform(), "Victim", 2, true);
    const Ref<RecordingListener> last = AddListener(map->transform(), "Last", 3, true);
    const Ref<Camera> camera = SceneObject::Create("Camera")->AddComponent<Camera>();

    map->SetCullingGroupCamera(camera);
    EXPECT_EQ(last->cullingCamera, camera);

    destroyer->victim = AddListener(map->transform(), "SecondVictim", 2, true);
    const RoutineHandle run = RoutineRunner::StartRoutine(map->AfterSceneLoaded(true));
    StepFrames(3);
    EXPECT_THAT(CalledOrders(), ElementsAre(1, 3));
    // The dead listener takes up no frame: order 3 is called on the frame right after order 1.
    EXPECT_EQ(RecordingListener::calls()[1].frame, RecordingListener::calls()[0].frame + 1);
    EXPECT_TRUE(run->isDone());
    EXPECT_EQ(TerrainMapSettings::Instance(), map);
    EXPECT_THAT(log.errors(), testing::IsEmpty());
}

// The second call for the same listener does nothing, not even a log entry, so callers need not
// track who has been called.
TEST(TerrainSupportSystem, CallsAListenerOnceAndFollowsTheLivenessOfTheTarget)
{
    const LogCapture log;
    const Ref<RecordingListener> listener = AddListener(nullptr, "Lone", 3);
    TerrainSupportSystem::AfterSceneLoaded(*listener, true);
    TerrainSupportSystem::AfterSceneLoaded(*listener, true);
    EXPECT_EQ(RecordingListener::calls().size(), 1U);
    EXPECT_EQ(log.Count("Lone.AfterSceneLoaded"), 1);

    const Ref<SceneObject> target = SceneObject::Create("Target");
    TerrainSupportSystem::setTargetMapCameraTransform(target->transform());
    EXPECT_TRUE(TerrainSupportSystem::hasTargetMapCameraTransform);
    DestroyImmediate(target);
    // Hands the stored transform back after its object was destroyed. The setter must test whether
    // the target is alive and not just whether one was given, and so turns the flag off.
    TerrainSupportSystem::setTargetMapCameraTransform(TerrainSupportSystem::targetMapCameraTransform());
    EXPECT_FALSE(TerrainSupportSystem::hasTargetMapCameraTransform);
}

// Stands in for the default system to show that list requests reach the installed one. Lending is
// counted and passed on to the base, whereas a returned list is counted and goes no further.
class CountingSystem : public TerrainSystem
{
public:
    bool isDefault() const override { return false; }

    Ref<TerrainPooledList> GetPooledList(const Type& listType) override
    {
        ++lent;
        return TerrainSystem::GetPooledList(listType);
    }

    void RecyclePooledList(const Type& listType, const Ref<TerrainPooledList>& list) override { ++returned; }

    int lent = 0;
    int returned = 0;
};

// Asking twice gives the same default system, so it is made on first use and kept. Once another is
// installed, the locator returns that one, and one loan and one return are counted on it.
TEST(TerrainSystemLocator, MakesOneDefaultAndLendsTypedListsThroughAnInstalledSystem)
{
    const Ref<TerrainSystem> first = TerrainSystemLocator::TerrainSystemInstance();
    EXPECT_EQ(TerrainSystemLocator::TerrainSystemInstance(), first);
    EXPECT_TRUE(first->isDefault());
    EXPECT_FALSE(first->IsGameMode());
    EXPECT_THAT(first->GetPooledList<int>()->items, testing::IsEmpty());

    const Ref<CountingSystem> counting = New<CountingSystem>();
    TerrainSystemLocator::setTerrainSystemInstance(counting);
    // The typed calls go through the base type on purpose: the overrides in CountingSystem hide
    // the base functions of the same names, including the typed forms used here.
    const Ref<TerrainSystem> system = TerrainSystemLocator::TerrainSystemInstance();
    const auto list = system->GetPooledList<Ref<Renderer>>();
    system->RecyclePooledList(list);
    EXPECT_EQ(counting->lent, 1);
    EXPECT_EQ(counting->returned, 1);
}

} // namespace

} // namespace Palomir::SceneSystem::TerrainSupport::Tests
