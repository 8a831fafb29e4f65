/*
 * Checks the render utilities through their public calls: layer masks and scene clean-up, the
 * texture pool, the camera list, the mover that holds objects along the view, and the plane
 * projection. Tests build what they need, make the calls and read the results straight back; the
 * mover and the projection work per frame, so a step comes before their positions and vectors are
 * read. Layer names, masks, the pool and the editor-scene flag are static state shared within a
 * process, and the expected texture numbers assume a pool that has made nothing yet.
 */
#include "Base/Errors.h"
#include "Core/Runtime/Globals/PmrGameFrame.h"
#include "Engine/Scenes/Layers.h"
#include "RenderSystem/Runtime/Utilities/MoveAloneCameraForward.h"
#include "RenderSystem/Runtime/Utilities/PmrCameraList.h"
#include "RenderSystem/Runtime/Utilities/PmrSceneTagAndLayer.h"
#include "RenderSystem/Runtime/Utilities/ProjectOnPlane.h"
#include "RenderSystem/Runtime/Utilities/RenderTexturePool.h"
#include "TestSupport/Frames.h"
#include "TestSupport/MathsMatchers.h"

#include <gmock/gmock.h>

namespace Palomir
{

namespace
{

using namespace TestSupport;

// Gives the camera a scene object of its own, which callers reach through the camera to tag or
// destroy it. With the default rotation it looks along +z.
Ref<Camera> AddCamera(Vector3 position, Quaternion rotation = Quaternion::identity)
{
    Ref<Camera> camera = SceneObject::Create("Camera")->AddComponent<Camera>();
    camera->transform()->SetPositionAndRotation(position, rotation);
    return camera;
}

TEST(SceneTagAndLayer, InitializeAddsTheInvisibleAndGuiLayersToTheMask)
{
    // The names and the GUI layer have to be in place before Initialize, which looks the names up
    // and folds the listed layers into the mask. Layers 22 and 3 give 4194304 + 8.
    Layers::SetName(3, "SCENE_INVISIBLE");
    Layers::SetName(12, "WALL");
    PmrSceneTagAndLayer::s_GUI3DLayer().push_back(22);
    EXPECT_EQ(PmrSceneTagAndLayer::SCENE_INVISIBLE_MASK(), 0);

    PmrSceneTagAndLayer::Initialize();

    EXPECT_EQ(PmrSceneTagAndLayer::SCENE_INVISIBLE_MASK(), (1 << 22) | (1 << 3));
    EXPECT_EQ(PmrSceneTagAndLayer::LAYER_WALL, 12);
    EXPECT_TRUE(PmrSceneTagAndLayer::Is3DGUILayer(22));
    // A name the project lacks resolves to -1, and its bit is that of layer 31.
    EXPECT_EQ(PmrSceneTagAndLayer::LAYER_NAV, -1);
    EXPECT_EQ(PmrSceneTagAndLayer::touchLayerMask(), 1 << 12);
    // Layer 13 gets its name after the touch mask was first read, so that mask stays at 4096,
    // while the nav mask is first read below and finds the layer.
    Layers::SetName(13, "NavMeshLayer");
    EXPECT_EQ(PmrSceneTagAndLayer::touchLayerMask(), 1 << 12) << "cached";
    EXPECT_EQ(PmrSceneTagAndLayer::navLayerMask(), 1 << 13);
}

// Five children go in and two stay. Being active or carrying the map runtime tag saves a child,
// but the last two are removed by name although one is active and the other tagged. The count is
// read without a frame step, so the removal has to be immediate.
TEST(SceneTagAndLayer, DeleteInvalidChildNodesKeepsLiveAndMapRuntimeChildren)
{
    const auto root = SceneObject::Create("Root");
    const auto child = [&](std::string name, bool active, std::string tag = {}) {
        Ref<SceneObject> node = SceneObject::Create(std::move(name), root->transform());
        node->SetActive(active);
        node->setTag(std::move(tag));
        return node;
    };
    const auto live = child("Live", true);
    const auto runtime = child("Runtime", false, "Scene/MapRuntime");
    child("Asleep", false);
    child("场景漫游相机", true);
    child("场景漫游", false, "Scene/MapRuntime");

    PmrSceneTagAndLayer::DeleteInvalidChildNodes(root);

    ASSERT_EQ(root->transform()->childCount(), 2);
    EXPECT_EQ(root->transform()->GetChild(0)->sceneObject(), live);
    EXPECT_EQ(root->transform()->GetChild(1)->sceneObject(), runtime);
}

// The number that starts a name counts textures made, not textures handed out. Here the reuse of
// the first leaves the count at 1, so the next one made is number 2.
TEST(RenderTexturePool, ReusesOnlyAnExactMatchAndCountsWhatItMakes)
{
    const auto first = RenderTexturePool::Get(256, 256, 24, RenderTextureFormat::ARGB32);
    EXPECT_EQ(first->name(), "1_256x256_depth-24_format-ARGB32");
    RenderTexturePool::Recycle(first);

    EXPECT_EQ(RenderTexturePool::Get(256, 256, 24, RenderTextureFormat::ARGB32), first);
    RenderTexturePool::Recycle(first);
    // Size and depth match the waiting texture and the format alone differs, which is enough to
    // need a new one.
    const auto other = RenderTexturePool::Get(256, 256, 24, RenderTextureFormat::RHalf);
    EXPECT_NE(other, first);
    EXPECT_EQ(other->name(), "2_256x256_depth-24_format-RHalf");
    EXPECT_EQ(other->depth(), 24);

    RenderTexturePool::Recycle(other);
    // The texture is destroyed while it waits in the pool. The next request for the same kind must
    // pass over the dead entry and make number 3.
    DestroyImmediate(other);
    EXPECT_EQ(RenderTexturePool::Get(256, 256, 24, RenderTextureFormat::RHalf)->name(),
              "3_256x256_depth-24_format-RHalf");
    // Makes number 4, which is why the 16x8 texture below is number 5: an 8x8 texture does not
    // serve a 16x8 request.
    RenderTexturePool::Get(8, 8, 0, RenderTextureFormat::R8);
    EXPECT_EQ(RenderTexturePool::Get(256, 256, 24, RenderTextureFormat::ARGB32), first);
    EXPECT_EQ(RenderTexturePool::Get(16, 8, 0, RenderTextureFormat::R8)->name(), "5_16x8_depth-0_format-R8");
}

// If the second Recycle added a second entry, both requests below would get the same texture and
// two users would draw over each other.
TEST(RenderTexturePool, HandsATextureRecycledTwiceToOneUser)
{
    const auto texture = RenderTexturePool::Get(32, 32, 0, RenderTextureFormat::R8);
    RenderTexturePool::Recycle(texture);
    RenderTexturePool::Recycle(texture);
    EXPECT_EQ(RenderTexturePool::Get(32, 32, 0, RenderTextureFormat::R8), texture);
    EXPECT_NE(RenderTexturePool::Get(32, 32, 0, RenderTextureFormat::R8), texture);
}

TEST(CameraList, ConvertsBetweenCamerasAndRemembersThatItHadSome)
{
    const auto cameraList = New<PmrCameraList>();
    PmrCameraList& list = *cameraList;
    EXPECT_FALSE(list.HasCamera());
    const auto left = AddCamera({-10, 0, 0});
    const auto right = AddCamera({10, 0, 0});
    const std::vector<Ref<Camera>> cameras{left, right};
    list.AddCamera(cameras);

    // An index outside the list gives null from GetCamera but an exception from the conversions,
    // which have no empty result to return.
    EXPECT_EQ(list.GetCamera(-1), nullptr);
    EXPECT_EQ(list.GetCamera(2), nullptr);
    Ref<Camera> found;
    EXPECT_TRUE(list.TryGetCamera(1, found));
    EXPECT_EQ(found, right);
    EXPECT_THROW(list.WorldToScreenPoint(2, Vector3::zero), RangeError);

    // The centre of the left camera's view, at the same depth for the right one.
    EXPECT_THAT(list.TransferWorldPosition(0, 1, {-10, 0, 5}), IsNear(Vector3(10, 0, 5)));

    const auto canvas = SceneObject::Create("Canvas")->AddComponent<Canvas>();
    list.SetCanvasRenderModeToCamera(1, canvas);
    EXPECT_EQ(canvas->renderMode, RenderMode::ScreenSpaceCamera);
    EXPECT_EQ(canvas->worldCamera, right);

    // Without an index the call reaches the whole list; with one it changes that camera alone.
    list.Enable(false);
    EXPECT_FALSE(left->enabled());
    list.Enable(1, true);
    EXPECT_TRUE(right->enabled());
    // Both cameras are gone before the list is switched on again, so Enable has to cope with dead
    // entries. HasCamera still answers true, as it tells that cameras were added, not that they
    // live.
    DestroyImmediate(left->sceneObject());
    DestroyImmediate(right->sceneObject());
    list.Enable(true);
    EXPECT_TRUE(list.HasCamera());
}

TEST(MoveAloneCameraForward, KeepsItsObjectsInFrontOfTheirReferencesAlongTheView)
{
    // A yaw of 90 degrees turns the view from +z to +x. The mover is handed no camera; the tag is
    // what marks this one.
    AddCamera(Vector3::zero, Quaternion::Euler(0, 90, 0))->sceneObject()->setTag("MainCamera");
    PmrGameFrame::isEditorScene = false;
    const auto mover = SceneObject::Create("Mover")->AddComponent<MoveAloneCameraForward>();
    mover->distance = 3;
    mover->weight = 0.5f;
    const auto reference = SceneObject::Create("Reference");
    reference->transform()->setPosition({0, 1, 0});
    const auto control = SceneObject::Create("Control", reference->transform());
    const auto gone = SceneObject::Create("Gone");

    // The record names no distance, and after Add it reads the mover's 3, so Add writes into the
    // caller's record.
    ControlTransform record{
        .id = 7, .controlTransform = control->transform(), .referenceTransform = reference->transform()};
    mover->Add(record);
    ControlTransform broken{
        .id = 8, .distance = 2, .controlTransform = gone->transform(), .referenceTransform = reference->transform()};
    mover->Add(broken);
    EXPECT_EQ(record.distance, 3);
    // Destroyed between Add and the frame, so the step has to drop record 8 and still place record
    // 7.
    DestroyImmediate(gone);
    StepFrame();

    // The reference's (0, 1, 0) plus distance 3 times weight 0.5 along +x.
    EXPECT_THAT(control->transform()->position(), IsNear(Vector3(1.5f, 1, 0)));
    ASSERT_EQ(mover->controlTransforms().size(), 1);

    const auto other = SceneObject::Create("Other")->AddComponent<MoveAloneCameraForward>();
    mover->CopyToAndClear(*other);
    EXPECT_TRUE(mover->controlTransforms().empty());
    // The record now belongs to the other mover. Once removed there, the control is back at its
    // reference's origin, where it was created, with no further frame.
    other->Remove(7);
    EXPECT_THAT(control->transform()->localPosition(), IsNear(Vector3::zero));
    EXPECT_TRUE(other->controlTransforms().empty());
}

// Source and target are the same list here, so clearing the source after the copy would lose all
// three records, and appending to it first would double them.
TEST(MoveAloneCameraForward, CopyingItsRecordsToItselfKeepsThem)
{
    PmrGameFrame::isEditorScene = false;
    const auto mover = SceneObject::Create("Mover")->AddComponent<MoveAloneCameraForward>();
    const auto reference = SceneObject::Create("Reference");
    for (int id = 1; id <= 3; ++id)
    {
        ControlTransform record{.id = id,
                                .distance = 2,
                                .controlTransform = SceneObject::Create("Control")->transform(),
                                .referenceTransform = reference->transform()};
        mover->Add(record);
    }
    mover->CopyToAndClear(*mover);
    std::vector<int> ids;
    for (const ControlTransform& record : mover->controlTransforms())
    {
        ids.push_back(record.id);
    }
    EXPECT_THAT(ids, testing::ElementsAre(1, 2, 3));
}

TEST(ProjectOnPlane, ProjectsOntoTheNearPlaneAndIntoDeviceSpace)
{
    const auto camera = AddCamera({0, 0, -10});
    const auto probe = SceneObject::Create("Probe")->AddComponent<ProjectOnPlane>();
    probe->camera = camera;
    probe->vector = {1, 2, 3};
    StepFrame();

    EXPECT_THAT(probe->upVector, IsNear(Vector3(0, 0, 1)));
    EXPECT_THAT(probe->rightVector.x, testing::Lt(0.0f));
    EXPECT_THAT(probe->topVector.y, testing::Gt(0.0f));
    // The plane's normal is the view direction (0, 0, 1), so the projection takes 3 times that
    // from (1, 2, 3). What is left has length sqrt(1 + 4).
    EXPECT_THAT(probe->response, IsNear(Vector3(1, 2, 0)));
    EXPECT_NEAR(probe->responseMagnitude(), std::sqrt(5.0f), 1e-5f);
    // The clip position is a difference between two device-space points, the vector's tip and the
    // world origin, so it describes a direction and not a place.
    const Vector3 expected =
        ProjectOnPlane::CaculateNDSpace(*camera, probe->vector) - ProjectOnPlane::CaculateNDSpace(*camera, {});
    EXPECT_THAT(probe->clipPosition, IsNear(expected));
    // The origin lies straight ahead, so it is at the centre of the view.
    EXPECT_THAT(ProjectOnPlane::CaculateNDSpace(*camera, {}).x, testing::FloatNear(0, 1e-6f));
    EXPECT_EQ(probe->cameraTransform(), camera->transform());
}

} // namespace

} // namespace Palomir
