/*
 * Exercises rendering that is asked for by hand: a camera's Render called outside the frame or in
 * the middle of another camera's turn, replacement shaders, and reflection probe captures. Camera
 * messages go into a vector owned by the test, so the order across several cameras can be compared
 * as one sequence, while a hook on a renderer lets a test act halfway through a turn. Layers and
 * culling masks decide which camera sees which line. The matrix tests compare the engine's results
 * with formulas worked out in the test itself.
 */
#include "Base/Errors.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/LineRenderer.h"
#include "Engine/Rendering/ReflectionProbe.h"
#include "Engine/Rendering/RenderPipeline.h"
#include "Engine/Rendering/Shader.h"
#include "TestSupport/Frames.h"
#include "TestSupport/MathsMatchers.h"

#include <gmock/gmock.h>

#include <functional>

namespace Engine
{
namespace
{

using namespace TestSupport;
using testing::ElementsAre;

/// Writes the camera messages it receives into a shared log.
struct TurnLog : Component, ICameraReceiver
{
    void OnCameraBeforeCull() override { Write("cull"); }
    void OnCameraBeforeRender() override { Write("render"); }
    void OnCameraAfterRender() override { Write("after"); }
    // An entry is the object's name and the message, such as "Probe cull", which lets several
    // cameras share one log.
    void Write(std::string_view what) const { log->push_back(sceneObject()->name() + " " + std::string(what)); }

    // Not owned. It must be set before the first camera message arrives, since Write uses it
    // unchecked, and the vector must outlive those messages.
    std::vector<std::string>* log = nullptr;
};

/// Runs an action when a camera is about to draw the renderer beside it.
struct WillRender : Component, IRendererReceiver
{
    void OnBeforeObjectRender() override
    {
        if (action)
        {
            action();
        }
    }

    // May stay empty, in which case the message is ignored.
    std::function<void()> action;
};

// The line has a single point, so that point and the layer settle whether a camera sees it.
Ref<LineRenderer> LineAt(Vector3 point, int layer = 0)
{
    const auto line = SceneObject::Create("Line")->AddComponent<LineRenderer>();
    line->positions = {point};
    line->sceneObject()->setLayer(layer);
    return line;
}

// The log is kept by address, so the caller's vector has to live as long as the camera still
// renders.
Ref<Camera> LoggedCamera(std::string name, std::vector<std::string>& log)
{
    const auto camera = SceneObject::Create(std::move(name))->AddComponent<Camera>();
    camera->AddComponent<TurnLog>()->log = &log;
    return camera;
}

TEST(ManualRender, RunsASwitchedOffCamerasWholeTurnWithinTheCall)
{
    std::vector<std::string> log;
    const auto camera = LoggedCamera("Probe", log);
    // A disabled camera is passed over by StepFrame, which is why the log is still empty and the
    // count 0 before Render is called.
    camera->setEnabled(false);
    camera->cullingMask = Layers::MaskOf(3);
    const auto seen = LineAt({0, 0, 10}, 3);
    // Stands in the same place as the line above but on layer 0, so only the culling mask can keep
    // it out of the drawn list.
    LineAt({0, 0, 10}, 0);
    // The pipeline's events are written to the same log as the camera's messages, which shows that
    // begin and end enclose the whole turn.
    RenderPipeline::onBeginCameraRendering() += [&](const Ref<Camera>& c) { log.push_back(c->name() + " begin"); };
    RenderPipeline::onEndCameraRendering() += [&](const Ref<Camera>& c) { log.push_back(c->name() + " end"); };

    StepFrame();
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(camera->renderCount(), 0);

    camera->Render();
    EXPECT_THAT(log, ElementsAre("Probe begin", "Probe cull", "Probe render", "Probe after", "Probe end"));
    EXPECT_EQ(camera->renderCount(), 1);
    EXPECT_THAT(camera->drawnRenderers(), ElementsAre(Ref<Renderer>(seen)));
    EXPECT_TRUE(seen->isVisible());
}

TEST(ManualRender, ARenderInsideAnotherCamerasTurnLeavesThatTurnWhole)
{
    std::vector<std::string> log;
    const auto outer = LoggedCamera("Outer", log);
    // The two masks share no layer, so a renderer of one camera turning up in the other's list
    // would mean their results were mixed.
    outer->cullingMask = Layers::MaskOf(0);
    const auto inner = LoggedCamera("Inner", log);
    inner->setEnabled(false);
    inner->cullingMask = Layers::MaskOf(5);
    const auto first = LineAt({0, 0, 10});
    // Runs when the outer camera has culled and is about to draw its first line, hence the inner
    // messages between "Outer cull" and "Outer render".
    first->AddComponent<WillRender>()->action = [&] { inner->Render(); };
    const auto second = LineAt({0, 0, 20});
    const auto innerOnly = LineAt({0, 0, 10}, 5);

    StepFrame();

    EXPECT_THAT(log,
                ElementsAre("Outer cull", "Inner cull", "Inner render", "Inner after", "Outer render", "Outer after"));
    // The second line is drawn after the nested turn. If both cameras wrote to one list, it would
    // go missing here or the inner camera's line would appear.
    EXPECT_THAT(outer->drawnRenderers(), ElementsAre(Ref<Renderer>(first), Ref<Renderer>(second)));
    EXPECT_THAT(inner->drawnRenderers(), ElementsAre(Ref<Renderer>(innerOnly)));
}

TEST(ManualRender, AReplacementShaderDrawsOnlyRenderersWhoseShaderHasTheTag)
{
    const auto camera = SceneObject::Create("Camera")->AddComponent<Camera>();
    const auto tagged = New<Shader>();
    tagged->SetTag("RenderType", "Opaque");
    const auto opaque = LineAt({0, 0, 10});
    opaque->setSharedMaterial(New<Material>(tagged));
    const auto untagged = LineAt({0, 0, 10});
    untagged->setSharedMaterial(New<Material>(New<Shader>()));
    // Is given no material at all, the third case beside a shader with the tag and one without.
    const auto bare = LineAt({0, 0, 10});

    const Ref<Shader> depth = Shader::Find("Hidden/Internal-DepthNormalsTexture");
    ASSERT_TRUE(depth);
    // Looking up the same name again gives the same shader object, while an unknown name gives a
    // null reference and no error.
    EXPECT_EQ(Shader::Find("Hidden/Internal-DepthNormalsTexture"), depth);
    EXPECT_TRUE(Shader::Find("Hidden/Internal-SimpleDepthTexture"));
    EXPECT_FALSE(Shader::Find("Hidden/Nothing"));

    camera->SetReplacementShader(depth, "RenderType");
    camera->Render();
    EXPECT_THAT(camera->drawnRenderers(), ElementsAre(Ref<Renderer>(opaque)));
    // This replacement filters nothing out, so all three lines are drawn, even the one that was
    // given no material.
    camera->SetReplacementShader(depth, "");
    camera->Render();
    EXPECT_EQ(camera->drawnRenderers().size(), 3u);
    // Resetting clears the tag along with the shader.
    camera->ResetReplacementShader();
    EXPECT_FALSE(camera->replacementShader());
    EXPECT_TRUE(camera->replacementTag().empty());
}

/// The oblique projection worked out by hand for a projection [[a 0 0 0] [0 b 0 0] [0 0 c d] [0 0 e 0]]: q is its
/// inverse applied to (sign x, sign y, 1, 1), that is (sx / a, sy / b, 1 / e, (1 - c / e) / d).
std::array<double, 4> ObliqueDepthRow(double a, double b, double c, double d, double e, std::array<double, 4> plane)
{
    // Zero maps to zero, so a plane with no x or y part leaves that coordinate of q at 0.
    const auto sign = [](double v) { return v > 0 ? 1.0 : (v < 0 ? -1.0 : 0.0); };
    const std::array<double, 4> q{sign(plane[0]) / a, sign(plane[1]) / b, 1.0 / e, (1.0 - c / e) / d};
    // This is the divisor for the whole row, so the plane must not give 0 when applied to q.
    const double along = plane[0] * q[0] + plane[1] * q[1] + plane[2] * q[2] + plane[3] * q[3];
    const std::array<double, 4> lastRow{0, 0, e, 0};
    std::array<double, 4> row{};
    for (std::size_t i = 0; i < 4; ++i)
    {
        // Applied to q, the new row gives 2 - e / e = 1, which equals the clip w of q. That corner
        // therefore keeps a depth of exactly 1, whatever the plane.
        row[i] = plane[i] * 2.0 / along - lastRow[i];
    }
    return row;
}

TEST(ManualRender, TheObliqueProjectionFollowsItsFormula)
{
    const auto camera = SceneObject::Create("Camera")->AddComponent<Camera>();
    const std::array<double, 4> plane{0.3, -0.8, -0.52, -4.0};
    // Holds the same numbers as the plane above in single precision, for the engine; the hand
    // calculation runs in double.
    const Vector4 clip(0.3f, -0.8f, -0.52f, -4.0f);
    // The lens's own projection, and one given by hand with another last row.
    for (const float e : {-1.0f, -2.0f})
    {
        Matrix4x4 projection = Matrix4x4::Perspective(60, 16.0f / 9.0f, 0.3f, 500);
        // With -2 in place of -1, a calculation that took the last row as fixed would give a wrong
        // depth row.
        projection.SetRow(3, Vector4(0, 0, e, 0));
        camera->setProjectionMatrix(projection);

        const Matrix4x4 oblique = camera->CalculateObliqueMatrix(clip);
        const std::array<double, 4> expected =
            ObliqueDepthRow(projection.m00, projection.m11, projection.m22, projection.m23, e, plane);
        const Vector4 row = oblique.GetRow(2);
        for (int i = 0; i < 4; ++i)
        {
            const double want = expected[static_cast<std::size_t>(i)];
            // The tolerance grows with the value: 0.0001 where 0 is wanted, 0.001 where 9 is
            // wanted.
            EXPECT_NEAR(row[i], want, 1e-4 * (1.0 + std::abs(want))) << "e " << e << " column " << i;
        }
        // Only the depth row may change, so these rows must equal the original's.
        EXPECT_EQ(oblique.GetRow(0), projection.GetRow(0));
        EXPECT_EQ(oblique.GetRow(3), projection.GetRow(3));
    }
}

TEST(ManualRender, TheReflectionMatrixAndTheCameraSpacePlaneFollowTheirTables)
{
    const float x = 0.36f;
    const float y = 0.48f;
    const float z = 0.8f; // Of length 1.
    const float d = -2.5f;
    const Matrix4x4 r = Matrix4x4::Reflection({x, y, z, d});
    Matrix4x4 table;
    // The table leaves out any division by the normal's length, so it holds only for a unit
    // normal. Here the first entry is 1 - 2 * 0.1296 = 0.7408 and the last is 5 * 0.36 = 1.8.
    table.SetRow(0, {1 - 2 * x * x, -2 * x * y, -2 * x * z, -2 * d * x});
    table.SetRow(1, {-2 * x * y, 1 - 2 * y * y, -2 * y * z, -2 * d * y});
    table.SetRow(2, {-2 * x * z, -2 * y * z, 1 - 2 * z * z, -2 * d * z});
    table.SetRow(3, {0, 0, 0, 1});
    EXPECT_EQ(r, table);

    // A camera at (0, 5, 0) looking along +z sees the floor's point (1, 0, 4) at (1, -5, -4) and the up axis as up.
    const auto camera = SceneObject::Create("Camera")->AddComponent<Camera>();
    camera->transform()->setPosition({0, 5, 0});
    // The normal of length 3 is brought to length 1, and the fourth value is minus the dot product
    // of point and normal in camera space: -(-5 * 1) = 5. A sign of -1 negates the whole plane.
    EXPECT_THAT(camera->CameraSpacePlane({1, 0, 4}, {0, 3, 0}), IsNear(Vector4(0, 1, 0, 5)));
    EXPECT_THAT(camera->CameraSpacePlane({1, 0, 4}, {0, 3, 0}, -1), IsNear(Vector4(0, -1, 0, -5)));
    // A normal this short has no usable direction and gives a plane of zeros, not one scaled up
    // from rounding noise.
    EXPECT_THAT(camera->CameraSpacePlane({1, 0, 4}, {0, 1e-6f, 0}), IsNear(Vector4(0, 0, 0, 0)));
}

TEST(ReflectionProbes, ACaptureFinishesOnceItsFrameHasPassed)
{
    const auto probe = SceneObject::Create("Probe")->AddComponent<ReflectionProbe>();
    probe->resolution = 64;
    EXPECT_FALSE(probe->texture());
    const int first = probe->RenderProbe();
    // The texture exists as soon as the capture is requested, but the capture counts as finished
    // only after a frame.
    EXPECT_FALSE(probe->IsFinishedRendering(first));
    ASSERT_TRUE(probe->texture());
    EXPECT_EQ(probe->texture()->width(), 64);
    StepFrame();
    EXPECT_TRUE(probe->IsFinishedRendering(first));
    const int second = probe->RenderProbe();
    EXPECT_EQ(second, first + 1);
    EXPECT_FALSE(probe->IsFinishedRendering(second));
    // Only ids that RenderProbe has handed out may be asked about; 0 and the one after the latest
    // raise an error.
    EXPECT_THROW(probe->IsFinishedRendering(0), RangeError);
    EXPECT_THROW(probe->IsFinishedRendering(second + 1), RangeError);
}

} // namespace
} // namespace Engine
