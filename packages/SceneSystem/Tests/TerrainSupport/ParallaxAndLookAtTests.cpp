/*
 * Runs three camera-facing terrain components through whole frames and checks where they end up: a
 * plane shifted by scaled camera moves, an object turned towards a viewer, and a quad aligned with
 * the camera. Components added with AddAsleep get their private fields set by name before the
 * object is activated, so their first active moment already sees the authored values. Results are
 * read after StepFrame, because the followers react to a camera move during the frame rather than
 * when it is made. The playing flag and the target map camera are shared global state that the
 * tests set themselves.
 */
#include "Core/Runtime/Globals/PmrGameFrame.h"
#include "Engine/Rendering/Camera.h"
#include "SceneSystem/Runtime/TerrainSupport/BillboardConstraintLateUpdate.h"
#include "SceneSystem/Runtime/TerrainSupport/FastOrthographicParallaxPlane.h"
#include "SceneSystem/Runtime/TerrainSupport/TerrainSceneObjectLookAt.h"
#include "SceneSystem/Runtime/TerrainSupport/TerrainSupportSystem.h"
#include "TestSupport/Authoring.h"
#include "TestSupport/Frames.h"
#include "TestSupport/LogCapture.h"
#include "TestSupport/MathsMatchers.h"

#include <gmock/gmock.h>

namespace Palomir::SceneSystem::TerrainSupport::Tests
{

namespace
{

using namespace TestSupport;

Ref<Camera> MainCamera(Vector3 position)
{
    const Ref<SceneObject> object = SceneObject::Create("Main Camera");
    object->setTag(std::string(Camera::k_MainTag));
    object->transform()->setPosition(position);
    return object->AddComponent<Camera>();
}

// The start position is deliberately away from the origin, so that a plane found at zero after
// waking must have been put there and did not merely keep a default.
Ref<FastOrthographicParallaxPlane> Plane(float scaleX, float scaleZ, Vector3 start = Vector3(7.0f, 7.0f, 7.0f))
{
    const auto plane = AddAsleep<FastOrthographicParallaxPlane>("Background");
    plane->transform()->setPosition(start);
    SetField(plane, "m_MovementScale_X", scaleX);
    SetField(plane, "m_MovementScale_Z", scaleZ);
    return plane;
}

TEST(FastOrthographicParallaxPlane, FollowsTheCamerasGroundMovesScaledFromTheOrigin)
{
    const Ref<Camera> camera = MainCamera(Vector3(3.0f, 20.0f, 1.0f));
    const auto plane = Plane(0.5f, 2.0f);
    plane->sceneObject()->SetActive(true);
    // Activation alone, with no frame stepped, moves the plane from (7, 7, 7) to the origin.
    EXPECT_EQ(plane->transform()->position(), Vector3::zero);

    // The first late update only records where the camera is.
    StepFrame();
    EXPECT_EQ(plane->transform()->position(), Vector3::zero);
    EXPECT_EQ(plane->target, camera->transform());
    // Only the ground position is kept: the camera's height of 20 becomes 0.
    EXPECT_EQ(plane->cameraPlanePosition(), Vector3(3.0f, 0.0f, 1.0f));

    // The camera goes 10 along x, and 10 x 0.5 gives the plane 5.
    camera->transform()->setPosition(Vector3(13.0f, 20.0f, 1.0f));
    StepFrame();
    EXPECT_THAT(plane->transform()->position(), IsNear(Vector3(5.0f, 0.0f, 0.0f)));
    // The climb from 20 to 90 must have no effect. The z move of 3 is scaled to 3 x 2 = 6, while
    // the 5 from the move before stays, so moves add up.
    camera->transform()->setPosition(Vector3(13.0f, 90.0f, 4.0f));
    StepFrame();
    EXPECT_THAT(plane->transform()->position(), IsNear(Vector3(5.0f, 0.0f, 6.0f)));

    // Resetting also drops the recorded camera position. The next late update records again, so
    // the camera's move of 7 along x in that frame does not shift the plane.
    plane->UpdatePlaneRoot();
    EXPECT_EQ(plane->transform()->position(), Vector3::zero);
    camera->transform()->setPosition(Vector3(20.0f, 0.0f, 4.0f));
    StepFrame();
    EXPECT_EQ(plane->transform()->position(), Vector3::zero);
}

TEST(FastOrthographicParallaxPlane, MeasuresItsFirstMoveFromACustomCameraPosition)
{
    const Ref<Camera> camera = MainCamera(Vector3(4.0f, 30.0f, -2.0f));
    const auto editorPlane = Plane(1.0f, 1.0f);
    // This works on a plane that was never activated and has no target set, as an editor action
    // would need.
    editorPlane->TakeCustomCameraPlane();
    EXPECT_EQ(editorPlane->m_CustomCameraPlanePosition, Vector3(4.0f, 0.0f, -2.0f));

    const auto plane = Plane(1.0f, 0.5f);
    SetField(plane, "m_UseCustomCameraPlanePosition", true);
    SetField(plane, "m_CustomCameraPlanePosition", Vector3(0.0f, 0.0f, 2.0f));
    plane->sceneObject()->SetActive(true);
    EXPECT_TRUE(plane->UseCameraPosition());
    StepFrame();
    // The first frame already moves the plane, since it measures from the custom (0, 0, 2) and not
    // from the camera: x is (4 - 0) x 1 = 4 and z is (-2 - 2) x 0.5 = -2.
    EXPECT_THAT(plane->transform()->position(), IsNear(Vector3(4.0f, 0.0f, -2.0f)));
}

TEST(FastOrthographicParallaxPlane, FollowsTheMapCameraWhilePlayingAndNothingWithoutACamera)
{
    const LogCapture log;
    // This part has to come before any camera is created, because it checks that a plane without
    // one stays at zero and records nothing.
    const auto lonely = Plane(1.0f, 1.0f);
    lonely->TakeCustomCameraPlane();
    EXPECT_EQ(lonely->m_CustomCameraPlanePosition, Vector3::zero);
    lonely->sceneObject()->SetActive(true);
    StepFrames(2);
    EXPECT_EQ(lonely->transform()->position(), Vector3::zero);
    EXPECT_FALSE(lonely->savedCameraPlanePosition());

    PmrGameFrame::isPlaying = true;
    const Ref<Transform> other = SceneObject::Create("Other")->transform();
    const auto plane = Plane(1.0f, 1.0f);
    SetField(plane, "target", other);
    plane->sceneObject()->SetActive(true);
    // The camera appears only after the plane is awake, so the plane has to find it during a
    // frame.
    const Ref<Camera> camera = MainCamera(Vector3(1.0f, 0.0f, 1.0f));
    StepFrame();
    camera->transform()->setPosition(Vector3(2.0f, 0.0f, 3.0f));
    // The authored target jumps by about 50 while the camera moves by (1, 0, 2). The plane's final
    // position therefore tells which of the two it followed.
    other->setPosition(Vector3(50.0f, 0.0f, 50.0f));
    StepFrame();
    EXPECT_EQ(plane->target, camera->transform());
    EXPECT_THAT(plane->transform()->position(), IsNear(Vector3(1.0f, 0.0f, 2.0f)));
    EXPECT_THAT(log.errors(), testing::IsEmpty());
}

TEST(TerrainSceneObjectLookAt, FacesTheTargetMapCameraWhileThereIsOne)
{
    const LogCapture log;
    const auto sign = SceneObject::Create("Sign")->AddComponent<TerrainSceneObjectLookAt>();
    sign->transform()->setPosition(Vector3(0.0f, 0.0f, 0.0f));
    StepFrame();
    EXPECT_THAT(sign->transform()->rotation(), IsNear(Quaternion::identity));

    const Ref<SceneObject> viewer = SceneObject::Create("MapCamera");
    viewer->transform()->setPosition(Vector3(10.0f, 10.0f, 0.0f));
    TerrainSupportSystem::setTargetMapCameraTransform(viewer->transform());
    StepFrame();
    // The sign stands at the origin, so the direction to the viewer is the viewer's position
    // scaled to length 1, about (0.707, 0.707, 0).
    const Vector3 toViewer = Vector3(10.0f, 10.0f, 0.0f).normalized();
    EXPECT_THAT(sign->transform()->forward(), IsNear(toViewer));
    // A level right axis means that the sign pitches up towards the viewer without rolling.
    EXPECT_NEAR(sign->transform()->right().y, 0.0f, 1e-5f);

    // The flag stays up for a camera that is destroyed; the sign then keeps its last turn.
    DestroyImmediate(viewer);
    StepFrame();
    EXPECT_THAT(sign->transform()->forward(), IsNear(toViewer));
    EXPECT_THAT(log.errors(), testing::IsEmpty());
}

TEST(BillboardConstraintLateUpdate, FollowsTheMapCameraWhilePlayingWithItsOwnAxes)
{
    PmrGameFrame::isPlaying = true;
    const Ref<Camera> camera = MainCamera(Vector3::zero);
    // A yaw of -90 degrees makes the camera look along -x with its up axis still +y. The quad's
    // point axis must take that view direction and its up axis the camera's up.
    camera->transform()->setRotation(Quaternion::Euler(0.0f, -90.0f, 0.0f));
    // A quad whose face is its +y axis, and whose top edge is its +z axis.
    const auto quad = AddAsleep<BillboardConstraintLateUpdate>("Quad");
    SetField(quad, "target", SceneObject::Create("Ignored")->transform());
    SetField(quad, "pointAxis", Vector3::up);
    SetField(quad, "upAxis", Vector3::forward);
    quad->sceneObject()->SetActive(true);
    PmrGameFrame::cameraAngleChangedFrameCount = 1;
    StepFrame();

    EXPECT_EQ(quad->target, camera->transform());
    EXPECT_THAT(quad->transform()->up(), IsNear(Vector3::left));
    EXPECT_THAT(quad->transform()->forward(), IsNear(Vector3::up));
}

} // namespace

} // namespace Palomir::SceneSystem::TerrainSupport::Tests
