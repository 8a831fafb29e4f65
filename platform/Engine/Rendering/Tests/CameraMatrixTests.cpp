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

struct DrawLog : Component, IRendererReceiver
{
    void OnBeforeObjectRender() override { ++draws; }
    int draws = 0;
};

int DrawsInOneFrame(const Ref<DrawLog>& log)
{
    log->draws = 0;
    StepFrame();
    return log->draws;
}

TEST(Cameras, CullWithTheMatricesTheyWereGivenUntilReset)
{
    const auto camera = SceneObject::Create("Camera")->AddComponent<Camera>();
    const auto line = SceneObject::Create()->AddComponent<LineRenderer>();
    const auto log = line->AddComponent<DrawLog>();
    line->positions = {{0, 0, -10}};
    EXPECT_EQ(DrawsInOneFrame(log), 0);

    // A view turned around, given as a matrix while the transform still faces +z.
    const Matrix4x4 turned = Matrix4x4::Scale({1.0f, 1.0f, -1.0f}) * Matrix4x4::Rotate(Quaternion::Euler(0, 180, 0));
    camera->setWorldToCameraMatrix(turned);
    EXPECT_EQ(camera->worldToCameraMatrix(), turned);
    EXPECT_EQ(DrawsInOneFrame(log), 1);

    // A projection that squeezes the far plane to 5 units cuts the line off at 10.
    camera->setProjectionMatrix(Matrix4x4::Perspective(60, 1, 0.3f, 5));
    EXPECT_EQ(DrawsInOneFrame(log), 0);
    camera->ResetProjectionMatrix();
    EXPECT_EQ(DrawsInOneFrame(log), 1);
    camera->ResetWorldToCameraMatrix();
    EXPECT_EQ(DrawsInOneFrame(log), 0);

    const float ownAspect = camera->aspect();
    camera->setAspect(2.5f);
    EXPECT_EQ(camera->aspect(), 2.5f);
    EXPECT_EQ(camera->projectionMatrix(), Matrix4x4::Perspective(60, 2.5f, 0.3f, 1000));
    camera->ResetAspect();
    EXPECT_EQ(camera->aspect(), ownAspect);
}

TEST(Cameras, AnObliqueNearPlaneClipsWhatLiesBeforeItAndKeepsTheFarPlane)
{
    const auto camera = SceneObject::Create("Camera")->AddComponent<Camera>();
    camera->nearClipPlane = 0.3f;
    camera->farClipPlane = 100.0f;
    // In view space the camera looks down -z; the plane z = -5 facing away from it is (0, 0, -1, -5).
    const Matrix4x4 oblique = camera->CalculateObliqueMatrix({0.0f, 0.0f, -1.0f, -5.0f});
    const auto clipDepth = [&](Vector3 viewPoint) {
        const Vector4 clip = oblique * Vector4(viewPoint, 1.0f);
        return clip.z / clip.w;
    };
    EXPECT_LT(clipDepth({0.0f, 0.0f, -3.0f}), -1.0f);
    EXPECT_NEAR(clipDepth({0.5f, 0.2f, -5.0f}), -1.0f, 1e-4f);
    const float beyond = clipDepth({0.0f, 0.0f, -50.0f});
    EXPECT_GT(beyond, -1.0f);
    EXPECT_LT(beyond, 1.0f);
    EXPECT_LE(clipDepth({0.0f, 0.0f, -100.0f}), 1.0f + 1e-4f);

    // Only the depth row changes, and a plane through the eye leaves the projection as it was.
    const Matrix4x4 plain = camera->projectionMatrix();
    EXPECT_EQ(oblique.GetRow(0), plain.GetRow(0));
    EXPECT_EQ(oblique.GetRow(3), plain.GetRow(3));
    EXPECT_EQ(camera->CalculateObliqueMatrix({0.0f, 0.0f, 0.0f, 0.0f}), plain);
}
} // namespace
} // namespace Engine
