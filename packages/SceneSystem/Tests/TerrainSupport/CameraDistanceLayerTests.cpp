/*
 * These tests check what the terrain distance settings do to the main camera: its per-layer cull
 * distances, its far clip plane and the name of the settings in force. The fixture creates the
 * camera, a current quality level and the global component. Scene settings then register with that
 * component when they start, and the last one registered supplies the profile. The tests change a
 * level or profile value, trigger an apply and read the result back from the camera. Current
 * level, active name and layer indexes are static state, so they must be set before the step that
 * uses them. The last two tests cover moving renderers onto a cull layer and spheres that fix
 * their centre.
 */
#include "Engine/Particles/ParticleSystemRenderer.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/MeshRenderer.h"
#include "Engine/Scenes/Scene.h"
#include "SceneSystem/Runtime/Settings/TerrainQualityGlobalSettings.h"
#include "SceneSystem/Runtime/Settings/TerrainQualitySettingsAsset.h"
#include "SceneSystem/Runtime/Settings/TerrainQualitySettingsBehaviour.h"
#include "SceneSystem/Runtime/TerrainSupport/TerrainGlobals.h"
#include "SceneSystem/Runtime/TerrainSupport/TerrainMapCameraDistanceLayerGlobalSettings.h"
#include "SceneSystem/Runtime/TerrainSupport/TerrainMapCameraDistanceLayerSettings.h"
#include "SceneSystem/Runtime/TerrainSupport/TerrainVisibleSphere.h"
#include "TestSupport/Authoring.h"
#include "TestSupport/Frames.h"
#include "TestSupport/LogCapture.h"

#include <gmock/gmock.h>

namespace Palomir::SceneSystem::TerrainSupport::Tests
{

namespace
{

using namespace TestSupport;
using Global = TerrainMapCameraDistanceLayerGlobalSettings;

constexpr int k_Dst0 = 8;
constexpr int k_Dst1 = 9;
constexpr int k_Dst2 = 10;
constexpr int k_Dst3 = 11;

/// A main camera, the global settings and a current quality level, with the distance-cull layers on 8 to 11.
class DistanceLayers : public testing::Test
{
protected:
    // The layer indexes and the current level are in place before the global component is created,
    // so that component can find them from its first moment. The main tag matters as much: with
    // another tag on the camera nothing is applied to it.
    DistanceLayers()
    {
        TerrainGlobals::distanceCull_Dst0 = k_Dst0;
        TerrainGlobals::distanceCull_Dst1 = k_Dst1;
        TerrainGlobals::distanceCull_Dst2 = k_Dst2;
        TerrainGlobals::distanceCull_Dst3 = k_Dst3;
        const Ref<SceneObject> object = SceneObject::Create("Main Camera");
        object->setTag(std::string(Camera::k_MainTag));
        camera = object->AddComponent<Camera>();
        level = New<TerrainQualitySettings>();
        level->name = "Level";
        TerrainQualityGlobalSettings::setCurrentSetting(level);
        global = SceneObject::Create("Global")->AddComponent<Global>();
    }

    /// Scene settings that start at once, over a profile of the defaults unless one is given.
    Ref<TerrainMapCameraDistanceLayerSettings> AddScene(std::string name,
                                                        Ref<TerrainMapCameraDistanceLayerProfile> profile = nullptr)
    {
        // The object is created inactive so that the name and the profile are set before its start
        // code runs. Activating it first would let it start without a profile, and it would then
        // make a local one of its own.
        const auto settings = AddAsleep<TerrainMapCameraDistanceLayerSettings>(name);
        settings->settingName = name;
        if (!profile)
        {
            profile = CreateAsset<TerrainMapCameraDistanceLayerProfile>();
        }
        SetField(settings, "m_CameraDistanceLayerProfile", profile);
        settings->sceneObject()->SetActive(true);
        StepFrame();
        return settings;
    }

    // Gives layer 0 first and then the four cull layers in rising order, so an expected list such
    // as 1000, 50, 100, 200, 300 reads as the base layer followed by layers 8 to 11.
    std::vector<float> Bands() const
    {
        return {camera->layerCullDistances[0], camera->layerCullDistances[k_Dst0], camera->layerCullDistances[k_Dst1],
                camera->layerCullDistances[k_Dst2], camera->layerCullDistances[k_Dst3]};
    }

    Ref<Camera> camera;
    Ref<TerrainQualitySettings> level;
    Ref<Global> global;
};

TEST_F(DistanceLayers, TakeTheLargerOfTheLevelAndTheScaledProfile)
{
    AddScene("Map");
    // Layer 1 belongs to no band. Giving it a value lets the check below tell an array that was
    // replaced as a whole from one in which a few entries were changed.
    camera->layerCullDistances[1] = 5.0f;
    struct Case
    {
        float scale;
        std::vector<float> expected;
    };
    // The default profile holds 50, 100, 200 and 300. At scale 0.5 these become 25, 50, 100 and
    // 150, and the first one loses to the level's own 40. At scale 1 the profile's 50 is larger
    // than 40 and wins. Layer 0 keeps 1000 in both cases.
    for (const Case& each : {Case{1.0f, {1000, 50, 100, 200, 300}}, Case{0.5f, {1000, 40, 50, 100, 150}}})
    {
        SCOPED_TRACE(each.scale);
        level->cameraLayerDistanceScale = each.scale;
        TerrainQualityGlobalSettings::ApplyTemperatureSettings();
        EXPECT_EQ(Bands(), each.expected);
    }
    EXPECT_TRUE(camera->layerCullSpherical);
    EXPECT_EQ(Global::activeSettingName(), "Map");
    // The whole working array is handed over; entries it never writes stay 0.
    EXPECT_FLOAT_EQ(camera->layerCullDistances[1], 0.0f);
    EXPECT_EQ(camera->layerCullDistances.size(), 32U);
}

TEST_F(DistanceLayers, ALayerMissingFromTheProjectHasNoEntryToWrite)
{
    // A layer index of -1 would write before the start of the array, so that band must be skipped.
    // The entry at index 10 then stays 0, while the other three bands still get their distances.
    TerrainGlobals::distanceCull_Dst2 = -1;
    AddScene("Map");
    EXPECT_THAT(Bands(), testing::ElementsAre(1000, 50, 100, 0, 300));
    EXPECT_EQ(camera->layerCullDistances.size(), 32U);
}

TEST_F(DistanceLayers, FarClipPlaneIsTheScaledProfileOrTheLevelMinimum)
{
    struct Case
    {
        float percent;
        float minimum;
        float profileFar;
        float expected;
    };
    const auto profile = CreateAsset<TerrainMapCameraDistanceLayerProfile>();
    AddScene("Map", profile);
    // The result is the larger of percent times profile distance and the level's minimum. 0.8 x
    // 1000 = 800 is below 1000, so the minimum wins; 1.0 x 600 = 600 beats 200; 0.5 x 600 = 300
    // beats 100.
    for (const Case& each : {Case{0.8f, 1000, 1000, 1000}, Case{1.0f, 200, 600, 600}, Case{0.5f, 100, 600, 300}})
    {
        level->setFarClipPlanePercent(each.percent);
        SetField(level, "m_FarClipPlaneMin", each.minimum);
        // The profile is changed after its scene has registered, so each apply has to read the
        // distance from the profile again and not from a value kept at registration.
        profile->farClipPlane = each.profileFar;
        global->Apply(level);
        EXPECT_FLOAT_EQ(camera->farClipPlane, each.expected) << each.percent << " " << each.profileFar;
    }
}

TEST_F(DistanceLayers, TheLastRegisteredSceneWinsAndRemovingItRestoresTheOneBefore)
{
    // Gives the defaults one entry of their own, so the comparison at the end proves that the
    // default array was put on the camera and not merely some array of zeros.
    global->defaultLayerDistance[k_Dst2] = 7.0f;
    const auto closeProfile = CreateAsset<TerrainMapCameraDistanceLayerProfile>();
    SetField(closeProfile, "mDistanceCullDst3", 500.0f);
    const auto first = AddScene("A");
    const auto second = AddScene("B", closeProfile);
    EXPECT_EQ(Global::activeSettingName(), "B");
    EXPECT_FLOAT_EQ(camera->layerCullDistances[k_Dst3], 500.0f);

    // Removing the component unregisters it and applies the settings below it at once. No frame is
    // stepped before the checks, so a removal put off to the next frame would fail here.
    DestroyImmediate(second);
    EXPECT_EQ(Global::activeSettingName(), "A");
    EXPECT_FLOAT_EQ(camera->layerCullDistances[k_Dst3], 300.0f);

    DestroyImmediate(first);
    // With no scene left, the defaults take over. The name is then that of the object carrying the
    // global component, and spherical culling is switched off along with the scene's distances.
    EXPECT_EQ(Global::activeSettingName(), "Global");
    EXPECT_FALSE(camera->layerCullSpherical);
    EXPECT_EQ(camera->layerCullDistances, global->defaultLayerDistance);
    EXPECT_THAT(global->settings(), testing::IsEmpty());
}

TEST_F(DistanceLayers, ADestroyedTopEntryIsDroppedForTheDefaultsOfThatCall)
{
    const auto first = AddScene("A");
    // This entry is added by hand while its object is still inactive, so it has not gone through
    // the normal start. Destroying the object therefore leaves a dead entry on top of the list,
    // which the next apply has to deal with.
    const auto doomed = AddAsleep<TerrainMapCameraDistanceLayerSettings>("Doomed");
    global->Add(doomed);
    DestroyImmediate(doomed->sceneObject());
    LogCapture log;

    global->Apply(level);
    EXPECT_EQ(log.errors(), std::vector<std::string>{"TerrainMapCameraDistanceLayerSettings is missing"});
    EXPECT_EQ(Global::activeSettingName(), "Global");
    // The first apply dropped the dead entry but still finished with the defaults. It takes this
    // second apply to reach the living entry "A" below it.
    global->Apply(level);
    EXPECT_EQ(Global::activeSettingName(), "A");
}

TEST_F(DistanceLayers, SceneSettingsWithoutAProfileMakeALocalOneOnceWithTheDefaults)
{
    LogCapture log;
    // AddScene can't be used here because it supplies a profile and a name. Leaving both out makes
    // the settings create a profile and take the active scene's name; the extra apply then shows
    // that the profile is kept and not created again.
    const auto settings = AddAsleep<TerrainMapCameraDistanceLayerSettings>("Map");
    settings->sceneObject()->SetActive(true);
    StepFrame();
    global->Apply(level);

    EXPECT_EQ(log.Count("Create local TerrainMapCameraDistanceLayerProfile in runtime"), 1);
    EXPECT_THAT(Bands(), testing::ElementsAre(1000, 50, 100, 200, 300));
    EXPECT_EQ(settings->settingName, Scenes::activeScene()->name());
    EXPECT_EQ(settings->loadOrder(), 2000);
}

TEST_F(DistanceLayers, NothingIsAppliedWithoutACameraAndScenesStartedEarlyNeverRegister)
{
    // The camera is looked up by its tag, so changing the tag leaves the scene settings with
    // nothing to apply to.
    camera->sceneObject()->setTag("Untagged");
    AddScene("Map");
    EXPECT_FLOAT_EQ(camera->farClipPlane, 1000.0f);
    EXPECT_EQ(Global::activeSettingName(), "");

    // Without the global component the next scene has nothing to register with when it starts, and
    // it marks itself as being in editor mode instead.
    DestroyImmediate(global->sceneObject());
    const auto early = AddScene("Early");
    EXPECT_TRUE(GetField<bool>(early, "m_EditorMode"));
}

TEST(QualityLevelChange, HandsTheAssetFarClipPlaneToTheDefaults)
{
    const Ref<SceneObject> object = SceneObject::Create("Main Camera");
    object->setTag(std::string(Camera::k_MainTag));
    const auto camera = object->AddComponent<Camera>();
    const auto global = SceneObject::Create("Global")->AddComponent<Global>();
    const auto asset = CreateAsset<TerrainQualitySettingsAsset>();
    asset->farClipPlane = 640.0f;
    asset->settings = {New<TerrainQualitySettings>(), New<TerrainQualitySettings>()};
    // With no scene registered, the asset's 640 takes the place of a profile distance: 640 x 0.5 =
    // 320, which is above the minimum of 200.
    asset->settings[1]->setFarClipPlanePercent(0.5f);
    SetField(asset->settings[1], "m_FarClipPlaneMin", 200.0f);
    asset->temperatureSettings = {New<TerrainTemperatureSettings>()};
    const auto quality = AddAsleep<TerrainQualitySettingsBehaviour>("Quality");
    SetField(quality, "m_GlobalQualityAsset", asset);
    quality->sceneObject()->SetActive(true);

    quality->SetQualitySetting(1);
    StepFrame();
    EXPECT_FLOAT_EQ(camera->farClipPlane, 320.0f);
    EXPECT_EQ(Global::activeSettingName(), "Global");
    SetField(asset->settings[1], "m_FarClipPlaneMin", 400.0f);
    // Going to level 0 and back makes the choice of level 1 a real change, so the new minimum is
    // taken in. Now 320 is below 400 and the minimum wins.
    quality->SetQualitySetting(0);
    StepFrame();
    quality->SetQualitySetting(1);
    StepFrame();
    EXPECT_FLOAT_EQ(camera->farClipPlane, 400.0f);
}

TEST(TerrainCustomCameraDistanceCull, MovesRenderersButNotParticleSystems)
{
    TerrainGlobals::distanceCull_Dst1 = k_Dst1;
    const auto cull = SceneObject::Create("Root")->AddComponent<TerrainCustomCameraDistanceCull>();
    const auto mesh = SceneObject::Create("Mesh", cull->transform())->AddComponent<MeshRenderer>();
    const auto particles = SceneObject::Create("Particles", cull->transform())->AddComponent<ParticleSystemRenderer>();
    particles->sceneObject()->setLayer(5);
    cull->distanceCullType = TerrainCustomCameraDistanceCull::DistanceCullType::LOD1;

    cull->ApplyDistanceCullLayer();
    EXPECT_EQ(mesh->sceneObject()->layer(), k_Dst1);
    EXPECT_EQ(particles->sceneObject()->layer(), 5);
    // Editing the component applies its layer again, to active objects only.
    const auto hidden = SceneObject::Create("Hidden", cull->transform())->AddComponent<MeshRenderer>();
    // Layer 6 differs from both the old layer 9 and the layer 0 that None stands for, so any write
    // to this inactive object would show.
    hidden->sceneObject()->setLayer(6);
    hidden->sceneObject()->SetActive(false);
    cull->distanceCullType = TerrainCustomCameraDistanceCull::DistanceCullType::None;
    EditorCalls::Validate(*cull);
    EXPECT_EQ(mesh->sceneObject()->layer(), 0);
    EXPECT_EQ(hidden->sceneObject()->layer(), 6);
    // The value 9 has no layer assigned to it. Apply(3) puts the mesh on layer 3 directly, and the
    // call after it must then leave the mesh where it is.
    cull->distanceCullType = static_cast<TerrainCustomCameraDistanceCull::DistanceCullType>(9);
    cull->Apply(3);
    cull->ApplyDistanceCullLayer();
    EXPECT_EQ(mesh->sceneObject()->layer(), 3);
}

TEST(TerrainVisibleSphere, FixesItsCentreOnceAndOnlyForDataOnlySpheres)
{
    const auto sphere = AddAsleep<TerrainVisibleSphere>("Sphere");
    sphere->offset = {0, 1, 0};
    sphere->radius = 3.0f;
    sphere->transform()->setPosition({5, 0, 0});
    sphere->sceneObject()->SetActive(true);
    // The centre was fixed on activation as (5, 0, 0) plus the offset (0, 1, 0), so this later
    // move to x = 50 must not show in it.
    sphere->transform()->setPosition({50, 0, 0});
    const auto moving = AddAsleep<TerrainVisibleSphere>("Moving");
    // For a sphere that is not data only, no centre is stored on activation, so its centre stays
    // at the default although the object stands at x = 5.
    SetField(moving, "m_IsVisibleSphereDataOnly", false);
    moving->transform()->setPosition({5, 0, 0});
    moving->sceneObject()->SetActive(true);

    const ITerrainVisibleSphere& asSphere = *sphere;
    EXPECT_EQ(asSphere.sphereCenter(), Vector3(5, 1, 0));
    EXPECT_FLOAT_EQ(asSphere.sphereRadius(), 3.0f);
    EXPECT_EQ(asSphere.cameraLayerCullDistanceIndex(), -1);
    EXPECT_EQ(moving->sphereCenter(), Vector3());
}

} // namespace

} // namespace Palomir::SceneSystem::TerrainSupport::Tests
