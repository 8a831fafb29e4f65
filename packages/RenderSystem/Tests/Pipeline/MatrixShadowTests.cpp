/*
 * Publishes shadow matrices by hand and checks what the matrix shadow feature makes of them in a
 * rendered frame. The fixture writes the static fields of MatrixShadowCasterPass, steps a frame,
 * then reads back the executed passes, the recorded draw commands and the global shader values.
 * Other tests cover the empty map used when nothing can be drawn, reversed depth, the conditions
 * that keep the pass out, and the arithmetic of the distance fade. The matrices, system flags and
 * shader globals are shared static state, so tests put back the flags they change.
 */
#include "PipelineScene.h"

#include "Base/Reflection/Reflect.h"
#include "Engine/Rendering/SystemInfo.h"
#include "RenderSystem/Runtime/Pipeline/Features/MatrixMainLightShadow.h"
#include "TestSupport/Frames.h"
#include "TestSupport/LogCapture.h"
#include "TestSupport/MathsMatchers.h"

#include <gmock/gmock.h>

namespace BRASK::RP
{

namespace
{

using namespace TestSupport;
using testing::FloatNear;

class MatrixShadow : public PipelineScene
{
protected:
    void SetUp() override
    {
        feature = CreateAsset<MatrixMainLightShadow>();
        Use({feature});
        pipeline->supportsSoftShadows = true;
        camera = AddCamera("Main", {0, 5, -10}, Quaternion::Euler(20, 0, 0));
        sun = AddSun();
        AddCube("Rock", {0, 1, 5});
        // Read from right to left: points are moved relative to a light at (0, 40, -30), turned
        // into the sun's axes and mirrored in z, because view space looks along -z.
        view = Matrix4x4::Scale({1, 1, -1}) * Matrix4x4::Rotate(Quaternion::Inverse(sun->transform()->rotation())) *
               Matrix4x4::Translate({0, -40, 30});
        projection = Matrix4x4::Ortho(-20, 20, -20, 20, 0.1f, 80);
    }

    void TearDown() override { MatrixShadowCasterPass::useMatrixShadowPass = false; }

    // The view and projection do not depend on the arguments. A test can therefore tell which
    // results come from the matrices and which from the box.
    void Publish(Vector3 centre, float halfSize)
    {
        MatrixShadowCasterPass::useMatrixShadowPass = true;
        MatrixShadowCasterPass::customViewMatrix = view;
        MatrixShadowCasterPass::customProjectMatrix = projection;
        MatrixShadowCasterPass::customShadowParams = Vector4(centre, halfSize * halfSize);
    }

    // The span does not own its matrices, so it is fetched after the frame whose values are to be
    // checked.
    static std::span<const Matrix4x4> WorldToShadow()
    {
        return Shader::GetGlobalMatrixArray(Shader::PropertyToID("_MainLightWorldToShadow"));
    }

    Ref<MatrixMainLightShadow> feature;
    Ref<Camera> camera;
    Ref<Light> sun;
    Matrix4x4 view;
    Matrix4x4 projection;
};

TEST_F(MatrixShadow, WithoutPublishedMatricesThePipelineKeepsItsOwnShadow)
{
    StepFrame();
    EXPECT_FALSE(Executed<MatrixShadowCasterPass>());
    EXPECT_TRUE(Executed<MainLightShadowCasterPass>());
    EXPECT_TRUE(Shader::IsKeywordEnabled("_MAIN_LIGHT_SHADOWS"));
    ASSERT_EQ(CommandsOf(RenderCommandKind::DrawShadows).size(), 1);
}

TEST_F(MatrixShadow, RendersWithThePublishedMatricesAndSetsTheReceiverConstantsOfTheBox)
{
    Publish({1, 2, 3}, 20);
    StepFrame();
    EXPECT_TRUE(Executed<MatrixShadowCasterPass>());
    EXPECT_FALSE(Executed<MainLightShadowCasterPass>()) << "the pipeline's own main-light shadow is off";

    const ShaderProperties& globals = Shader::globals();
    const Vector4 params = globals.GetVector("_MainLightShadowParams");
    EXPECT_EQ(params.x, 0.75f) << "the light's strength";
    EXPECT_EQ(params.y, 0.0f);
    // The half size of 20 is published as 400, and the fade is the squared distance times z plus
    // w. It gives 1/399 - 1/399 = 0 at a squared distance of 1 and 400/399 - 1/399 = 1 at 400, the
    // edge of the box.
    EXPECT_THAT(params.z, FloatNear(1.0f / 399.0f, 1e-7f));
    EXPECT_THAT(params.w, FloatNear(-1.0f / 399.0f, 1e-7f));
    EXPECT_EQ(globals.GetVector("_CustomShadowCenter"), Vector4(1, 2, 3, 1));

    // Takes clip coordinates from -1..1 to texture coordinates 0..1: -1 * 0.5 + 0.5 = 0 and 1 *
    // 0.5 + 0.5 = 1.
    Matrix4x4 toTexture = Matrix4x4::Scale({0.5f, 0.5f, 0.5f});
    toTexture.SetColumn(3, {0.5f, 0.5f, 0.5f, 1});
    const std::span<const Matrix4x4> matrices = WorldToShadow();
    ASSERT_EQ(matrices.size(), 5);
    EXPECT_EQ(matrices[0], toTexture * (projection * view));
    // The box uses a single cascade, so the four slots after the first are zero.
    for (std::size_t index = 1; index < matrices.size(); ++index)
    {
        EXPECT_EQ(matrices[index], Matrix4x4::zero);
    }
    EXPECT_TRUE(Shader::IsKeywordEnabled("_MAIN_LIGHT_SHADOWS"));
    EXPECT_FALSE(Shader::IsKeywordEnabled("_MAIN_LIGHT_SHADOWS_CASCADE"));
    EXPECT_FALSE(Shader::IsKeywordEnabled("_CASTING_PUNCTUAL_LIGHT_SHADOW"));

    // Soft shadows: half-texel offsets of the 2048 map.
    const float half = 0.5f / 2048;
    // The two vectors pack four xy offsets, one towards each corner of a texel.
    EXPECT_EQ(globals.GetVector("_MainLightShadowOffset0"), Vector4(-half, -half, half, -half));
    EXPECT_EQ(globals.GetVector("_MainLightShadowOffset1"), Vector4(-half, half, half, half));
    EXPECT_EQ(globals.GetVector("_MainLightShadowmapSize"), Vector4(1.0f / 2048, 1.0f / 2048, 2048, 2048));

    const auto shadowmap = globals.GetTexture("_MainLightShadowmapTexture").As<RenderTexture>();
    ASSERT_TRUE(shadowmap);
    EXPECT_EQ(shadowmap, feature->pass->shadowmap());
    EXPECT_EQ(shadowmap->name(), "_MainLightShadowmapTexture");
    EXPECT_EQ(shadowmap->width(), 2048);
    EXPECT_EQ(shadowmap->depth(), 16);
    const auto draws = CommandsOf(RenderCommandKind::DrawShadows);
    ASSERT_EQ(draws.size(), 1);
    EXPECT_EQ(draws[0].matrix, view);
    EXPECT_EQ(draws[0].projection, projection);
    // The light's matrices apply to the shadow draw. After the frame the globals describe the
    // camera again, or later shading would use the light's point of view.
    EXPECT_EQ(globals.GetVector("_WorldSpaceCameraPos"), Vector4(camera->transform()->position(), 0));
    EXPECT_EQ(globals.GetMatrix("_WorldToCamera"), Matrix4x4::Scale({1, 1, -1}) * camera->worldToCameraMatrix());
    // The fitted split still culls the casters.
    EXPECT_GT(feature->pass->cascadeSplitDistances().w, 0);

    StepFrame();
    EXPECT_EQ(feature->pass->shadowmap(), shadowmap) << "the map is kept while its size stays";
    pipeline->mainLightShadowmapResolution = 1024;
    StepFrame();
    EXPECT_NE(feature->pass->shadowmap(), shadowmap);
    // The test still holds a reference to the old map, so this shows that the pass released it and
    // did not merely drop it.
    EXPECT_FALSE(shadowmap->IsCreated());
}

TEST_F(MatrixShadow, AReversedDepthBufferFlipsTheDepthRowAndMarksTheUnusedCascades)
{
    SystemInfo::usesReversedZBuffer = true;
    Publish({0, 0, 0}, 10);
    StepFrame();
    // The expected value is built with the flag off from a projection whose depth row was negated
    // by hand. With the flag on, GetShadowTransform has to reach the same matrix from the plain
    // projection.
    Matrix4x4 flipped = projection;
    flipped.SetRow(2, projection.GetRow(2) * -1.0f);
    SystemInfo::usesReversedZBuffer = false;
    const Matrix4x4 plain = MatrixShadowCasterPass::GetShadowTransform(flipped, view);
    SystemInfo::usesReversedZBuffer = true;
    EXPECT_EQ(MatrixShadowCasterPass::GetShadowTransform(projection, view), plain);
    const std::span<const Matrix4x4> matrices = WorldToShadow();
    ASSERT_EQ(matrices.size(), 5);
    EXPECT_EQ(matrices[0], plain);
    for (std::size_t index = 1; index < matrices.size(); ++index)
    {
        Matrix4x4 expected = Matrix4x4::zero;
        // With reversed depth an unused cascade is not entirely zero: its m22 is 1.
        expected.m22 = 1;
        EXPECT_EQ(matrices[index], expected);
    }
    SystemInfo::usesReversedZBuffer = false;
}

TEST_F(MatrixShadow, WithoutShadowsOrCastersAnEmptyMapLeavesFullLight)
{
    Publish({0, 0, 0}, 10);
    struct Case
    {
        const char* what;
        LightShadows shadows;
        bool caster;
    };
    for (const Case& test : {Case{"a light without shadows", LightShadows::None, true},
                             Case{"no caster in view", LightShadows::Hard, false}})
    {
        SCOPED_TRACE(test.what);
        // Both settings are written in each round, so the second case does not inherit the missing
        // shadows of the first.
        sun->shadows = test.shadows;
        camera->cullingMask = test.caster ? Layers::k_Everything : 0;
        // Switched off beforehand, so finding the keyword on afterwards proves that this frame set
        // it even with an empty map.
        Shader::DisableKeyword("_MAIN_LIGHT_SHADOWS");
        StepFrame();
        EXPECT_TRUE(Executed<MatrixShadowCasterPass>());
        EXPECT_TRUE(feature->pass->isEmpty());
        EXPECT_TRUE(Shader::IsKeywordEnabled("_MAIN_LIGHT_SHADOWS"));
        EXPECT_EQ(Shader::globals().GetVector("_MainLightShadowParams"), Vector4(1, 0, 1, 0));
        // The size vector of a 1 x 1 map: 1/1, 1/1, 1, 1.
        EXPECT_EQ(Shader::globals().GetVector("_MainLightShadowmapSize"), Vector4(1, 1, 1, 1));
        const Ref<Texture> empty = Shader::globals().GetTexture("_MainLightShadowmapTexture");
        EXPECT_EQ(empty, feature->pass->emptyShadowmap());
        EXPECT_EQ(empty->width(), 1);
        EXPECT_TRUE(CommandsOf(RenderCommandKind::DrawShadows).empty());
    }
}

TEST_F(MatrixShadow, IsNotEnqueuedWithoutShadowSupportAndWarnsOfAMainLightThatIsNotDirectional)
{
    Publish({0, 0, 0}, 10);
    SystemInfo::supportsShadows = false;
    StepFrame();
    EXPECT_FALSE(Executed<MatrixShadowCasterPass>());
    // Support is restored before the asset's setting is turned off, so each condition is shown to
    // keep the pass out by itself.
    SystemInfo::supportsShadows = true;
    pipeline->supportsMainLightShadows = false;
    StepFrame();
    EXPECT_FALSE(Executed<MatrixShadowCasterPass>());
    pipeline->supportsMainLightShadows = true;

    const LogCapture log;
    sun->type = LightType::Spot;
    StepFrame();
    EXPECT_EQ(log.Count("Only directional lights are supported as main light."), 1);
    EXPECT_FALSE(feature->pass->isEmpty()) << "and is rendered with the published matrices all the same";
    EXPECT_EQ(CommandsOf(RenderCommandKind::DrawShadows).size(), 1);
}

/// Destroys the sun when it executes, before the shadows are rendered.
struct SunBreaker : ScriptableRenderPass
{
    // This event places the destruction after the passes were set up with a living sun and before
    // the shadow map is drawn.
    SunBreaker() { renderPassEvent = RenderPassEvent::BeforeRenderingShadows; }
    void Execute(ScriptableRenderer&, RenderingData&) override
    {
        if (sun)
        {
            DestroyImmediate(sun->sceneObject());
        }
    }

    // Static, so a test can name the victim without reaching the pass that the feature creates.
    // While it is null the pass does nothing.
    inline static Ref<Light> sun;
};

struct SunBreakerFeature : ScriptableRendererFeature
{
    void Create() override { pass = New<SunBreaker>(); }
    void AddRenderPasses(ScriptableRenderer& renderer, RenderingData&) override { renderer.EnqueuePass(pass); }

    Ref<SunBreaker> pass;
};

PMR_REFLECT(SunBreakerFeature, ScriptableRendererFeature)
{
}

TEST_F(MatrixShadow, AMainLightDestroyedAfterSetUpLeavesTheEmptyMap)
{
    const auto breaker = CreateAsset<SunBreakerFeature>();
    // The breaker is listed first, so its pass is enqueued ahead of the shadow pass.
    Use({breaker, feature});
    Publish({0, 0, 0}, 10);
    SunBreaker::sun = sun;
    StepFrame();
    // The static reference would otherwise last into later tests.
    SunBreaker::sun = nullptr;
    EXPECT_TRUE(Executed<MatrixShadowCasterPass>());
    EXPECT_EQ(Shader::globals().GetTexture("_MainLightShadowmapTexture"), feature->pass->emptyShadowmap());
    EXPECT_TRUE(CommandsOf(RenderCommandKind::DrawShadows).empty());
}

TEST(MatrixShadowFade, ScaleAndBiasOfTheLinearDistanceFade)
{
    float scale = 0;
    float bias = 0;
    // The fade starts at (1 - 0.95)² * 400 = 1, which leaves a range of 399.
    MatrixShadowCasterPass::GetScaleAndBiasForLinearDistanceFade(400, 0.95f, scale, bias);
    EXPECT_THAT(scale, FloatNear(1.0f / 399.0f, 1e-7f));
    EXPECT_THAT(bias, FloatNear(-1.0f / 399.0f, 1e-7f));
    // A border close to zero gets a fixed steep slope: 50 * 1000 - 50000 = 0, and 1 is reached at
    // 50.001. The fade is thus almost a hard step at the given distance.
    MatrixShadowCasterPass::GetScaleAndBiasForLinearDistanceFade(50, 0.00001f, scale, bias);
    EXPECT_EQ(scale, 1000);
    EXPECT_EQ(bias, -50000);
}

} // namespace

} // namespace BRASK::RP
