/*
 * Checks in which order cameras execute their commands in a stepped frame, how directional shadows
 * are fitted to a view, and when a render texture handle is replaced. In the command buffer tests
 * a feature enqueues marking passes or cameras hold buffers of their own, StepFrame renders, and
 * Trace turns what a camera executed into strings that show the order. The shadow tests step no
 * frame: they place a camera and a light, ask for the fit directly, and compare the returned
 * matrices and sphere with geometry worked out in the test.
 */
#include "Base/Reflection/Reflect.h"
#include "Engine/Rendering/Graphics.h"
#include "Engine/Rendering/Light.h"
#include "Engine/Rendering/RendererFeatures.h"
#include "Engine/Rendering/ShadowUtils.h"
#include "TestSupport/Frames.h"
#include "TestSupport/MathsMatchers.h"

#include <array>
#include <random>

#include <gmock/gmock.h>

namespace Engine
{

namespace
{

using namespace TestSupport;
using testing::ElementsAre;

/// A pass that sets a global float to its event, through the camera's buffer.
struct MarkingPass : ScriptableRenderPass
{
    explicit MarkingPass(RenderPassEvent event) { renderPassEvent = event; }

    void Execute(ScriptableRenderer&, RenderingData& data) override
    {
        // The value written is the pass's own event number, so the trace tells which pass ran and
        // the global keeps the number of the last one.
        data.commandBuffer->SetGlobalFloat(Shader::PropertyToID("_Pass"), static_cast<float>(renderPassEvent));
    }
};

struct MarkingFeature : ScriptableRendererFeature
{
    void Create() override
    {
        // Deliberately out of order: the events are 600, 300 and 450, so a trace of 300, 450, 600
        // can only come from sorting by event, not from the order of enqueueing.
        passes = {New<MarkingPass>(RenderPassEvent::AfterRenderingPostProcessing),
                  New<MarkingPass>(RenderPassEvent::AfterRenderingOpaques),
                  New<MarkingPass>(RenderPassEvent::BeforeRenderingTransparents)};
    }
    void AddRenderPasses(ScriptableRenderer& renderer, RenderingData&) override
    {
        for (const Ref<MarkingPass>& pass : passes)
        {
            renderer.EnqueuePass(pass);
        }
    }

    std::vector<Ref<MarkingPass>> passes;
};

PMR_REFLECT(MarkingFeature, ScriptableRendererFeature)
{
}

/// The kinds and the float values of what the camera executed, as "kind:value".
std::vector<std::string> Trace(const Camera& camera)
{
    std::vector<std::string> trace;
    for (const RenderCommand& command : camera.executedCommands())
    {
        // Gives "float 300", "keyword NAME" or plain "other". The float is cut to a whole number,
        // which loses nothing for event numbers.
        trace.push_back(
            command.kind == RenderCommandKind::SetGlobalFloat
                ? "float " + std::to_string(static_cast<int>(command.value))
                : (command.kind == RenderCommandKind::EnableShaderKeyword ? "keyword " + command.text : "other"));
    }
    return trace;
}

Ref<Camera> AddCamera(std::string name, float depth = 0)
{
    const Ref<Camera> camera = SceneObject::Create(std::move(name))->AddComponent<Camera>();
    camera->depth = depth;
    return camera;
}

TEST(CommandBuffers, ACamerasBuffersRunAtTheirEventsBetweenThePassesEveryFrame)
{
    const auto data = CreateAsset<UniversalRendererData>();
    data->rendererFeatures = {CreateAsset<MarkingFeature>()};
    const auto pipeline = CreateAsset<UniversalRenderPipelineAsset>();
    pipeline->rendererDataList = {data};
    RenderPipeline::setAsset(pipeline);
    const auto camera = AddCamera("Main");
    const auto opaque = New<CommandBuffer>("Opaque");
    opaque->EnableShaderKeyword("AFTER_OPAQUE");
    const auto alpha = New<CommandBuffer>("Alpha");
    alpha->EnableShaderKeyword("AFTER_ALPHA");
    // Added later event first, so that the expected order has to come from the events and not from
    // the order of adding.
    camera->AddCommandBuffer(CameraEvent::AfterForwardAlpha, alpha);
    camera->AddCommandBuffer(CameraEvent::AfterForwardOpaque, opaque);

    // The opaque buffer belongs between the passes at 300 and 450, and the alpha buffer between
    // those at 450 and 600.
    const std::vector<std::string> expected{"float 300", "keyword AFTER_OPAQUE", "float 450", "keyword AFTER_ALPHA",
                                            "float 600"};
    StepFrame();
    EXPECT_EQ(Trace(*camera), expected);
    EXPECT_TRUE(Shader::IsKeywordEnabled("AFTER_ALPHA"));
    EXPECT_EQ(Shader::globals().GetFloat("_Pass"), 600.0f);
    // Switched off by hand so that the check after the next frame proves the buffer ran again.
    // Without this the keyword would still be on from the first frame.
    Shader::DisableKeyword("AFTER_OPAQUE");
    StepFrame();
    EXPECT_EQ(Trace(*camera), expected) << "replayed in every turn";
    EXPECT_TRUE(Shader::IsKeywordEnabled("AFTER_OPAQUE"));

    camera->RemoveCommandBuffer(CameraEvent::AfterForwardOpaque, opaque);
    // Removal names both an event and a buffer, so the buffer at the other event has to stay.
    EXPECT_THAT(camera->GetCommandBuffers(CameraEvent::AfterForwardAlpha), ElementsAre(alpha));
    EXPECT_TRUE(camera->GetCommandBuffers(CameraEvent::AfterForwardOpaque).empty());
    StepFrame();
    EXPECT_EQ(Trace(*camera), (std::vector<std::string>{"float 300", "float 450", "keyword AFTER_ALPHA", "float 600"}));
}

TEST(CommandBuffers, ImmediateDrawsReachEveryCameraOfThisFrameOnlyAndBuffersRunWithoutARenderer)
{
    const auto first = AddCamera("First");
    const auto second = AddCamera("Second", 1);
    const auto buffer = New<CommandBuffer>();
    buffer->EnableShaderKeyword("OWN");
    second->AddCommandBuffer(CameraEvent::AfterForwardOpaque, buffer);
    // Queued once, outside any camera: the next frame has to run it in both cameras' turns, and
    // the frame after that in neither.
    Graphics::DrawMesh(New<Mesh>(), Matrix4x4::identity, nullptr);
    StepFrame();
    EXPECT_THAT(Trace(*first), ElementsAre("other"));
    // The camera's own buffer comes before the immediate draw, which Trace shows as "other"
    // because it knows only floats and keywords by name.
    EXPECT_THAT(Trace(*second), ElementsAre("keyword OWN", "other")) << "the default pipeline has no renderer";
    EXPECT_EQ(second->executedCommands().back().kind, RenderCommandKind::DrawMesh);
    StepFrame();
    EXPECT_TRUE(first->executedCommands().empty()) << "this frame only";
    EXPECT_TRUE(Graphics::frameCommands().commands().empty());
}

TEST(ShadowFit, FitsTheViewInASphereSnappedToTexelsTheSameWayEveryTime)
{
    const auto camera = AddCamera("Main");
    camera->transform()->setPosition({3, 10, -7});
    camera->transform()->setRotation(Quaternion::Euler(35, 20, 0));
    const auto light = SceneObject::Create("Sun")->AddComponent<Light>();
    light->transform()->setRotation(Quaternion::Euler(50, -30, 0));
    const CameraData data{.camera = camera};
    Matrix4x4 view;
    Matrix4x4 projection;
    ShadowSplitData split;
    // One cascade, index 0 of 1, that covers the whole 40 units of shadow distance on a map of
    // 1024 texels, with a near plane at 0.2.
    ASSERT_TRUE(ShadowUtils::ComputeDirectionalShadowMatricesAndCullingPrimitives(data, *light, 0, 1, {1, 0, 0}, 1024,
                                                                                  0.2f, 40, view, projection, split));
    const Vector3 centre = split.cullingSphere.xyz();
    const float radius = split.cullingSphere.w;
    // Three corners of the view at the full shadow distance. The 1 percent of slack allows for
    // rounding.
    for (const Vector2 corner : {Vector2(0, 0), Vector2(1, 1), Vector2(0, 1)})
    {
        EXPECT_LE((camera->ViewportToWorldPoint(Vector3(corner, 40)) - centre).magnitude(), radius * 1.01f);
    }
    // The box is wider than the sphere by the one texel that snapping may move the centre.
    const float half = radius * 1024 / 1022;
    // The sphere spans 1022 of the 1024 texels, which leaves one on each side: a radius of 51.1
    // gives a half width of 51.2 and a texel of 0.1. In depth the box starts at the near plane and
    // is exactly one sphere diameter long.
    EXPECT_EQ(projection, Matrix4x4::Ortho(-half, half, -half, half, 0.2f, 0.2f + 2 * radius));
    const Vector3 inView = view.MultiplyPoint3x4(centre);
    // View space looks along -z, so the centre sits one radius beyond the near plane, at a
    // negative z.
    EXPECT_NEAR(inView.z, -(radius + 0.2f), 1e-3f) << "the sphere lies in front of the near plane";
    const float texel = 2 * half / 1024;
    // Snapping happens along the light's own axes, so the centre is turned into them before it is
    // measured against the texel grid.
    const Vector3 local = Quaternion::Inverse(light->transform()->rotation()) * centre;
    // std::remainder measures to the nearest multiple and may be negative. A centre a hair below a
    // grid line therefore gives almost 0, where std::fmod would give almost a whole texel.
    EXPECT_NEAR(std::remainder(local.x, texel), 0, 1e-3f * texel + 1e-5f);

    Matrix4x4 again;
    Matrix4x4 againProjection;
    ShadowSplitData againSplit;
    ShadowUtils::ComputeDirectionalShadowMatricesAndCullingPrimitives(data, *light, 0, 1, {1, 0, 0}, 1024, 0.2f, 40,
                                                                      again, againProjection, againSplit);
    // The same input has to give an equal matrix, since the fit may not depend on an earlier call.
    EXPECT_EQ(again, view);
    EXPECT_FALSE(ShadowUtils::ComputeDirectionalShadowMatricesAndCullingPrimitives(data, *light, 0, 1, {1, 0, 0}, 0,
                                                                                   0.2f, 40, view, projection, split))
        << "no resolution, no fit";
    // Two tiles of 1024 fit side by side in 2048 by 1024, and four fit two by two in 2048 by 2048.
    EXPECT_EQ(ShadowUtils::GetMaxTileResolutionInAtlas(2048, 1024, 2), 1024);
    EXPECT_EQ(ShadowUtils::GetMaxTileResolutionInAtlas(2048, 2048, 4), 1024);
}

/// Where cascade `index` of `count` begins and ends, in distances from the camera.
Vector2 SliceOf(const Camera& camera, int index, int count, Vector3 ratios, float shadowDistance)
{
    // Shadows end at the shadow distance or at the far plane, whichever is nearer, and the ratios
    // are fractions of that length. With ratios 0.067, 0.2 and 0.467 and a length of 100, cascade
    // 1 of 4 runs from 6.7 to 20.
    const float farthest = std::min(shadowDistance, camera.farClipPlane);
    const std::array<float, 5> splits{0, ratios.x, ratios.y, ratios.z, 1};
    const float begin = std::max(camera.nearClipPlane, splits[static_cast<std::size_t>(index)] * farthest);
    // The last cascade ends at the full length whatever its ratio says: cascade 1 of 2 ends at
    // 100, not at 20. The outer max keeps the end from falling before the begin when the near
    // plane lies past the split: with a near plane at 2 and a length of 10, cascade 0 would end at
    // 0.67 and becomes the empty slice from 2 to 2.
    const float end =
        std::max(begin, (index == count - 1 ? 1.0f : splits[static_cast<std::size_t>(index + 1)]) * farthest);
    return {begin, end};
}

TEST(ShadowFit, EveryCornerOfTheSliceStaysInTheBoxAfterSnapping)
{
    const auto camera = AddCamera("Main");
    const auto light = SceneObject::Create("Sun")->AddComponent<Light>();
    // A fixed seed, so that a failing trial comes back on the next run with the same standard
    // library.
    std::mt19937 random(2024);
    const auto uniform = [&](float low, float high) {
        return std::uniform_real_distribution<float>(low, high)(random);
    };
    const Vector3 ratios(0.067f, 0.2f, 0.467f);
    int corners = 0;
    int outside = 0;
    float worstTexels = 0;
    for (int trial = 0; trial < 10'000; ++trial)
    {
        camera->transform()->SetPositionAndRotation(
            {uniform(-500, 500), uniform(-50, 200), uniform(-500, 500)},
            Quaternion::Euler(uniform(-89, 89), uniform(-180, 180), uniform(-30, 30)));
        camera->fieldOfView = uniform(20, 100);
        camera->nearClipPlane = uniform(0.05f, 2);
        camera->farClipPlane = uniform(50, 1000);
        camera->setAspect(uniform(0.5f, 2.5f));
        light->transform()->setRotation(Quaternion::Euler(uniform(10, 90), uniform(-180, 180), 0));
        // Runs through 256, 512, 1024, 2048 and 4096.
        const int resolution = 256 << (trial % 5);
        const int count = 1 + trial % 4;
        // Dividing by 4 first keeps the index from moving in step with the count, so each count
        // meets each of its indices. Trial 7, for example, has a count of 4 and an index of 1.
        const int index = (trial / 4) % count;
        const float shadowDistance = uniform(10, 150);
        Matrix4x4 view;
        Matrix4x4 projection;
        ShadowSplitData split;
        ASSERT_TRUE(ShadowUtils::ComputeDirectionalShadowMatricesAndCullingPrimitives(
            {.camera = camera}, *light, index, count, ratios, resolution, 0.2f, shadowDistance, view, projection,
            split));
        const Vector2 slice = SliceOf(*camera, index, count, ratios, shadowDistance);
        // In a symmetric orthographic projection m00 is 2 / (right - left), which is one over the
        // half width.
        const float halfWidth = 1 / projection.m00;
        const float texel = 2 * halfWidth / static_cast<float>(resolution);
        for (const float distance : {slice.x, slice.y})
        {
            for (const Vector2 corner : {Vector2(0, 0), Vector2(1, 0), Vector2(0, 1), Vector2(1, 1)})
            {
                const Vector3 inLight = view.MultiplyPoint3x4(camera->ViewportToWorldPoint(Vector3(corner, distance)));
                // How far the point lies past the nearest side of the box; negative when it is
                // inside. Only the two sideways axes count here, and the depth is checked on its
                // own below.
                const float beyond = std::max(std::abs(inLight.x), std::abs(inLight.y)) - halfWidth;
                ++corners;
                outside += beyond > 0 ? 1 : 0;
                // Measured in texels, so that trials of different resolution and size can be
                // compared in one figure.
                worstTexels = std::max(worstTexels, beyond / texel);
                EXPECT_LE(-inLight.z, 0.2f + 2 * split.cullingSphere.w + 1e-3f);
            }
        }
    }
    // Eight corners, four at each end of the slice, in each of 10,000 trials. The sum shows that
    // no trial was skipped, without which a count of 0 outside would prove little.
    EXPECT_EQ(corners, 80'000);
    EXPECT_EQ(outside, 0) << "the worst lies " << worstTexels << " texels outside";
}

TEST(ShadowFit, FollowsTheMatricesThatTheCameraWasGiven)
{
    const auto model = AddCamera("Model");
    model->transform()->SetPositionAndRotation({3, 10, -7}, Quaternion::Euler(35, 20, 0));
    const auto told = AddCamera("Told");
    told->transform()->SetPositionAndRotation({-40, 3, 60}, Quaternion::Euler(0, 200, 0));
    // The transform of this camera stands elsewhere and faces another way, so the two fits can
    // agree only if the fit reads the given matrix instead of the transform.
    told->setWorldToCameraMatrix(model->worldToCameraMatrix());
    const auto light = SceneObject::Create("Sun")->AddComponent<Light>();
    light->transform()->setRotation(Quaternion::Euler(50, -30, 0));
    const auto fit = [&](const Ref<Camera>& camera) {
        Matrix4x4 view;
        Matrix4x4 projection;
        ShadowSplitData split;
        // EXPECT and not ASSERT, because ASSERT returns without a value and this lambda has to
        // return the sphere.
        EXPECT_TRUE(ShadowUtils::ComputeDirectionalShadowMatricesAndCullingPrimitives(
            {.camera = camera}, *light, 0, 1, {1, 0, 0}, 1024, 0.2f, 40, view, projection, split));
        return split.cullingSphere;
    };
    EXPECT_THAT(fit(told), IsNear(fit(model), 1e-3f));
}

TEST(RenderTextureHandles, AreMadeAnewOnlyWhenWhatTheyAreChanges)
{
    Ref<RenderTexture> handle;
    const RenderTextureDescriptor descriptor{.width = 64, .height = 32};
    EXPECT_TRUE(RenderingUtils::ReAllocateIfNeeded(handle, descriptor, FilterMode::Point, TextureWrapMode::Clamp, "A"));
    // This second reference keeps the old texture alive after the handle is replaced, so that its
    // release can still be checked below.
    const Ref<RenderTexture> first = handle;
    EXPECT_FALSE(
        RenderingUtils::ReAllocateIfNeeded(handle, descriptor, FilterMode::Point, TextureWrapMode::Clamp, "A"));
    EXPECT_EQ(handle, first);
    // Only the filter mode differs from the call before, and that alone has to bring a new
    // texture.
    EXPECT_TRUE(
        RenderingUtils::ReAllocateIfNeeded(handle, descriptor, FilterMode::Bilinear, TextureWrapMode::Clamp, "A"));
    EXPECT_FALSE(first->IsCreated()) << "the old one is released";
    EXPECT_EQ(handle->name(), "A");
    EXPECT_EQ(handle->filterMode, FilterMode::Bilinear);
}

} // namespace

} // namespace Engine
