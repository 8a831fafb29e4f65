/*
 * Checks that cameras cull and map points by the matrices they were given, and go back to their
 * transform and lens on reset. The culling tests step a frame and count how often a line's
 * renderer was about to draw. The mapping tests compare points and rays with known values or with
 * a second camera.
 */
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/LineRenderer.h"
#include "Engine/Rendering/Renderer.h"
#include "TestSupport/Frames.h"
#include "TestSupport/MathsMatchers.h"

#include <gmock/gmock.h>

namespace Engine
{
namespace
{
using namespace TestSupport;

// Sits on the same object as the renderer and counts its callbacks before drawing, so a culled
// line leaves the count at 0.
struct DrawLog : Component, IRendererReceiver
{
    void OnBeforeObjectRender() override { ++draws; }
    int draws = 0;
};

int DrawsInOneFrame(const Ref<DrawLog>& log)
{
    // Starting from 0 makes each result stand for a single frame, whatever was drawn before.
    log->draws = 0;
    StepFrame();
    return log->draws;
}

TEST(Cameras, CullWithTheMatricesTheyWereGivenUntilReset)
{
    const auto camera = SceneObject::Create("Camera")->AddComponent<Camera>();
    const auto line = SceneObject::Create()->AddComponent<LineRenderer>();
    const auto log = line->AddComponent<DrawLog>();
    // One point, 10 behind a camera that stands at the origin and faces +z, so nothing is drawn at
    // first.
    line->positions = {{0, 0, -10}};
    EXPECT_EQ(DrawsInOneFrame(log), 0);

    // A view turned around, given as a matrix while the transform still faces +z.
    const Matrix4x4 turned = Matrix4x4::Scale({1.0f, 1.0f, -1.0f}) * Matrix4x4::Rotate(Quaternion::Euler(0, 180, 0));
    // The half turn takes z = -10 to 10 and the flip takes it back to -10, which is 10 ahead in a
    // view space that looks down -z.
    camera->setWorldToCameraMatrix(turned);
    EXPECT_EQ(camera->worldToCameraMatrix(), turned);
    EXPECT_EQ(DrawsInOneFrame(log), 1);

    // A projection that squeezes the far plane to 5 units cuts the line off at 10.
    camera->setProjectionMatrix(Matrix4x4::Perspective(60, 1, 0.3f, 5));
    EXPECT_EQ(DrawsInOneFrame(log), 0);
    camera->ResetProjectionMatrix();
    // Only the projection was reset. The turned view still holds, so the line is seen again.
    EXPECT_EQ(DrawsInOneFrame(log), 1);
    camera->ResetWorldToCameraMatrix();
    // With the view reset too, the camera faces +z once more and the line is behind it.
    EXPECT_EQ(DrawsInOneFrame(log), 0);

    const float ownAspect = camera->aspect();
    camera->setAspect(2.5f);
    EXPECT_EQ(camera->aspect(), 2.5f);
    // The other numbers are the lens of a new camera: a field of view of 60 and planes at 0.3 and
    // 1000.
    EXPECT_EQ(camera->projectionMatrix(), Matrix4x4::Perspective(60, 2.5f, 0.3f, 1000));
    camera->ResetAspect();
    EXPECT_EQ(camera->aspect(), ownAspect);
}

TEST(Cameras, MeasureLayerCullDistancesFromTheEyeOfAViewThatWasSet)
{
    // At the origin facing +z, but told that the eye stands 100 behind it: a line 20 ahead of the transform is 120
    // from the eye, beyond its layer's 50.
    const auto camera = SceneObject::Create("Camera")->AddComponent<Camera>();
    camera->layerCullDistances[3] = 50;
    const auto line = SceneObject::Create()->AddComponent<LineRenderer>();
    line->sceneObject()->setLayer(3);
    line->positions = {{0, 0, 20}};
    const auto log = line->AddComponent<DrawLog>();
    // The line lies straight ahead of the eye, where depth and straight distance are equal, so
    // both modes must give the same answers.
    for (const bool isSpherical : {false, true})
    {
        camera->layerCullSpherical = isSpherical;
        // The view comes from the transform here: 20 away is within the layer's 50.
        EXPECT_EQ(DrawsInOneFrame(log), 1) << "spherical " << isSpherical;
        camera->setWorldToCameraMatrix(Matrix4x4::Scale({1.0f, 1.0f, -1.0f}) *
                                       Matrix4x4::Translate({0.0f, 0.0f, 100.0f}));
        EXPECT_EQ(DrawsInOneFrame(log), 0) << "spherical " << isSpherical;
        // Turned around and moved to stand 30 beyond the line, looking back at it.
        camera->setWorldToCameraMatrix(Matrix4x4::Scale({1.0f, 1.0f, -1.0f}) *
                                       Matrix4x4::Rotate(Quaternion::Euler(0, 180, 0)) *
                                       Matrix4x4::Translate({0.0f, 0.0f, -50.0f}));
        // The eye is now at z = 50: 20 - 50 = -30, which the turn and the flip leave at -30, so
        // the line is 30 ahead and within 50.
        EXPECT_EQ(DrawsInOneFrame(log), 1) << "spherical " << isSpherical;
        // The second pass has to start from the transform's view again, or its first expectation
        // would be tested with this one.
        camera->ResetWorldToCameraMatrix();
    }
}

TEST(Cameras, AnObliqueNearPlaneClipsWhatLiesBeforeItAndKeepsTheFarPlane)
{
    const auto camera = SceneObject::Create("Camera")->AddComponent<Camera>();
    camera->nearClipPlane = 0.3f;
    camera->farClipPlane = 100.0f;
    // In view space the camera looks down -z; the plane z = -5 facing away from it is (0, 0, -1, -5).
    const Matrix4x4 oblique = camera->CalculateObliqueMatrix({0.0f, 0.0f, -1.0f, -5.0f});
    // Depth after the perspective divide: -1 on the near plane and 1 on the far one.
    const auto clipDepth = [&](Vector3 viewPoint) {
        const Vector4 clip = oblique * Vector4(viewPoint, 1.0f);
        return clip.z / clip.w;
    };
    // 3 ahead of the eye is beyond the usual near plane of 0.3 but before the oblique one at 5, so
    // it must be clipped.
    EXPECT_LT(clipDepth({0.0f, 0.0f, -3.0f}), -1.0f);
    // A point off the axis shows that the whole plane maps to -1, not just its middle.
    EXPECT_NEAR(clipDepth({0.5f, 0.2f, -5.0f}), -1.0f, 1e-4f);
    const float beyond = clipDepth({0.0f, 0.0f, -50.0f});
    EXPECT_GT(beyond, -1.0f);
    EXPECT_LT(beyond, 1.0f);
    // The point is on the original far plane at 100, which must still not be cut off; the margin
    // allows for rounding.
    EXPECT_LE(clipDepth({0.0f, 0.0f, -100.0f}), 1.0f + 1e-4f);

    // Only the depth row changes, and a plane through the eye leaves the projection as it was.
    const Matrix4x4 plain = camera->projectionMatrix();
    // Row 0 gives x and row 3 the divisor w, so points keep their horizontal place in the picture.
    EXPECT_EQ(oblique.GetRow(0), plain.GetRow(0));
    EXPECT_EQ(oblique.GetRow(3), plain.GetRow(3));
    EXPECT_EQ(camera->CalculateObliqueMatrix({0.0f, 0.0f, 0.0f, 0.0f}), plain);
}

TEST(Cameras, MapPointsThroughAViewThatWasSet)
{
    // At the origin facing +z, but told that the eye stands 10 behind it.
    const auto camera = SceneObject::Create("Camera")->AddComponent<Camera>();
    camera->setWorldToCameraMatrix(Matrix4x4::Scale({1.0f, 1.0f, -1.0f}) * Matrix4x4::Translate({0.0f, 0.0f, 10.0f}));
    // The third component is the distance ahead of the eye, 10 here, not a depth between -1 and 1.
    EXPECT_THAT(camera->WorldToViewportPoint(Vector3::zero), IsNear(Vector3(0.5f, 0.5f, 10.0f)));
    EXPECT_THAT(camera->ViewportToWorldPoint({0.5f, 0.5f, 10.0f}), IsNear(Vector3::zero));
    const Ray ray = camera->ViewportPointToRay({0.5f, 0.5f});
    // Rays begin on the near plane, not at the eye, hence the near distance added to -10.
    EXPECT_THAT(ray.origin, IsNear(Vector3(0.0f, 0.0f, -10.0f + camera->nearClipPlane)));
    EXPECT_THAT(ray.direction, IsNear(Vector3::forward));
    camera->ResetWorldToCameraMatrix();
    // The point now coincides with the eye, where a perspective divide would be by 0. The middle
    // of the viewport at distance 0 is expected.
    EXPECT_THAT(camera->WorldToViewportPoint(Vector3::zero), IsNear(Vector3(0.5f, 0.5f, 0.0f)));
}

/// A camera given another's matrices maps every point as that one does from its transform and lens.
TEST(Cameras, GivenAnothersMatricesMapEveryPointAsItDoes)
{
    const auto model = SceneObject::Create("Model")->AddComponent<Camera>();
    model->transform()->SetPositionAndRotation({4, 7, -12}, Quaternion::Euler(25, -40, 10));
    model->fieldOfView = 50;
    model->orthographicSize = 3;
    const auto told = SceneObject::Create("Told")->AddComponent<Camera>();
    // Place, rotation, field of view and orthographic size all differ from the model's, so a
    // mapping that still used one of them would give other results.
    told->transform()->SetPositionAndRotation({-30, 2, 5}, Quaternion::Euler(0, 120, 0));
    told->fieldOfView = 100;
    told->orthographicSize = 9;
    const std::vector<Vector3> worldPoints{{0, 0, 0}, {5, 3, 2}, {-8, 9, 20}, {4, 7, -30}};
    // The last point has y = 1.2, outside the viewport: mapping must not clamp.
    const std::vector<Vector3> viewportPoints{{0.5f, 0.5f, 1}, {0, 0, 0.3f}, {1, 0.25f, 40}, {0.8f, 1.2f, 7}};
    for (const bool isOrthographic : {false, true})
    {
        model->orthographic = isOrthographic;
        // The flag is set against the model's, so the kind of projection has to come from the
        // matrix itself.
        told->orthographic = !isOrthographic;
        told->setWorldToCameraMatrix(model->worldToCameraMatrix());
        told->setProjectionMatrix(model->projectionMatrix());
        for (const Vector3& point : worldPoints)
        {
            EXPECT_THAT(told->WorldToViewportPoint(point), IsNear(model->WorldToViewportPoint(point), 1e-3f))
                << point.ToString() << " orthographic " << isOrthographic;
            // Measured in pixels, which magnify the rounding of viewport fractions, so the
            // tolerance is wider.
            EXPECT_THAT(told->WorldToScreenPoint(point), IsNear(model->WorldToScreenPoint(point), 0.05f));
        }
        for (const Vector3& point : viewportPoints)
        {
            EXPECT_THAT(told->ViewportToWorldPoint(point), IsNear(model->ViewportToWorldPoint(point), 1e-3f))
                << point.ToString() << " orthographic " << isOrthographic;
            // The same pixel goes to both cameras, so any difference comes from the way back into
            // the world.
            const Vector3 pixel = model->ViewportToScreenPoint(point);
            EXPECT_THAT(told->ScreenToWorldPoint(pixel), IsNear(model->ScreenToWorldPoint(pixel), 1e-3f));
            const Ray ray = told->ViewportPointToRay(point.xy());
            const Ray expected = model->ViewportPointToRay(point.xy());
            EXPECT_THAT(ray.origin, IsNear(expected.origin, 1e-3f));
            EXPECT_THAT(ray.direction, IsNear(expected.direction));
            EXPECT_THAT(told->ScreenPointToRay(pixel.xy()).direction,
                        IsNear(model->ScreenPointToRay(pixel.xy()).direction));
        }
    }
}

TEST(Cameras, AMirroredViewWithAnObliqueNearPlaneSeesEachPointWhereTheSourceSeesItsMirrorImage)
{
    const auto source = SceneObject::Create("Source")->AddComponent<Camera>();
    source->transform()->SetPositionAndRotation({0, 20, -30}, Quaternion::Euler(30, 10, 0));
    const auto mirrored = SceneObject::Create("Mirrored")->AddComponent<Camera>();
    const Matrix4x4 mirror = Matrix4x4::Reflection({0, 1, 0, -2}); // The plane y = 2.
    // The mirror acts first and the source's view second, so the point (5, 1, 0) is seen where the
    // source sees (5, 3, 0).
    mirrored->setWorldToCameraMatrix(source->worldToCameraMatrix() * mirror);
    // The lens is the source's, but the clip plane is asked of the mirrored camera, after its view
    // was set. It lies 0.07 above the mirror plane.
    mirrored->setProjectionMatrix(
        source->CalculateObliqueMatrix(mirrored->CameraSpacePlane({0, 2.07f, 0}, Vector3::up)));
    for (const Vector3 point : {Vector3(5, 1, 0), Vector3(-3, 0, 10), Vector3(8, -6, 25)})
    {
        const Vector3 seen = mirrored->WorldToViewportPoint(point);
        EXPECT_THAT(seen, IsNear(source->WorldToViewportPoint(mirror.MultiplyPoint3x4(point)), 1e-3f));
        // The way back must hold with the oblique projection too, although its depth row differs
        // from a plain one's.
        EXPECT_THAT(mirrored->ViewportToWorldPoint(seen), IsNear(point, 1e-3f));
    }
    // The eye stands below the water, where the source's image is.
    const Ray ray = mirrored->ViewportPointToRay({0.5f, 0.5f});
    // The source's height of 20, mirrored in y = 2, is 2 * 2 - 20 = -16.
    EXPECT_LT(ray.origin.y, 2.0f);
    // The source looks down by 30 degrees, so its mirror image looks up.
    EXPECT_GT(ray.direction.y, 0.0f);
}
} // namespace
} // namespace Engine
