/*
 * These tests check particle effects that emit while their sphere is visible and in a distance
 * band allowed for them. A record ties a sphere to its particle systems. The manager builds a
 * culling group from its records once the scene is loaded and passes the group's events on to
 * them. Band limits are scaled by the current quality level and updated through its change event,
 * but the effects follow on the next frame. The remaining tests cover the records and sphere
 * components themselves: how they grow, merge and gather systems, and how export and restore
 * switch the effects off and on.
 */
#include "Core/Runtime/Routines/RoutineRunner.h"
#include "Engine/Objects/EngineObject.h"
#include "Engine/Rendering/MeshRenderer.h"
#include "SceneSystem/Runtime/Settings/TerrainQualityGlobalSettings.h"
#include "SceneSystem/Runtime/TerrainSupport/TerrainEffectCullGroupSphereManager.h"
#include "SceneSystem/Runtime/TerrainSupport/TerrainMapSettings.h"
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
using Mode = TerrainQualityGlobalSettings::Mode;

// Emission and play on awake are both off, so a system that emits later was switched on by the
// code under test.
Ref<ParticleSystem> Effect(std::string name, Vector3 position)
{
    const Ref<SceneObject> object = SceneObject::Create(std::move(name));
    object->transform()->setPosition(position);
    const Ref<ParticleSystem> system = object->AddComponent<ParticleSystem>();
    system->emissionEnabled = false;
    system->playOnAwake = false;
    return system;
}

// The distance index keeps its default here, with which a record plays in each band. Tests that
// need a farther band set it afterwards.
Ref<TerrainCullGroupSphereData> Record(int id, Vector3 position, float radius,
                                       std::vector<Ref<ParticleSystem>> systems = {})
{
    const auto record = New<TerrainCullGroupSphereData>();
    record->id = id;
    record->setPosition(position);
    SetField(record, "m_Radius", radius);
    record->particleSystems = std::move(systems);
    return record;
}

Ref<TerrainQualitySettings> LevelScaled(float scale)
{
    const auto level = New<TerrainQualitySettings>();
    level->cullGroupDistanceScale = scale;
    return level;
}

Ref<Camera> MainCamera(std::string name = "MapCamera")
{
    const Ref<SceneObject> object = SceneObject::Create(std::move(name));
    object->setTag(std::string(Camera::k_MainTag));
    return object->AddComponent<Camera>();
}

// The records are put in after the component has been added, so they must be there before
// OnAfterSceneLoaded is called, which builds the group from them.
Ref<TerrainEffectCullGroupSphereManager> Manager(std::vector<Ref<TerrainCullGroupSphereData>> records)
{
    const auto manager = SceneObject::Create("EffectCull")->AddComponent<TerrainEffectCullGroupSphereManager>();
    SetField(manager, "m_TerrainCullGroupSphereData", records);
    return manager;
}

// Both parts are needed: a culled system has its emission off but may still be playing, and one
// stopped by hand may still have its emission on.
bool Emitting(const Ref<ParticleSystem>& system)
{
    return system->emissionEnabled && system->isPlaying();
}

// A camera at the origin looks along +z: a near fire plays in every band, a far waterfall only from the first band
// limit on, and both follow the quality level's scale of the limit.
TEST(TerrainEffectCullGroupSphereManager, EmitsByBandWithDistancesScaledByTheQualityLevel)
{
    const Ref<Camera> camera = MainCamera();
    const Ref<ParticleSystem> fire = Effect("Fire", {0, 0, 30});
    const Ref<ParticleSystem> waterfall = Effect("Waterfall", {0, 0, 70});
    const auto far = Record(2, {0, 0, 70}, 1, {waterfall});
    // Index 1 makes the waterfall wait for the band beyond the first limit. The near edge of its
    // sphere is at 70 - 1 = 69 m.
    far->distanceIndex = 1;
    const auto manager = Manager({Record(1, {0, 0, 30}, 1, {fire}), far});
    // The authored limit of 50 m times 2 gives 100 m, so the waterfall at 69 m is still in band 0
    // and stays off.
    TerrainQualityGlobalSettings::setCurrentSetting(LevelScaled(2));
    LogCapture log;

    manager->OnAfterSceneLoaded(true);
    EXPECT_TRUE(log.Contains("TerrainCullGroupSphereManager new CullingGroup"));
    EXPECT_THAT(manager->runtimeDistances(), ElementsAre(100.0f));
    ASSERT_NE(manager->cullingGroup(), nullptr);
    EXPECT_EQ(manager->cullingGroup()->targetCamera, camera);
    StepFrame();
    EXPECT_TRUE(Emitting(fire));
    EXPECT_FALSE(Emitting(waterfall)) << "69 m is below the scaled limit of 100 m";

    TerrainQualityGlobalSettings::setCurrentSetting(LevelScaled(1));
    // The new limit of 50 m is there as soon as this call returns, while the particle systems
    // change when the next frame delivers the group's events. The waterfall at 69 m is then in
    // band 1.
    TerrainQualityGlobalSettings::ApplyChanges(Mode::QualitySettings);
    EXPECT_THAT(manager->runtimeDistances(), ElementsAre(50.0f));
    StepFrame();
    EXPECT_TRUE(Emitting(fire));
    EXPECT_TRUE(Emitting(waterfall));

    // Turned away: emission stops, but the systems keep running so that emitted particles live out their time.
    camera->transform()->LookAt({0, 0, -10});
    StepFrame();
    EXPECT_FALSE(fire->emissionEnabled);
    EXPECT_FALSE(waterfall->emissionEnabled);
    EXPECT_TRUE(fire->isPlaying());
    EXPECT_FALSE(manager->records()[0]->wasVisible());
}

TEST(TerrainEffectCullGroupSphereManager, IsPreparedByTheMapsRenderSupportRoot)
{
    MainCamera();
    const Ref<ParticleSystem> fire = Effect("Fire", {0, 0, 20});
    const Ref<TerrainMapSettings> map = SceneObject::Create("MapSettings")->AddComponent<TerrainMapSettings>();
    const auto manager = Manager({Record(1, {0, 0, 20}, 1, {fire})});
    // The manager has to be below the map's object, because the map prepares it here; the test
    // does not call OnAfterSceneLoaded itself.
    manager->transform()->SetParent(map->transform());

    // The preparation is a routine that runs over frames, so its results are read after a few
    // steps and not right after it is started.
    const RoutineHandle run = RoutineRunner::StartRoutine(map->AfterSceneLoaded(true));
    StepFrames(3);
    EXPECT_TRUE(run->isDone());
    EXPECT_TRUE(manager->isAfterSceneLoaded());
    ASSERT_NE(manager->cullingGroup(), nullptr);
    EXPECT_TRUE(Emitting(fire));
}

TEST(TerrainEffectCullGroupSphereManager, BuildsNoGroupWithoutRecordsOrCameraAndIgnoresQualityUntilThen)
{
    const auto empty = Manager({});
    const auto lonely = Manager({Record(1, {0, 0, 10}, 1)});
    empty->OnAfterSceneLoaded(true);
    lonely->OnAfterSceneLoaded(true);
    EXPECT_EQ(empty->cullingGroup(), nullptr);
    EXPECT_EQ(lonely->cullingGroup(), nullptr) << "no camera";
    TerrainQualityGlobalSettings::setCurrentSetting(LevelScaled(3));
    // No group exists yet, so the change event must leave the list of distances empty. The scale
    // of 3 is picked up when the group is built later: 50 x 3 = 150.
    TerrainQualityGlobalSettings::ApplyChanges(Mode::QualitySettings);
    EXPECT_TRUE(lonely->runtimeDistances().empty());

    MainCamera();
    lonely->OnAfterSceneLoaded(true);
    // Holding a reference to the first group keeps the object alive, so its disposal can still be
    // checked after the manager has replaced it.
    const Ref<CullingGroup> first = lonely->cullingGroup();
    ASSERT_NE(first, nullptr);
    EXPECT_THAT(lonely->runtimeDistances(), ElementsAre(150.0f));
    lonely->OnAfterSceneLoaded(true);
    EXPECT_TRUE(first->isDisposed()) << "a second call replaces the group";
    EXPECT_NE(lonely->cullingGroup(), first);
}

TEST(TerrainEffectCullGroupSphereManager, WithoutAQualityLevelItCullsByTheAuthoredDistances)
{
    MainCamera();
    const Ref<ParticleSystem> smoke = Effect("Smoke", {0, 0, 70});
    const auto record = Record(1, {0, 0, 70}, 1, {smoke});
    record->distanceIndex = 1;
    const auto manager = Manager({record});
    // With no level there is no scale to read, and the authored limit of 50 m holds as it is. The
    // record at 69 m with index 1 is then in its band.
    TerrainQualityGlobalSettings::setCurrentSetting(nullptr);

    manager->OnAfterSceneLoaded(true);
    ASSERT_NE(manager->cullingGroup(), nullptr);
    EXPECT_THAT(manager->runtimeDistances(), ElementsAre(50.0f));
    StepFrame();
    EXPECT_TRUE(Emitting(smoke)) << "69 m lies beyond the unscaled limit of 50 m";

    // The event is raised directly with a null level, to show that the listener copes with that as
    // well as the first build does.
    TerrainQualityGlobalSettings::onQualitySettingsChange()(nullptr, Mode::QualitySettings);
    EXPECT_THAT(manager->runtimeDistances(), ElementsAre(50.0f));
}

TEST(TerrainEffectCullGroupSphereManager, ARecordThatDidNotLoadLeavesTheOthersCulling)
{
    MainCamera();
    const Ref<ParticleSystem> fire = Effect("Fire", {0, 0, 20});
    // The null record comes first, so the living one has index 1. Spheres and records share their
    // indexes; closing the gap would send the second sphere's events to the wrong record.
    const auto manager = Manager({nullptr, Record(2, {0, 0, 20}, 1, {fire})});
    TerrainQualityGlobalSettings::setCurrentSetting(LevelScaled(1));

    manager->OnAfterSceneLoaded(true);
    ASSERT_NE(manager->cullingGroup(), nullptr);
    StepFrame();
    EXPECT_TRUE(Emitting(fire)) << "the second record keeps its own sphere";
}

TEST(TerrainEffectCullGroupSphereManager, ACameraChangeKeepsMeasuringFromTheFirstCamera)
{
    const Ref<Camera> first = MainCamera("First");
    const auto manager = Manager({Record(1, {0, 0, 80}, 1, {Effect("Smoke", {0, 0, 80})})});
    TerrainQualityGlobalSettings::setCurrentSetting(LevelScaled(1));
    manager->OnAfterSceneLoaded(true);

    // This camera does not have the main tag, so it is in use because it was handed over and not
    // because a lookup found it.
    const Ref<Camera> second = SceneObject::Create("Second")->AddComponent<Camera>();
    second->transform()->setPosition({0, 0, 70});
    // The change replaces the camera that decides visibility but not the point that distances are
    // measured from. The sphere is 80 - 1 = 79 m from the first camera, beyond the limit of 50 m
    // and so in band 1; from the second camera it would be 9 m and band 0.
    manager->SetCullingGroupCamera(second);
    EXPECT_EQ(manager->cullingGroup()->targetCamera, second);
    StepFrame();
    EXPECT_TRUE(manager->cullingGroup()->IsVisible(0));
    EXPECT_EQ(manager->cullingGroup()->GetDistance(0), 1) << "79 m from the first camera, not 9 m from the second";
}

TEST(TerrainEffectCullGroupSphereManager, FollowsItsOwnSwitchAndReleasesItsGroupAndEventWhenDestroyed)
{
    MainCamera();
    // The event is static and may have other listeners, so the test compares with the count at the
    // start and not with fixed numbers.
    const std::size_t listeners = TerrainQualityGlobalSettings::onQualitySettingsChange().size();
    const auto manager = Manager({Record(1, {0, 0, 10}, 1)});
    EXPECT_EQ(TerrainQualityGlobalSettings::onQualitySettingsChange().size(), listeners + 1);
    manager->OnAfterSceneLoaded(true);
    // This reference outlives the manager and lets the test see that destroying the manager also
    // disposed of the group.
    const Ref<CullingGroup> group = manager->cullingGroup();
    manager->setEnabled(false);
    EXPECT_FALSE(group->enabled);
    manager->setEnabled(true);
    EXPECT_TRUE(group->enabled);

    DestroyImmediate(manager->sceneObject());
    EXPECT_TRUE(group->isDisposed());
    EXPECT_EQ(TerrainQualityGlobalSettings::onQualitySettingsChange().size(), listeners);
}

TEST(TerrainCullGroupSphereData, SwitchesOnlyOnAChangeAndPassesOverSystemsThatAreGone)
{
    const Ref<ParticleSystem> kept = Effect("Kept", {});
    const Ref<ParticleSystem> gone = Effect("Gone", {});
    const auto record = Record(1, {}, 1, {gone, kept});
    // The destroyed system stays in the record's list, ahead of the living one. Switching must
    // pass over it and still reach the second entry.
    DestroyImmediate(gone->sceneObject());
    // An event gives the sphere's index, whether it is visible, whether it was visible before,
    // then the band it is in now and the band it came from.
    CullingGroupEvent seen{0, true, false, 0, 0};

    record->OnCullingGroupStateChanged(seen);
    EXPECT_TRUE(Emitting(kept));
    // The system is stopped by hand to expose a repeat: if the second visible event acted again,
    // it would be playing once more.
    kept->Stop();
    seen.wasVisible = true;
    record->OnCullingGroupStateChanged(seen);
    EXPECT_FALSE(kept->isPlaying()) << "a second visible event plays nothing";

    // From here on the record plays from band 2 outwards. The next event puts it in band 1, which
    // counts as off although the sphere is visible.
    record->distanceIndex = 2;
    record->OnCullingGroupStateChanged({0, true, true, 1, 0});
    EXPECT_FALSE(kept->emissionEnabled) << "visible, but nearer than its band";
    // Emission is switched on behind the record's back. The record already counts itself as off,
    // so the invisible event that follows must not touch it.
    kept->emissionEnabled = true;
    record->OnCullingGroupStateChanged({0, false, true, 3, 1});
    EXPECT_TRUE(kept->emissionEnabled) << "already off: an invisible event does nothing";
}

TEST(TerrainCullGroupSphereData, GrowsOverNearSpheresAndTakesOverWellContainedOnes)
{
    struct Case
    {
        float radius;
        int sphereId;
        bool added;
        float radiusAfter;
        float zAfter;
    };
    // A sphere of radius 3 at 3 m; max radius 10. The record grows by the distance over its own radius, whatever the
    // sphere's.
    for (const Case& c :
         {Case{5, 2, true, 8, 1.5f}, Case{12, 2, false, 12, 0}, Case{2, 2, false, 2, 0}, Case{5, 1, false, 5, 0}})
    {
        const Ref<ParticleSystem> own = Effect("Own", {});
        const Ref<ParticleSystem> theirs = Effect("Theirs", {0, 0, 3});
        const auto record = Record(1, {}, c.radius, {own});
        const auto sphere = SceneObject::Create("Sphere")->AddComponent<TerrainCullGroupSphere>();
        sphere->data()->id = c.sphereId;
        sphere->data()->setPosition({0, 0, 3});
        SetField(sphere->data(), "m_Radius", 3.0f);
        // The record's own system is in the sphere's list too, so a takeover has to end with two
        // entries and not three.
        sphere->data()->particleSystems = {theirs, own};
        EXPECT_EQ(record->TryAdd(sphere, 10), c.added) << c.radius;
        EXPECT_FLOAT_EQ(record->radius(), c.radiusAfter);
        EXPECT_FLOAT_EQ(record->position().z, c.zAfter);
        const bool takesSystems = c.added || c.sphereId == 1;
        EXPECT_EQ(record->particleSystems.size(), takesSystems ? 2u : 1u) << "never a duplicate";
    }

    const Ref<ParticleSystem> a = Effect("A", {});
    const Ref<ParticleSystem> b = Effect("B", {});
    const Ref<ParticleSystem> c = Effect("C", {});
    const auto big = Record(1, {}, 10, {a});
    const auto inside = Record(2, {7, 0, 0}, 2, {b, c, a});
    // Systems are taken from the end of the other list, which is why c comes before b. The system
    // a is already there and is not added again, yet it still leaves the other list.
    big->TryContain(*inside);
    EXPECT_THAT(big->particleSystems, ElementsAre(a, c, b)) << "10 > (7 + 2) x 0.9";
    EXPECT_TRUE(inside->particleSystems.empty());
    const auto edge = Record(3, {10, 0, 0}, 2, {b});
    big->TryContain(*edge);
    EXPECT_THAT(edge->particleSystems, ElementsAre(b)) << "10 is not above (10 + 2) x 0.9";

    const auto other = Record(4, {0, 4, 0}, 3, {a});
    // The centre moves halfway, from y = 0 to y = 2 with the other at y = 4, while the radius
    // stays 10. Unlike TryContain, this appends a second time a system that is already listed.
    big->Merge(*other);
    EXPECT_EQ(big->particleSystems.size(), 4u) << "a merge keeps duplicates";
    EXPECT_FLOAT_EQ(big->position().y, 2.0f);
    EXPECT_FLOAT_EQ(big->radius(), 10.0f);
    const auto clone = big->CloneEmpty();
    EXPECT_EQ(clone->id, 1);
    EXPECT_FLOAT_EQ(clone->radius(), 10.0f);
    EXPECT_FLOAT_EQ(clone->position().y, 2.0f);
    EXPECT_TRUE(clone->particleSystems.empty());
    // By size this would be a takeover: the centres are 2 m apart and 10 is above (2 + 3) x 0.9 =
    // 4.5. The clone has no systems of its own, and that alone stops it.
    clone->TryContain(*other);
    EXPECT_EQ(other->particleSystems.size(), 1u) << "an empty list contains nothing";
}

TEST(TerrainCullGroupSphere, InitSizesFromTheRendererAndGathersTheActiveSystems)
{
    struct Case
    {
        Vector3 size;
        float radius;
    };
    for (const Case& c : {Case{{0.5f, 9, 1}, 5}, Case{{1, 1, 1}, 2}, Case{{3, 1, 1}, 3}})
    {
        const Ref<ParticleSystem> root = Effect("Torch", {1, 2, 3});
        const Ref<SceneObject> object = root->sceneObject();
        const Ref<Mesh> mesh = New<Mesh>();
        // Two opposite corners are enough to give the mesh bounds of exactly this size, centred on
        // the object.
        mesh->setVertices({-c.size * 0.5f, c.size * 0.5f});
        object->AddComponent<MeshFilter>()->sharedMesh = mesh;
        object->AddComponent<MeshRenderer>();
        // This child is not made by Effect, so it starts with its emission on, and it is Init that
        // has to switch it off.
        const Ref<ParticleSystem> child =
            SceneObject::Create("Sparks", object->transform())->AddComponent<ParticleSystem>();
        const Ref<SceneObject> hidden = SceneObject::Create("Hidden", object->transform());
        hidden->AddComponent<ParticleSystem>();
        hidden->SetActive(false);

        const Ref<TerrainCullGroupSphere> sphere = TerrainCullGroupSphere::TryAddComponent(object);
        ASSERT_NE(sphere, nullptr);
        sphere->Init(false, true);
        EXPECT_FLOAT_EQ(sphere->radius(), c.radius);
        EXPECT_THAT(sphere->data()->particleSystems, ElementsAre(root, child));
        EXPECT_FALSE(child->emissionEnabled);
        EXPECT_FALSE(child->playOnAwake);
        // The component reports where its object is now, whereas the record keeps the position
        // stored by Init. Moving the object after Init pulls the two apart.
        object->transform()->setPosition({5, 5, 5});
        EXPECT_FLOAT_EQ(sphere->position().x, 5.0f) << "the behaviour is where its object is now";
        EXPECT_FLOAT_EQ(sphere->data()->position().x, 1.0f);

        // A radius that has been set by hand must survive another Init; measuring the renderer
        // again would replace the 4.
        SetField(sphere->data(), "m_Radius", 4.0f);
        sphere->Init(false, false);
        EXPECT_FLOAT_EQ(sphere->radius(), 4.0f) << "a set radius is kept";
    }
    EXPECT_EQ(TerrainCullGroupSphere::TryAddComponent(SceneObject::Create("Plain")), nullptr);
}

TEST(TerrainEffectCullGroupSphereManager, ExportSwitchesEverythingOffAndRestoreGivesTheEffectsBack)
{
    const Ref<ParticleSystem> fire = Effect("Fire", {});
    const Ref<ParticleSystem> gone = Effect("Gone", {});
    const auto sphere = fire->sceneObject()->AddComponent<TerrainCullGroupSphere>();
    const auto record = Record(1, {}, 1, {fire, gone});
    // Makes the record visible first, so the export has a running effect to switch off.
    record->BecomeVisible();
    const auto manager = Manager({record});
    // The roots tell the export where to look for sphere components to destroy; the one on the
    // fire's object is within reach of this root.
    SetField(manager, "m_Roots", std::vector<Ref<Transform>>{fire->transform()});
    DestroyImmediate(gone->sceneObject());
    LogCapture log;

    manager->Check();
    EXPECT_THAT(log.errors(), ElementsAre("particleSystems 0 == null"));
    std::vector<Ref<ParticleSystem>> candidates{Effect("Free", {}), fire};
    // The fire already belongs to a record, so it is taken out of the candidates. The list is
    // changed in place and one entry is left.
    manager->Check(candidates);
    EXPECT_EQ(candidates.size(), 1u);

    manager->OnAfterSceneExport();
    EXPECT_FALSE(record->wasVisible());
    EXPECT_FALSE(fire->emissionEnabled);
    EXPECT_TRUE(sphere.isDestroyed());
    EXPECT_FALSE(manager->editorMode);

    const auto again = fire->sceneObject()->AddComponent<TerrainCullGroupSphere>();
    // This sphere lies outside the roots. Restore must remove it as well as the one on the fire,
    // so it can't limit its search to the roots.
    const auto elsewhere = SceneObject::Create("Elsewhere")->AddComponent<TerrainCullGroupSphere>();
    log.Clear();
    // Restore gives the living system back its emission, playback and play on awake, reports the
    // destroyed one and then empties the list of records. An event for index 0 that arrives
    // afterwards finds no record and has to be ignored.
    manager->Restore();
    EXPECT_THAT(log.errors(), ElementsAre("particleSystems == null of index 1"));
    EXPECT_TRUE(Emitting(fire));
    EXPECT_TRUE(fire->playOnAwake);
    EXPECT_TRUE(again.isDestroyed());
    EXPECT_TRUE(elsewhere.isDestroyed());
    EXPECT_TRUE(manager->records().empty());
    EXPECT_NO_THROW(manager->OnCullingGroupStateChanged({0, true, false, 0, 0})) << "a sphere left without a record";
}

} // namespace

} // namespace Palomir::SceneSystem::TerrainSupport::Tests
