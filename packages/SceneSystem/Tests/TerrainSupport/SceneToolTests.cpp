/*
 * Checks the small scene tools one by one: camera settings, light scaling, sun following, renderer
 * clean-up, collider export, the node sort tree, sphere data and billboards. Each test builds a
 * few objects, sets private fields where needed, then either calls the tool directly or steps
 * frames and compares the objects with their former state. Components that read their fields on
 * starting are added asleep and woken once the fields are set. The camera and sun tests depend on
 * what else is in the scene, so the order in which objects are created matters there.
 */
#include "Core/Runtime/Globals/PmrGameFrame.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/Light.h"
#include "Engine/Rendering/MeshRenderer.h"
#include "SceneSystem/Runtime/TerrainSupport/BillboardConstraintLateUpdate.h"
#include "SceneSystem/Runtime/TerrainSupport/BoundingSphereData.h"
#include "SceneSystem/Runtime/TerrainSupport/TerrainCameraAvoidColliderRoot.h"
#include "SceneSystem/Runtime/TerrainSupport/TerrainCameraSettings.h"
#include "SceneSystem/Runtime/TerrainSupport/TerrainLight.h"
#include "SceneSystem/Runtime/TerrainSupport/TerrainNodeSortTree.h"
#include "TestSupport/Authoring.h"
#include "TestSupport/Frames.h"

#include <gmock/gmock.h>

namespace Palomir::SceneSystem::TerrainSupport::Tests
{

namespace
{

using namespace TestSupport;

Ref<Camera> MainCamera()
{
    const Ref<SceneObject> object = SceneObject::Create("Main Camera");
    // The tag is what marks this camera as the main one; the object's name plays no part in it.
    object->setTag(std::string(Camera::k_MainTag));
    return object->AddComponent<Camera>();
}

TEST(TerrainCameraSettings, SetsTheMainCameraUnlessItIsTheSource)
{
    const Ref<Camera> main = MainCamera();
    const auto fromMain = AddAsleep<TerrainCameraSettings>("FromMain");
    SetField(fromMain, "sourceCamera", main);
    fromMain->sceneObject()->SetActive(true);
    StepFrame();
    // With the main camera as its own source, the component leaves it alone, so the far plane
    // still has its initial 1000.
    EXPECT_FLOAT_EQ(main->farClipPlane, 1000.0f);

    const auto settings = AddAsleep<TerrainCameraSettings>("Settings");
    settings->sceneObject()->SetActive(true);
    StepFrame();
    // Without a source, the component's own defaults of 300 and 30 are written to the main camera.
    EXPECT_FLOAT_EQ(main->farClipPlane, 300.0f);
    EXPECT_FLOAT_EQ(main->fieldOfView, 30.0f);

    const Ref<Camera> other = SceneObject::Create("Other")->AddComponent<Camera>();
    other->farClipPlane = 55.0f;
    settings->sourceCamera = other;
    // The copy runs the other way here, from the source camera into the settings.
    settings->CopyFromSourceCamera();
    EXPECT_FLOAT_EQ(settings->farClipPlane, 55.0f);
}

Ref<Light> LightNamed(std::string name, LightType type, float range, const Ref<Transform>& parent)
{
    const Ref<Light> light = SceneObject::Create(std::move(name), parent)->AddComponent<Light>();
    light->type = type;
    light->range = range;
    // A known start value of 2 makes a factor of 0.5 visible as 1.
    light->intensity = 2.0f;
    return light;
}

TEST(TerrainLightScaler, ScalesFromTheFirstRecordedValuesAndLeavesDirectionalAndDiscLightsAlone)
{
    const auto scaler = SceneObject::Create("Scaler")->AddComponent<TerrainLightScaler>();
    const Ref<Light> point = LightNamed("Point", LightType::Point, 10.0f, scaler->transform());
    const Ref<Light> sun = LightNamed("Sun", LightType::Directional, 10.0f, scaler->transform());
    const Ref<Light> disc = LightNamed("Disc", LightType::Disc, 10.0f, scaler->transform());
    const Ref<Light> hidden = LightNamed("Hidden", LightType::Spot, 4.0f, scaler->transform());
    // Switched off before scaling to show that lights on inactive objects are included: 4 * 2 = 8.
    hidden->sceneObject()->SetActive(false);

    SetField(scaler, "scaleFactor", 2.0f);
    SetField(scaler, "intensityScaleFactor", 0.5f);
    scaler->Scale();
    EXPECT_FLOAT_EQ(point->range, 20.0f);
    EXPECT_FLOAT_EQ(point->intensity, 1.0f);
    EXPECT_FLOAT_EQ(hidden->range, 8.0f);
    SetField(scaler, "scaleFactor", 3.0f);
    scaler->Scale();

    // The second call starts from the recorded 10 and not from the scaled 20, so the range is 10 *
    // 3 = 30 rather than 60. In the same way the intensity stays 2 * 0.5 = 1 instead of dropping
    // to 0.5.
    EXPECT_FLOAT_EQ(point->range, 30.0f);
    EXPECT_FLOAT_EQ(point->intensity, 1.0f);
    EXPECT_FLOAT_EQ(sun->range, 10.0f);
    EXPECT_FLOAT_EQ(disc->intensity, 2.0f);
    // A disc light keeps its values but still receives the TerrainScaleInfo component.
    EXPECT_NE(disc->GetComponent<TerrainScaleInfo>(), nullptr);
}

TEST(TerrainLight, TellsKeyLightsByName)
{
    const auto root = SceneObject::Create("Root")->transform();
    EXPECT_TRUE(TerrainLight::IsKeyLight(LightNamed("KeyLight_Main", LightType::Point, 1.0f, root)));
    // "KEY" at the end of the name counts as well, so neither case nor position matters.
    EXPECT_TRUE(TerrainLight::IsKeyLight(LightNamed("monKEY", LightType::Point, 1.0f, root)));
    EXPECT_FALSE(TerrainLight::IsKeyLight(LightNamed("Fill", LightType::Point, 1.0f, root)));
}

TEST(TerrainSunLightDirection, FollowsTheMarkedSunOrStaysWithoutALight)
{
    const auto alone = SceneObject::Create("Alone");
    alone->transform()->setPosition({1.0f, 2.0f, 3.0f});
    alone->AddComponent<TerrainSunLightDirection>();
    // This step has to run before the first light is created, because the case being checked is a
    // scene without one.
    StepFrame();
    EXPECT_EQ(alone->transform()->position(), Vector3(1.0f, 2.0f, 3.0f));

    // An unmarked light created first; the follower must pass it over and take the one that
    // carries TerrainLight.
    const Ref<Light> plain = LightNamed("Plain", LightType::Point, 1.0f, nullptr);
    plain->transform()->setPosition({5.0f, 0.0f, 0.0f});
    const Ref<Light> sun = LightNamed("Sun", LightType::Directional, 1.0f, nullptr);
    sun->sceneObject()->AddComponent<TerrainLight>();
    sun->transform()->SetPositionAndRotation({0.0f, 50.0f, 0.0f}, Quaternion::Euler(45.0f, 0.0f, 0.0f));
    const auto follower = SceneObject::Create("Follower")->AddComponent<TerrainSunLightDirection>();
    StepFrame();

    EXPECT_EQ(follower->transform()->position(), Vector3(0.0f, 50.0f, 0.0f));
    EXPECT_TRUE(Quaternion::Approximately(follower->transform()->rotation(), sun->transform()->rotation()));
}

TEST(TerrainClearRendererProbAndMotionVector, SwitchesProbesAndMotionOffForActiveRenderers)
{
    const auto rock = SceneObject::Create("Rock")->AddComponent<MeshRenderer>();
    const auto hidden = SceneObject::Create("Hidden")->AddComponent<MeshRenderer>();
    hidden->sceneObject()->SetActive(false);
    SceneObject::Create("Tool")->AddComponent<TerrainClearRendererProbAndMotionVector>()->Clear();

    EXPECT_EQ(rock->reflectionProbeUsage, ReflectionProbeUsage::Off);
    EXPECT_EQ(rock->lightProbeUsage, LightProbeUsage::Off);
    EXPECT_EQ(rock->motionVectorGenerationMode, MotionVectorGenerationMode::ForceNoMotion);
    // The renderer on the inactive object was not reached and keeps its initial probe setting.
    EXPECT_EQ(hidden->lightProbeUsage, LightProbeUsage::BlendProbes);
}

TEST(TerrainCameraAvoidColliderRoot, KeepsOnlyCollidersInTheExportedScene)
{
    const auto root = SceneObject::Create("Avoid")->AddComponent<TerrainCameraAvoidColliderRoot>();
    const auto wall = SceneObject::Create("Wall", root->transform());
    // The wall is inactive, yet its components must still be found and removed.
    wall->SetActive(false);
    const auto filter = wall->AddComponent<MeshFilter>();
    const auto renderer = wall->AddComponent<MeshRenderer>();

    root->OnAfterSceneExport();

    // A Ref to a destroyed component compares equal to null, so this shows that the filter is gone
    // while the wall object itself remains.
    EXPECT_EQ(filter, nullptr);
    EXPECT_EQ(renderer, nullptr);
    EXPECT_NE(wall, nullptr);
    EXPECT_EQ(root->loadOrder(), 0);
    EXPECT_TRUE(root->isOn());
}

TEST(TerrainNodeSortTree, SwitchesWholeMeshGroupsAndTheirMaterialGroups)
{
    const auto a = SceneObject::Create("A");
    const auto b = SceneObject::Create("B");
    const auto c = SceneObject::Create("C");
    TerrainNodeSortTree::MeshGroup group;
    group.materialGroup = {{.m_Enabled = true, .name = "stone", .sceneObjects = {a, b}},
                           {.m_Enabled = true, .name = "moss", .sceneObjects = {c}}};
    // Switching one material group reaches its own objects only; a and b stay on until the whole
    // mesh group is switched.
    group.materialGroup[1].setEnabled(false);
    EXPECT_FALSE(c->activeSelf());

    group.setEnabled(false);
    EXPECT_FALSE(a->activeSelf());
    EXPECT_FALSE(group.materialGroup[0].enabled());
    group.setEnabled(true);

    EXPECT_TRUE(a->activeSelf());
    EXPECT_TRUE(b->activeSelf());
    EXPECT_TRUE(c->activeSelf());
    // Switching the mesh group on also turns on "moss", which had been switched off by itself. The
    // earlier single choice is not restored.
    EXPECT_TRUE(group.materialGroup[1].enabled());
}

/// When its object is switched off, adds objects to the material group that holds it, as a tool's hook might.
class GroupGrower : public Behaviour
{
public:
    // Not owned. It must be set before the object is switched off and must point to a group that
    // is still alive then.
    TerrainNodeSortTree::MaterialGroup* group = nullptr;

protected:
    void OnDisable() override
    {
        for (int i = 0; i < 64; ++i)
        {
            group->sceneObjects.push_back(SceneObject::Create("Added"));
        }
    }
};

TEST(TerrainNodeSortTree, SwitchesTheObjectsAGroupHeldWhenAHookAddsToIt)
{
    const auto a = SceneObject::Create("A");
    const auto b = SceneObject::Create("B");
    TerrainNodeSortTree::MeshGroup mesh;
    mesh.materialGroup = {{.m_Enabled = true, .name = "stone", .sceneObjects = {a, b}}};
    // Asks for no spare capacity, so that the 64 added entries force the vector to move its
    // storage while the group is still being switched. A plain loop over the vector would then go
    // on with invalid iterators.
    mesh.materialGroup[0].sceneObjects.shrink_to_fit();
    a->AddComponent<GroupGrower>()->group = &mesh.materialGroup[0];

    mesh.setEnabled(false);

    EXPECT_FALSE(a->activeSelf());
    // b comes after the object whose hook grew the list, so it shows that the switch carried on
    // correctly. The final size is 2 + 64 = 66.
    EXPECT_FALSE(b->activeSelf());
    EXPECT_EQ(mesh.materialGroup[0].sceneObjects.size(), 66U);
    EXPECT_FALSE(mesh.materialGroup[0].enabled());
}

TEST(BoundingSphereData, HasTheLargestExtentAsItsRadius)
{
    BoundingSphereData data;
    data.bounds = Bounds({0.0f, 0.0f, 0.0f}, {2.0f, 6.0f, 4.0f});
    // The second argument is the full size, so the half sizes are 1, 3 and 2, and the largest
    // gives the radius.
    EXPECT_FLOAT_EQ(data.radius(), 3.0f);
}

struct BillboardStage
{
    BillboardStage()
    {
        viewer = SceneObject::Create("Viewer")->transform();
        // Kept asleep until Wake, so that a test can set more fields and turn the viewer before
        // the board first updates.
        board = AddAsleep<BillboardConstraintLateUpdate>("Board");
        SetField(board, "useMapCamera", false);
        SetField(board, "target", viewer);
    }

    void Wake() const { board->sceneObject()->SetActive(true); }
    Vector3 forward() const { return board->transform()->forward(); }

    Ref<Transform> viewer;
    Ref<BillboardConstraintLateUpdate> board;
};

TEST(BillboardConstraintLateUpdate, TurnsUprightTowardsTheViewOnlyWhenTheCameraAngleChanged)
{
    const BillboardStage stage;
    stage.viewer->setRotation(Quaternion::Euler(40.0f, 90.0f, 0.0f));
    stage.Wake();
    StepFrame();
    // A yaw of 90 degrees turns forward to +x. The viewer's pitch of 40 degrees is dropped, so y
    // stays 0.
    EXPECT_NEAR(stage.forward().x, 1.0f, 1e-4f);
    EXPECT_NEAR(stage.forward().y, 0.0f, 1e-4f);

    stage.viewer->setRotation(Quaternion::Euler(0.0f, 180.0f, 0.0f));
    StepFrame();
    // The viewer has turned, but the frame counter of the camera angle has not changed, so the
    // board keeps its old direction.
    EXPECT_NEAR(stage.forward().x, 1.0f, 1e-4f);
    // Raised by one rather than set, because the counter is shared and a change is what makes the
    // board update.
    PmrGameFrame::cameraAngleChangedFrameCount += 1;
    StepFrame();
    EXPECT_NEAR(stage.forward().z, -1.0f, 1e-4f);
}

TEST(BillboardConstraintLateUpdate, TiltsWhenVerticalAndTurnsAtMostItsSpeed)
{
    const BillboardStage tilted;
    SetField(tilted.board, "vertical", true);
    SetField(tilted.board, "lookForward", true);
    tilted.viewer->setRotation(Quaternion::Euler(30.0f, 0.0f, 0.0f));
    tilted.Wake();

    const BillboardStage slow;
    SetField(slow.board, "lookAtSpeed", 90.0f);
    slow.viewer->setRotation(Quaternion::Euler(0.0f, 90.0f, 0.0f));
    slow.Wake();
    StepFrame(0.1f);

    // With lookForward set the board faces back along the view, and with vertical set it also
    // keeps the 30 degree tilt. It gets there in a single frame, as no speed was set for it.
    const Vector3 back = Quaternion::Euler(30.0f, 0.0f, 0.0f) * Vector3::back;
    EXPECT_NEAR(Vector3::Dot(tilted.forward(), back), 1.0f, 1e-4f);
    // 90 degrees per second over 0.1 s allows 9 degrees of the 90 that are needed.
    EXPECT_NEAR(Quaternion::Angle(Quaternion::identity, slow.board->transform()->rotation()), 9.0f, 0.01f);
    // The rotation passed in comes back unchanged, without the speed limit applied.
    EXPECT_NEAR(Quaternion::Angle(Quaternion::Euler(0.0f, 90.0f, 0.0f),
                                  slow.board->GetUserLookRotation(Quaternion::Euler(0.0f, 90.0f, 0.0f))),
                0.0f, 1e-3f);
}

} // namespace

} // namespace Palomir::SceneSystem::TerrainSupport::Tests
