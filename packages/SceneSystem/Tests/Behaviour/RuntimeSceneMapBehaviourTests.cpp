/*
 * Checks what the map behaviour collects when it wakes, how it switches detail roots, virtual
 * cameras and camera targets, and what it refuses at export; the last tests cover the lookups of
 * scene nodes by name. MapScene builds the artwork tree first and wakes the map later, because the
 * roots are gathered during waking. Where a private field matters, SetField fills it by name,
 * either before the map wakes or between two calls.
 */
#include "Base/Errors.h"
#include "CameraRig/VirtualCamera.h"
#include "Engine/Navigation/NavMeshObstacle.h"
#include "Engine/Rendering/Light.h"
#include "Engine/Scenes/Layers.h"
#include "RenderSystem/Runtime/Utilities/PmrSceneTagAndLayer.h"
#include "SceneSystem/Runtime/Behaviour/PmrRuntimeSceneMapBehaviour.h"
#include "SceneSystem/Runtime/Services/SceneSystemLocator.h"
#include "SceneSystem/Runtime/TemplateSettings/PmrSceneMapTemplateSettingsBehaviour.h"
#include "SceneSystem/Runtime/TerrainSupport/TerrainMapSettings.h"
#include "SceneSystem/Runtime/Utils/SceneSystemUtils.h"
#include "TestSupport/Authoring.h"
#include "TestSupport/Frames.h"
#include "TestSupport/LogCapture.h"

#include <gmock/gmock.h>

namespace Palomir
{
namespace
{

using namespace TestSupport;
using SceneSystem::TerrainSupport::TerrainMapSettings;
using testing::ElementsAre;
using testing::HasSubstr;

// The fixture names this layer and the expected light mask is built from the same constant, so the
// number stands in one place.
constexpr int k_InvisibleLayer = 29;

/// A map root whose settings object carries four LOD roots, a navigation root and a light root with a light.
struct MapScene : testing::Test
{
    MapScene()
    {
        // The layer gets its name before Initialize runs; the light test below expects exactly
        // this layer to be taken out of the mask.
        Layers::SetName(k_InvisibleLayer, "SCENE_INVISIBLE");
        PmrSceneTagAndLayer::Initialize();
        const Ref<SceneObject> artwork = SceneObject::Create("[ArtworkSceneRoot]");
        settings = artwork->AddComponent<TerrainMapSettings>();
        // The mixed case is deliberate input: all four must be found, so the case of the letters
        // must not matter.
        for (const char* name : {"lod1", "LOD2", "lod3", "lod4"})
        {
            lods.push_back(SceneObject::Create(name, artwork->transform()));
        }
        navRoot = SceneObject::Create("Nav", artwork->transform());
        settings->navMeshRoot = navRoot->transform();
        const Ref<SceneObject> lights = SceneObject::Create("Lights", artwork->transform());
        settings->dynamicLightRoot = lights->transform();
        const Ref<SceneObject> lightObject = SceneObject::Create("Sun", lights->transform());
        // The light is switched off, so its changed mask shows that inactive objects are searched
        // too.
        lightObject->SetActive(false);
        light = lightObject->AddComponent<Light>();
    }

    Ref<PmrRuntimeSceneMapBehaviour> Wake()
    {
        map = AddAsleep<PmrRuntimeSceneMapBehaviour>("Map");
        // The map wakes inside this call, without a frame, so a test can still change the settings
        // before it and check the results straight after.
        map->sceneObject()->SetActive(true);
        return map;
    }

    std::vector<bool> LodStates() const
    {
        std::vector<bool> states;
        for (const Ref<SceneObject>& lod : lods)
        {
            states.push_back(lod->activeSelf());
        }
        return states;
    }

    Ref<TerrainMapSettings> settings;
    std::vector<Ref<SceneObject>> lods;
    Ref<SceneObject> navRoot;
    Ref<Light> light;
    Ref<PmrRuntimeSceneMapBehaviour> map;
};

TEST_F(MapScene, WakesWithTheRootsOfTheSettingsItFindsAndLightsTheInvisibleLayersNoMore)
{
    LogCapture log;
    Wake();
    EXPECT_EQ(map->mapSettings(), settings);
    EXPECT_EQ(map->artworkRoot(), settings->sceneObject());
    EXPECT_EQ(map->navRoot(), navRoot);
    EXPECT_EQ(map->runtimeLightRoot(), settings->dynamicLightRoot->sceneObject());
    EXPECT_EQ(map->sceneLODRoot().size(), 4u);
    // Every bit is set except that of the invisible layer, so the light still reaches all the
    // others.
    EXPECT_EQ(light->cullingMask, ~Layers::MaskOf(k_InvisibleLayer));
    EXPECT_THAT(log.messages(), ElementsAre(HasSubstr("成功加载场景")));
    // Waking alone does not register the map as the main one; that takes the first frame, so code
    // running earlier finds none.
    EXPECT_FALSE(SceneSystemLocator::GetMainRuntimeSceneMapBehaviour());

    StepFrame();
    EXPECT_EQ(SceneSystemLocator::GetMainRuntimeSceneMapBehaviour(), map);
}

TEST_F(MapScene, WithoutANavigationRootItLogsAndGoesOn)
{
    // Removed before waking, since the roots are read at that point. The loss costs one error
    // message and the navigation root, while the artwork root is still found.
    settings->navMeshRoot = nullptr;
    LogCapture log;
    Wake();
    EXPECT_THAT(log.errors(), ElementsAre(HasSubstr("场景无法找到NavRoot : ")));
    EXPECT_FALSE(map->navRoot());
    EXPECT_EQ(map->artworkRoot(), settings->sceneObject());
}

TEST_F(MapScene, SwitchesItsLevelOfDetailRootsUpToTheIndex)
{
    Wake();
    map->SetLOD(1);
    // The index is the last root shown, not the only one: 1 shows the first two.
    EXPECT_THAT(LodStates(), ElementsAre(true, true, false, false));
    // Valid indices are 0 to 3, and others are ignored rather than clamped. Clamping would have
    // shown all four after 4, and only the first after -1.
    map->SetLOD(4);
    map->SetLOD(-1);
    EXPECT_THAT(LodStates(), ElementsAre(true, true, false, false));
    map->SetHighestLOD();
    EXPECT_THAT(LodStates(), ElementsAre(true, true, true, true));
    map->SetLowestLOD();
    EXPECT_THAT(LodStates(), ElementsAre(true, false, false, false));
}

TEST(RuntimeSceneMapBehaviour, WithoutMapSettingsItHasNoLevelsOfDetail)
{
    const Ref<PmrRuntimeSceneMapBehaviour> map =
        SceneObject::Create("Map")->AddComponent<PmrRuntimeSceneMapBehaviour>();
    // With no roots collected, neither call may fail or create any.
    map->SetHighestLOD();
    map->SetLOD(0);
    EXPECT_TRUE(map->sceneLODRoot().empty());
    EXPECT_FALSE(map->mapSettings());
}

TEST(RuntimeSceneMapBehaviour, AddsEachCreatureToTheTargetGroupOnce)
{
    const Ref<PmrRuntimeSceneMapBehaviour> map = AddAsleep<PmrRuntimeSceneMapBehaviour>("Map");
    const Ref<TargetGroup> group = SceneObject::Create("Group")->AddComponent<TargetGroup>();
    SetField(map, "m_TargetGroup", group);
    map->sceneObject()->SetActive(true);
    const Ref<Component> first = SceneObject::Create("First")->transform();
    const Ref<Component> second = SceneObject::Create("Second")->transform();

    map->AdddTarget(first, 1.0f, 2.0f);
    // A target already in the group is left as it was: its radius stays 2 and does not become 4.
    // The null target further down is ignored.
    map->AdddTarget(first, 3.0f, 4.0f);
    map->AdddTarget(second, 1.0f, 0.5f);
    map->AdddTarget(nullptr, 1.0f, 0.5f);
    ASSERT_EQ(group->targets.size(), 2u);
    EXPECT_EQ(group->targets[0].radius, 2.0f);
    EXPECT_EQ(group->targets[1].radius, 0.5f);

    map->RemoveTarget(first);
    ASSERT_EQ(group->targets.size(), 1u);
    // The component passed in is stored as its transform. Removing the first entry moves the
    // second to index 0.
    EXPECT_EQ(group->targets[0].target, second->transform());
}

TEST(RuntimeSceneMapBehaviour, ActivatesOneVirtualCameraAndGivesItTheTargetsItLacks)
{
    const Ref<PmrRuntimeSceneMapBehaviour> map = AddAsleep<PmrRuntimeSceneMapBehaviour>("Map");
    std::vector<Ref<VirtualCameraBase>> cameras;
    for (const char* name : {"A", "B", "C"})
    {
        cameras.push_back(SceneObject::Create(name)->AddComponent<VirtualCamera>());
    }
    const Ref<Transform> ownLookAt = SceneObject::Create("Own")->transform();
    // Only the second camera has a target of its own, which must survive activation; the others
    // start empty and show where a missing one is taken from.
    cameras[1]->lookAt = ownLookAt;
    SetField(map, "m_VirtualCameraArray", cameras);
    const Ref<TargetGroup> group = SceneObject::Create("Group")->AddComponent<TargetGroup>();
    map->sceneObject()->SetActive(true);
    const Ref<VirtualCamera> global = SceneObject::Create("Global")->AddComponent<VirtualCamera>();
    global->follow = SceneObject::Create("Player")->transform();
    global->lookAt = SceneObject::Create("Look")->transform();
    int activations = 0;
    map->ActiveVirtualCameraAction = [&activations] { ++activations; };

    // Exactly one camera is on afterwards. Its empty follow target comes from the global camera,
    // while the look-at target it already had is kept.
    map->ActiveVirtualCamera(1, global);
    EXPECT_FALSE(cameras[0]->sceneObject()->activeSelf());
    EXPECT_TRUE(cameras[1]->sceneObject()->activeSelf());
    EXPECT_FALSE(cameras[2]->sceneObject()->activeSelf());
    EXPECT_EQ(cameras[1]->follow, global->follow);
    EXPECT_EQ(cameras[1]->lookAt, ownLookAt);

    // No target group is set yet, so the missing look-at target falls back to that of the global
    // camera.
    map->ActiveVirtualCamera(2, global);
    EXPECT_EQ(cameras[2]->lookAt, global->lookAt);
    // From here on the group takes precedence over the global camera for a missing look-at target.
    SetField(map, "m_TargetGroup", group);
    map->ActiveVirtualCamera(0, global);
    EXPECT_EQ(cameras[0]->lookAt, group->transform());
    // There is no camera 5, but the others are switched off all the same, so none is left active.
    map->ActiveVirtualCamera(5, global);
    EXPECT_FALSE(cameras[0]->sceneObject()->activeSelf());
    map->ActiveSceneDefaultVirtualCamera(global);
    // Five calls were made and the action ran three times, which matches the three indices that
    // exist.
    EXPECT_EQ(activations, 3);
}

TEST(RuntimeSceneMapBehaviour, UnloadsTheExtraSettingsHolderNamedAfterTheFile)
{
    const Ref<PmrRuntimeSceneMapBehaviour> map =
        SceneObject::Create("Map")->AddComponent<PmrRuntimeSceneMapBehaviour>();
    const Ref<SceneObject> holder = SceneObject::Create("ForestExtra", map->transform());
    holder->AddComponent<PmrSceneMapTemplateSettingsBehaviour>();
    // The folder contains "Forest" but the file is "Other", so the holder stays: it is matched by
    // the file name without folder and extension.
    map->UnloadSceneMapTemplateSettings("Maps/Forest/Other.asset");
    StepFrame();
    EXPECT_TRUE(holder);
    map->UnloadSceneMapTemplateSettings("Maps/Forest/ForestExtra.asset");
    // The frame is stepped before looking, so the removal has time to take effect; the reference
    // then tests false although the variable still holds it.
    StepFrame();
    EXPECT_FALSE(holder);
}

TEST(RuntimeSceneMapBehaviour, ActivatesEveryNavigationObstacleBelowIt)
{
    const Ref<PmrRuntimeSceneMapBehaviour> map =
        SceneObject::Create("Map")->AddComponent<PmrRuntimeSceneMapBehaviour>();
    const Ref<SceneObject> hidden = SceneObject::Create("Gate", map->transform());
    hidden->AddComponent<NavMeshObstacle>();
    // Inactive when the call is made, so the search has to include objects that are switched off.
    hidden->SetActive(false);
    map->EnableNavMeshObstacle();
    EXPECT_TRUE(hidden->activeSelf());
}

TEST(RuntimeSceneMapBehaviour, ExportRefusesCamerasAndGroupsItDoesNotReference)
{
    const Ref<PmrRuntimeSceneMapBehaviour> map =
        SceneObject::Create("Map")->AddComponent<PmrRuntimeSceneMapBehaviour>();
    const Ref<SceneObject> editorCamera = SceneObject::Create("EditorCamera");
    editorCamera->AddComponent<VirtualCamera>();
    // The tag exempts this camera, so the first export passes although nothing refers to it.
    editorCamera->setTag("EditorOnly");
    map->OnSceneExport();

    const Ref<SceneObject> stray = SceneObject::Create("Stray");
    // Being switched off does not hide the group from the export check.
    stray->SetActive(false);
    stray->AddComponent<TargetGroup>();
    EXPECT_THROW(map->OnSceneExport(), InvalidOperationError);
    // Once the map refers to the group, the same scene exports. The untagged camera added next
    // breaks it again.
    SetField(map, "m_TargetGroup", stray->GetComponent<TargetGroup>());
    map->OnSceneExport();
    SceneObject::Create("Orbit")->AddComponent<VirtualCamera>();
    EXPECT_THROW(map->OnSceneExport(), InvalidOperationError);
}

TEST(SceneSystemUtils, FindsAndMakesTheLevelDesignersNodes)
{
    // Plain finding creates nothing. The next call makes the node and, as there is none yet, the
    // designer object above it.
    EXPECT_FALSE(LevelDesignerSceneUtils::FindNodeFromLevelDesigner("[Designer]EffectRoot"));
    const Ref<SceneObject> node = LevelDesignerSceneUtils::FindOrNewNodeFromLevelDesigner("[Designer]EffectRoot");
    const Ref<SceneObject> designer = LevelDesignerSceneUtils::FindLevelDesigner();
    ASSERT_TRUE(designer);
    EXPECT_EQ(node->transform()->parent(), designer->transform());
    EXPECT_EQ(SceneSystemUtils::FindEffectRootFromLevelDesigner(), node);
    // Asking again returns the same objects, so repeated calls do not pile up duplicates.
    EXPECT_EQ(LevelDesignerSceneUtils::FindOrNewNodeFromLevelDesigner("[Designer]EffectRoot"), node);
    EXPECT_EQ(LevelDesignerSceneUtils::FindOrNewLevelDesigner(), designer);
    EXPECT_FALSE(SceneSystemUtils::FindCameraSecondTarget());

    // This node hangs below the effect root and not directly below the designer object, and is
    // found there too.
    const Ref<SceneObject> audio = SceneObject::Create("[Designer]Audio3DRoot", node->transform());
    EXPECT_EQ(SceneSystemUtils::FindAudio3DRoot(), audio);
    const Ref<SceneObject> navRoot = SceneObject::Create("[NavRoot]");
    EXPECT_EQ(SceneSystemUtils::FindNavRootFromArtworkScene(), navRoot);
}

TEST(SceneSystemUtils, AnyObjectWithAParentCountsAsANavigationBaker)
{
    const Ref<SceneObject> root = SceneObject::Create("Root");
    const Ref<SceneObject> child = SceneObject::Create("Child", root->transform());
    // A lone object without a parent or a modifier is the one case here that does not count.
    EXPECT_FALSE(SceneSystemUtils::IsAINavigationBaker(root));
    EXPECT_TRUE(SceneSystemUtils::IsAINavigationBaker(child->transform()));
    root->AddComponent<NavMeshModifier>();
    // The root still has no parent, so the modifier added above is what changes the answer. It is
    // asked through a component this time, not through the object.
    EXPECT_TRUE(SceneSystemUtils::IsAINavigationBaker(Ref<Component>(root->transform())));
}

} // namespace
} // namespace Palomir
