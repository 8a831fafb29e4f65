/*
 * These tests check effects that depend on where the camera is: zones that switch an effect's
 * emission, a warning for a misplaced camera effect, and post-process volumes chosen by quality
 * index. On each frame the zone manager asks a static function for the centre, compares it with
 * the zones in its list and acts when a zone's state changes. Zones enter the list when enabled
 * and leave it when disabled or destroyed, and the first one brings the manager into being. The
 * centre function, the current quality level and the playing flag are static, so each test sets
 * the ones it relies on.
 */
#include "Base/Reflection/Reflect.h"
#include "Core/Runtime/Globals/PmrGameFrame.h"
#include "Engine/DebugDrawing/Gizmos.h"
#include "Engine/DebugDrawing/ImmediateGui.h"
#include "Engine/Particles/ParticleSystem.h"
#include "SceneSystem/Runtime/Settings/TerrainQualityGlobalSettings.h"
#include "SceneSystem/Runtime/TerrainSupport/TerrainCameraEffect.h"
#include "SceneSystem/Runtime/TerrainSupport/TerrainCameraEffectZone.h"
#include "SceneSystem/Runtime/TerrainSupport/TerrainPostProcessVolume.h"
#include "TestSupport/Authoring.h"
#include "TestSupport/Frames.h"

#include <gmock/gmock.h>

namespace Palomir::SceneSystem::TerrainSupport::Tests
{

namespace
{

using namespace TestSupport;

// The installed centre function keeps a pointer to this object. A scene must therefore stay where
// it was constructed, and it must outlive the frames stepped with that function.
struct ZoneScene
{
    explicit ZoneScene(Vector3 zonePosition = {0.0f, 0.0f, 0.0f}, float radius = 5.0f)
    {
        // The function reads both fields at each call, so a test moves the centre by assigning to
        // it and takes it away by clearing hasCentre. The new value counts from the next frame.
        TerrainCameraEffectZoneManager::detectCenterFunc = [this](Vector3& result) {
            result = centre;
            return hasCentre;
        };
        effect = SceneObject::Create("Snowfall");
        particles = SceneObject::Create("Flakes", effect->transform())->AddComponent<ParticleSystem>();
        const Ref<SceneObject> hidden = SceneObject::Create("Hidden", effect->transform());
        // This child is switched off by itself and not just through its parent, so it stays
        // inactive when the zone activates the effect. Its particle system is there to show which
        // systems the zone leaves alone.
        hidden->SetActive(false);
        hiddenParticles = hidden->AddComponent<ParticleSystem>();
        effect->SetActive(false);

        // The zone is created inactive because activation registers it. Radius, effect and
        // position have to be in place before that.
        zone = AddAsleep<TerrainCameraEffectZone>("Zone");
        zone->radius = radius;
        zone->m_ReferenceSceneObject = effect;
        zone->transform()->setPosition(zonePosition);
        zone->sceneObject()->SetActive(true);
    }

    // Clears whatever function is installed at the end, so that no later frame calls into a scene
    // that is gone.
    ~ZoneScene() { TerrainCameraEffectZoneManager::detectCenterFunc = nullptr; }

    Vector3 centre;
    bool hasCentre = true;
    Ref<SceneObject> effect;
    Ref<ParticleSystem> particles;
    Ref<ParticleSystem> hiddenParticles;
    Ref<TerrainCameraEffectZone> zone;
};

TEST(CameraEffectZones, CrossingsSwitchTheEmissionAndTheSphereItselfIsOutside)
{
    ZoneScene scene({10.0f, 0.0f, 0.0f}, 5.0f);
    ASSERT_TRUE(TerrainCameraEffectZoneManager::existing());
    EXPECT_EQ(TerrainCameraEffectZoneManager::existing()->sceneObject()->name(),
              "[runtime]TerrainCameraEffectZoneManager");
    EXPECT_THAT(TerrainCameraEffectZoneManager::singleton()->zones(), testing::ElementsAre(scene.zone));

    // The zone's centre is at x = 10 with radius 5, so x = 8 is 2 m away and counts as inside.
    scene.centre = {8.0f, 0.0f, 0.0f};
    StepFrame();
    EXPECT_EQ(scene.zone->state(), TerrainCameraEffectZone::State::Inside);
    EXPECT_TRUE(scene.effect->activeSelf()) << "entering activates the effect";
    EXPECT_TRUE(scene.particles->emissionEnabled);

    // Emission is switched off by hand while the centre stays put. If the zone acted on each frame
    // and not just on a crossing, the next step would switch it on again.
    scene.particles->emissionEnabled = false;
    StepFrame();
    EXPECT_FALSE(scene.particles->emissionEnabled) << "staying inside does nothing";

    // At x = 15 the distance is exactly 5, equal to the radius. That counts as outside, so a
    // centre is inside while its distance is less than the radius.
    scene.centre = {15.0f, 0.0f, 0.0f};
    StepFrame();
    EXPECT_EQ(scene.zone->state(), TerrainCameraEffectZone::State::Outside);
    EXPECT_FALSE(scene.particles->emissionEnabled);
    EXPECT_TRUE(scene.effect->activeSelf()) << "leaving keeps the object active";
    EXPECT_TRUE(scene.hiddenParticles->emissionEnabled) << "particles on inactive objects were not collected";
}

/// Switches other objects off as it wakes: an effect that tidies away neighbouring zones.
class ZoneTidier : public Behaviour
{
public:
    // This runs inside the manager's own walk, because entering the zone activates the effect.
    // Each object switched off here takes its zone out of the list that is being walked.
    void OnEnable() override
    {
        for (const Ref<SceneObject>& object : toSwitchOff)
        {
            object->SetActive(false);
        }
    }

    std::vector<Ref<SceneObject>> toSwitchOff;
};

PMR_REFLECT(ZoneTidier, Behaviour)
{
}

TEST(CameraEffectZones, AnEffectSwitchingOffOtherZonesAsItEntersStopsNoWalk)
{
    ZoneScene scene({0.0f, 0.0f, 0.0f}, 5.0f);
    // The centre is 100 m from the first zone and from the two others, which all lie at the
    // origin, so the tidier's zone is the one that is entered.
    scene.centre = {100.0f, 0.0f, 0.0f};
    std::vector<Ref<TerrainCameraEffectZone>> others;
    for (int index = 0; index < 2; ++index)
    {
        const Ref<TerrainCameraEffectZone> other = AddAsleep<TerrainCameraEffectZone>("Other");
        other->radius = 1.0f;
        other->sceneObject()->SetActive(true);
        others.push_back(other);
    }
    // Walked from the last: the tidier's zone comes after the two it switches off.
    const Ref<TerrainCameraEffectZone> tidy = AddAsleep<TerrainCameraEffectZone>("Tidy");
    tidy->radius = 50.0f;
    const Ref<SceneObject> tidyEffect = SceneObject::Create("TidyEffect");
    // The effect is made inactive before the component is added, so OnEnable waits until the zone
    // switches the effect on and does not run during setup.
    tidyEffect->SetActive(false);
    const Ref<ZoneTidier> tidier = tidyEffect->AddComponent<ZoneTidier>();
    tidier->toSwitchOff = {others[0]->sceneObject(), others[1]->sceneObject()};
    tidy->m_ReferenceSceneObject = tidyEffect;
    tidy->transform()->setPosition({100.0f, 0.0f, 0.0f});
    tidy->sceneObject()->SetActive(true);
    ASSERT_EQ(TerrainCameraEffectZoneManager::singleton()->zones().size(), 4u);

    // The walk starts at index 3 of four entries. Entering there removes entries 1 and 2 and
    // leaves two, so the next index, 2, is already past the end. The walk has to cope with that
    // and still reach the zone at index 0.
    StepFrame();
    EXPECT_EQ(tidy->state(), TerrainCameraEffectZone::State::Inside);
    EXPECT_THAT(TerrainCameraEffectZoneManager::singleton()->zones(), testing::ElementsAre(scene.zone, tidy));
    EXPECT_EQ(scene.zone->state(), TerrainCameraEffectZone::State::Outside) << "the zone before them is still tested";
}

TEST(CameraEffectZones, ACentreFunctionMayRemoveItselfWhileItAnswers)
{
    ZoneScene scene({0.0f, 0.0f, 0.0f}, 5.0f);
    const std::vector<float> lastCentre = {1.0f, 0.0f, 0.0f};
    // The captured vector is read after the static function has been cleared. This works as long
    // as the caller keeps the function it is running alive, for instance by calling a copy;
    // calling the static one in place would destroy the vector before it is read.
    TerrainCameraEffectZoneManager::detectCenterFunc = [lastCentre](Vector3& result) {
        TerrainCameraEffectZoneManager::detectCenterFunc = nullptr; // its source is gone: this is the last answer
        result = {lastCentre[0], lastCentre[1], lastCentre[2]};
        return true;
    };
    StepFrame();
    EXPECT_EQ(scene.zone->state(), TerrainCameraEffectZone::State::Inside) << "the last answer is used";
    EXPECT_FALSE(TerrainCameraEffectZoneManager::detectCenterFunc) << "and the removal holds";
    // One more frame without any centre function must pass quietly.
    StepFrame();
}

TEST(CameraEffectZones, TheFirstCheckActsEvenOutside)
{
    ZoneScene scene;
    // A zone starts in the state None, so finding the centre outside is a change as well. Emission
    // is switched on first to make that action visible; the effect object itself is not activated
    // by it.
    scene.particles->emissionEnabled = true;
    scene.centre = {100.0f, 0.0f, 0.0f};
    StepFrame();
    EXPECT_EQ(scene.zone->state(), TerrainCameraEffectZone::State::Outside);
    EXPECT_FALSE(scene.particles->emissionEnabled);
    EXPECT_FALSE(scene.effect->activeSelf());
}

TEST(CameraEffectZones, WithoutACentreTheZonesAreNeverTested)
{
    ZoneScene scene;
    // There are two ways to have no centre: a function that answers false, and no function at all.
    // Both must leave the zone in the state None, not Outside, because Outside would switch the
    // emission.
    scene.hasCentre = false;
    StepFrames(3);
    EXPECT_EQ(scene.zone->state(), TerrainCameraEffectZone::State::None);
    TerrainCameraEffectZoneManager::detectCenterFunc = nullptr;
    StepFrames(3);
    EXPECT_EQ(scene.zone->state(), TerrainCameraEffectZone::State::None);
    EXPECT_FALSE(scene.effect->activeSelf());
}

TEST(CameraEffectZones, RegistrationFollowsEnablingAndDestroyedZonesLeaveTheList)
{
    ZoneScene scene;
    const Ref<TerrainCameraEffectZoneManager> manager = TerrainCameraEffectZoneManager::singleton();
    // Activation has already registered the zone, so this is a second registration of the same
    // one.
    scene.zone->Reg();
    EXPECT_EQ(manager->zones().size(), 1U) << "registering twice lists it once";
    scene.zone->setEnabled(false);
    EXPECT_FALSE(scene.zone->isRegistered());
    EXPECT_TRUE(manager->zones().empty());
    // This centre is 1 m away and would count as inside, so the state None shows that a zone off
    // the list is not tested. Enabling it again is enough for the next frame to find it.
    scene.centre = {1.0f, 0.0f, 0.0f};
    StepFrame();
    EXPECT_EQ(scene.zone->state(), TerrainCameraEffectZone::State::None);
    scene.zone->setEnabled(true);
    StepFrame();
    EXPECT_EQ(scene.zone->state(), TerrainCameraEffectZone::State::Inside);

    const Ref<TerrainCameraEffectZone> other = AddAsleep<TerrainCameraEffectZone>("Other");
    other->sceneObject()->SetActive(true);
    ASSERT_EQ(manager->zones().size(), 2U);
    DestroyImmediate(other->sceneObject());
    EXPECT_EQ(manager->zones().size(), 1U);
}

TEST(CameraEffectZones, RemovingAZoneWithoutAManagerMakesNone)
{
    ZoneScene scene;
    // The manager goes first, so the zone has none to unregister from when it is destroyed.
    // Leaving must just look for an existing manager; creating one would leave a new object behind
    // during teardown.
    DestroyImmediate(TerrainCameraEffectZoneManager::existing()->sceneObject());
    EXPECT_FALSE(TerrainCameraEffectZoneManager::existing());
    DestroyImmediate(scene.zone->sceneObject());
    EXPECT_FALSE(TerrainCameraEffectZoneManager::existing());
    EXPECT_FALSE(SceneObject::Find("[runtime]TerrainCameraEffectZoneManager"));

    const Ref<TerrainCameraEffectZone> late = AddAsleep<TerrainCameraEffectZone>("Late");
    late->sceneObject()->SetActive(true);
    ASSERT_TRUE(TerrainCameraEffectZoneManager::existing()) << "registering makes a new manager";
    EXPECT_THAT(TerrainCameraEffectZoneManager::existing()->zones(), testing::ElementsAre(late));
}

// Steps one frame and returns the texts of the boxes drawn in it. The recorded commands stay
// readable afterwards, so a caller can look at other commands of the same frame.
std::vector<std::string> Warnings()
{
    StepFrame();
    std::vector<std::string> texts;
    for (const GuiCommand& command : ImmediateGui::commands())
    {
        if (command.kind == GuiCommand::Kind::LayoutBox)
        {
            texts.push_back(command.text);
            EXPECT_EQ(command.style.textColor, Color::red);
        }
    }
    return texts;
}

TEST(CameraEffectZones, AMisplacedCameraEffectShowsAWarningUnlessSwitchedOff)
{
    const Ref<TerrainCameraEffect> effect = SceneObject::Create("CameraSnow")->AddComponent<TerrainCameraEffect>();
    EXPECT_THAT(Warnings(), testing::IsEmpty());

    const std::string warning(TerrainCameraEffect::k_PlacementWarning);
    // Small deviations are enough: 0.01 in scale here, and further down 0.01 in position and one
    // degree of rotation. Each is undone before the next, so a warning has one possible cause.
    effect->transform()->setLocalScale({1.0f, 1.0f, 1.01f});
    EXPECT_THAT(Warnings(), testing::ElementsAre(warning));
    const auto spaces =
        std::count_if(ImmediateGui::commands().begin(), ImmediateGui::commands().end(),
                      [](const GuiCommand& command) { return command.kind == GuiCommand::Kind::Space; });
    EXPECT_EQ(spaces, 1);
    effect->setDisableOnGUI(true);
    EXPECT_THAT(Warnings(), testing::IsEmpty());

    effect->setDisableOnGUI(false);
    effect->transform()->setLocalScale({1.0f, 1.0f, 1.0f});
    effect->transform()->setLocalPosition({0.0f, 0.01f, 0.0f});
    EXPECT_THAT(Warnings(), testing::ElementsAre(warning));
    effect->transform()->setLocalPosition({0.0f, 0.0f, 0.0f});
    effect->transform()->setLocalEulerAngles({0.0f, 1.0f, 0.0f});
    EXPECT_THAT(Warnings(), testing::ElementsAre(warning));
}

TEST(CameraEffectZones, PostProcessVolumesFollowTheQualityIndexOnlyOnChanges)
{
    PmrGameFrame::isPlaying = true;
    const Ref<TerrainQualitySettings> first = New<TerrainQualitySettings>();
    SetField(first, "m_PostEffectIndex", 1);
    TerrainQualityGlobalSettings::setCurrentSetting(first);

    const Ref<TerrainPostProcessVolume> switcher = AddAsleep<TerrainPostProcessVolume>("Volumes");
    std::vector<Ref<SceneObject>> volumes;
    for (const char* name : {"Low", "Medium", "High"})
    {
        volumes.push_back(SceneObject::Create(name, switcher->transform()));
    }
    switcher->m_PostProcessVolume = volumes;
    switcher->sceneObject()->SetActive(true);
    StepFrame();
    const auto actives = [&] {
        std::vector<bool> result;
        for (const Ref<SceneObject>& volume : volumes)
        {
            result.push_back(volume->activeSelf());
        }
        return result;
    };
    EXPECT_THAT(actives(), testing::ElementsAre(false, true, false));

    const Ref<TerrainQualitySettings> second = New<TerrainQualitySettings>();
    SetField(second, "m_PostEffectIndex", 1);
    // The first volume is switched on by hand and the new level has the same index, 1. If the
    // volumes were set again without a change of index, this one would be switched off.
    volumes[0]->SetActive(true);
    TerrainQualityGlobalSettings::setCurrentSetting(second);
    TerrainQualityGlobalSettings::ApplyCurrentSetting();
    EXPECT_THAT(actives(), testing::ElementsAre(true, true, false)) << "the same index switches nothing";

    SetField(second, "m_PostEffectIndex", 2);
    TerrainQualityGlobalSettings::ApplyCurrentSetting();
    EXPECT_THAT(actives(), testing::ElementsAre(false, false, true));
    // Index 7 is past the three volumes, so none matches and all of them are switched off.
    switcher->SetQuality(7);
    EXPECT_THAT(actives(), testing::ElementsAre(false, false, false));

    // The switcher must stop listening when it is destroyed, or the next apply would reach a dead
    // object.
    DestroyImmediate(switcher->sceneObject());
    TerrainQualityGlobalSettings::ApplyCurrentSetting();
}

TEST(CameraEffectZones, PostProcessVolumesWaitWhileTheGameIsNotPlaying)
{
    PmrGameFrame::isPlaying = false;
    const Ref<TerrainPostProcessVolume> switcher = AddAsleep<TerrainPostProcessVolume>("Volumes");
    const Ref<SceneObject> volume = SceneObject::Create("Only", switcher->transform());
    switcher->m_PostProcessVolume = {volume};
    switcher->sceneObject()->SetActive(true);
    StepFrame();
    TerrainQualityGlobalSettings::ApplyCurrentSetting();
    // INT_MIN means that no index has been applied yet. It equals no real index, so the first one
    // to arrive counts as a change.
    EXPECT_EQ(switcher->currentIndex(), INT_MIN);
    EXPECT_TRUE(volume->activeSelf());
}

} // namespace

} // namespace Palomir::SceneSystem::TerrainSupport::Tests
