/*
 * Checks a planar reflection against a main camera above a water plane, one stepped frame at a
 * time. SetUp creates both, sets known engine switches and hooks the start of camera rendering,
 * where Seen takes what holds during the reflection's turn. Tests step a frame and compare that
 * record with the state left afterwards, or change the plane, distance, precision or cameras and
 * step again. The reflection camera and its texture come into being during a frame, so a test must
 * step before it reads them.
 */
#include "Engine/Rendering/GL.h"
#include "Engine/Rendering/LODGroup.h"
#include "Engine/Rendering/LineRenderer.h"
#include "Engine/Rendering/PipelineCameraData.h"
#include "Engine/Rendering/QualitySettings.h"
#include "Engine/Rendering/RenderPipeline.h"
#include "Engine/Rendering/ShaderProperties.h"
#include "Engine/Scenes/Transform.h"
#include "RenderSystem/Runtime/Pipeline/Assist/PlannarReflection.h"
#include "TestSupport/AllocationCounter.h"
#include "TestSupport/Authoring.h"
#include "TestSupport/Frames.h"
#include "TestSupport/LogCapture.h"
#include "TestSupport/MathsMatchers.h"

#include <gmock/gmock.h>

namespace BRASK::RP
{

namespace
{

using namespace TestSupport;

// Compares with a tolerance, because the expected matrix is itself a rounded product; a failure
// names its row.
void ExpectNear(const Matrix4x4& actual, const Matrix4x4& expected)
{
    for (int row = 0; row < 4; ++row)
    {
        EXPECT_THAT(actual.GetRow(row), IsNear(expected.GetRow(row))) << "row " << row;
    }
}

/// The engine's switches as the reflection camera's turn saw them.
struct Seen
{
    // The starting values differ from those expected in a turn (1, 1.0 and true), so a handler
    // that did not run cannot pass.
    int turns = 0;
    int maxLod = -1;
    float lodBias = 0.0f;
    bool invertCulling = false;
    Ref<Texture> globalTexture;
};

/// A main camera over a water plane at height 2 that faces up through its forward axis turned to +y.
class PlanarReflectionScene : public testing::Test
{
protected:
    void SetUp() override
    {
        main = SceneObject::Create("Main")->AddComponent<Camera>();
        main->sceneObject()->setTag("MainCamera");
        main->transform()->SetPositionAndRotation({0, 20, -30}, Quaternion::Euler(30, 10, 0));
        // Created asleep so that the plane's pose and the layer mask are in place before the
        // component first becomes active.
        reflection = AddAsleep<PlannarReflection>("Water");
        reflection->transform()->SetPositionAndRotation({0, 2, 0}, Quaternion::Euler(-90, 0, 0));
        reflection->reflectLayers = Layers::MaskOf(0) | Layers::MaskOf(7);
        reflection->sceneObject()->SetActive(true);
        // The reflection's turn should see 1 and 1.0 instead, and these values must be back once
        // the frame is over.
        QualitySettings::maximumLODLevel = 0;
        QualitySettings::lodBias = 2.0f;
        RenderPipeline::onBeginCameraRendering() += [this](const Ref<Camera>& camera) {
            // The reflection camera is asked for at each call, since it does not exist yet at
            // SetUp and can be given up and made again during a test.
            if (camera == reflection->reflectionCamera())
            {
                ++seen.turns;
                seen.maxLod = QualitySettings::maximumLODLevel;
                seen.lodBias = QualitySettings::lodBias;
                seen.invertCulling = GL::invertCulling();
            }
            // Taken as the main camera begins, so it holds the reflection only if that was
            // published earlier in the frame.
            if (camera == main)
            {
                seen.globalTexture = Shader::globals().GetTexture("_ReflectionTexture");
            }
        };
    }

    Ref<Camera> main;
    Ref<PlannarReflection> reflection;
    Seen seen;
};

TEST_F(PlanarReflectionScene, RendersTheMirroredViewOnceALateFrameWithTheEngineLowered)
{
    StepFrame();

    const Ref<Camera> mirrored = reflection->reflectionCamera();
    ASSERT_TRUE(mirrored);
    EXPECT_EQ(mirrored->name(), "Water Planar Reflection Camera");
    EXPECT_EQ(mirrored->sceneObject()->hideFlags, HideFlags::HideAndDontSave);
    EXPECT_FALSE(mirrored->enabled());
    EXPECT_EQ(mirrored->depth, -10.0f);
    EXPECT_EQ(mirrored->clearFlags, CameraClearFlags::SolidColor);
    EXPECT_EQ(mirrored->backgroundColor, Color(0, 0, 0, 0));
    EXPECT_FALSE(mirrored->useOcclusionCulling);
    EXPECT_EQ(mirrored->cullingMask, reflection->reflectLayers);
    const Ref<PipelineCameraData> data = mirrored->GetComponent<PipelineCameraData>();
    ASSERT_TRUE(data);
    EXPECT_FALSE(data->renderShadows);
    EXPECT_FALSE(data->requiresDepthTexture);
    EXPECT_FALSE(data->requiresOpaqueTexture);
    EXPECT_EQ(data->rendererIndex(), 0);

    // The plane y = 2 (n = (0, 1, 0), d = -2) mirrors y to 4 - y.
    Matrix4x4 mirror = Matrix4x4::identity;
    mirror.SetRow(1, {0, -1, 0, 4});
    // The mirror stands on the right of the product, so a world point is reflected first and then
    // taken into the main camera's view. The main camera's eye at height 20 thus becomes one at 4
    // - 20 = -16, 18 below the plane instead of 18 above it.
    ExpectNear(mirrored->worldToCameraMatrix(), main->worldToCameraMatrix() * mirror);
    EXPECT_EQ(mirrored->aspect(), main->aspect());

    const Ref<RenderTexture> texture = reflection->reflectionTexture();
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->descriptor(), (RenderTextureDescriptor{.width = 1920,
                                                              .height = 1080,
                                                              .colorFormat = RenderTextureFormat::ARGB32,
                                                              .depthBufferBits = 16,
                                                              .sRGB = true}));
    EXPECT_EQ(mirrored->targetTexture, texture);

    // One turn of its own in the late update; the frame's render passes the switched-off camera over.
    EXPECT_EQ(seen.turns, 1);
    EXPECT_EQ(mirrored->renderCount(), 1);
    EXPECT_EQ(seen.maxLod, 1);
    EXPECT_EQ(seen.lodBias, 1.0f);
    // A mirror reverses the winding of triangles, so culling is inverted for this turn and must be
    // plain again after it.
    EXPECT_TRUE(seen.invertCulling);
    EXPECT_EQ(QualitySettings::maximumLODLevel, 0);
    EXPECT_EQ(QualitySettings::lodBias, 2.0f);
    EXPECT_FALSE(GL::invertCulling());
    EXPECT_EQ(seen.globalTexture, Ref<Texture>(texture));

    // A second frame adds one turn and keeps the texture, so it is not made anew while its size
    // stands.
    StepFrame();
    EXPECT_EQ(seen.turns, 2);
    EXPECT_EQ(reflection->reflectionTexture(), texture);
}

TEST_F(PlanarReflectionScene, TheLoweredLevelOfDetailDrawsFewerRenderersInTheReflection)
{
    // A group on the water where the main camera looks, 36 ahead: four units tall, it covers 0.096 of the view there,
    // 0.19 with the bias of 2, which draws its finest level of three renderers; the reflection draws its second.
    const Vector3 onWater = main->ViewportToWorldPoint({0.5f, 0.5f, 36});
    const auto group = SceneObject::Create("Rock")->AddComponent<LODGroup>();
    group->transform()->setPosition({onWater.x, 2.5f, onWater.z});
    group->size = 4;
    std::vector<Ref<Renderer>> fine;
    for (int part = 0; part < 3; ++part)
    {
        const auto renderer = SceneObject::Create("Part", group->transform())->AddComponent<LineRenderer>();
        renderer->positions = {group->transform()->position()};
        fine.push_back(renderer);
    }
    const auto coarse = SceneObject::Create("Coarse", group->transform())->AddComponent<LineRenderer>();
    coarse->positions = {group->transform()->position()};
    // The number of a level is the least share of the view it is drawn at. With the bias, 0.19
    // clears 0.1 and the fine level is drawn; at a bias of 1, 0.096 falls between 0.1 and 0.01,
    // which gives the coarse one.
    group->lods = {{0.1f, fine}, {0.01f, {coarse}}};
    StepFrame();

    const Ref<Camera> mirrored = reflection->reflectionCamera();
    ASSERT_TRUE(mirrored);
    EXPECT_THAT(main->drawnRenderers(), testing::IsSupersetOf(fine));
    EXPECT_THAT(main->drawnRenderers(), testing::Not(testing::Contains(Ref<Renderer>(coarse))));
    EXPECT_THAT(mirrored->drawnRenderers(), testing::ElementsAre(Ref<Renderer>(coarse)));
    EXPECT_LT(mirrored->drawnRenderers().size(), main->drawnRenderers().size());
}

TEST_F(PlanarReflectionScene, ASteadyFrameAllocatesNothing)
{
    // The first frames create the camera and the texture, so they are kept out of the count.
    StepFrames(3);
    const int turns = reflection->reflectionCamera()->renderCount();
    const AllocationCounter allocations;
    StepFrame();
    EXPECT_EQ(allocations.count(), 0u);
    // The camera did take its turn, so the zero is not that of a frame without a reflection.
    EXPECT_EQ(reflection->reflectionCamera()->renderCount(), turns + 1);
}

TEST_F(PlanarReflectionScene, PlaneOffsetAndUpAxisMoveThePlane)
{
    // With Up the normal is the object's own up axis, so an unrotated object lies flat. Its height
    // 1 and the offset 0.5 give the plane, whatever the water object's height of 2.
    reflection->normalDir = PlannarReflection::NormalDir::Up;
    reflection->targetPlane = SceneObject::Create("Tilted");
    reflection->targetPlane->transform()->SetPositionAndRotation({0, 1, 0}, Quaternion::identity);
    reflection->m_planeOffset = 0.5f;
    StepFrame();

    // The plane y = 1.5 mirrors y to 3 - y.
    Matrix4x4 mirror = Matrix4x4::identity;
    mirror.SetRow(1, {0, -1, 0, 3});
    ExpectNear(reflection->reflectionCamera()->worldToCameraMatrix(), main->worldToCameraMatrix() * mirror);
}

TEST_F(PlanarReflectionScene, GivesUpItsCameraAndTextureOutOfRange)
{
    const int temporaries = RenderTexture::temporaryCount();
    StepFrame();
    const Ref<Camera> mirrored = reflection->reflectionCamera();
    EXPECT_EQ(RenderTexture::temporaryCount(), temporaries + 1);

    main->transform()->setPosition({0, 152, 0}); // 150 above the plane.
    StepFrame();
    EXPECT_FALSE(reflection->reflectionCamera());
    EXPECT_FALSE(reflection->reflectionTexture());
    // The reference was taken while the camera lived; that it now tests false shows the camera
    // destroyed, not only let go by the reflection.
    EXPECT_FALSE(mirrored);
    EXPECT_EQ(RenderTexture::temporaryCount(), temporaries);

    // At 149.9 above the plane the camera comes back, so 150 is the near edge of what counts as
    // out of range to within a tenth.
    main->transform()->setPosition({0, 151.9f, 0});
    StepFrame();
    EXPECT_TRUE(reflection->reflectionCamera());
    // A main camera that draws no layer makes the reflection give up its camera just as distance
    // does.
    main->cullingMask = 0;
    StepFrame();
    EXPECT_FALSE(reflection->reflectionCamera());
}

TEST_F(PlanarReflectionScene, APrecisionReleasesTheTextureForOneOfTheNewSize)
{
    StepFrame();
    const int temporaries = RenderTexture::temporaryCount();
    // The release happens at once, before any frame. The next frame makes the new texture at 1920
    // * 0.5 = 960 by 1080 * 0.5 = 540.
    reflection->setPrecision(0.5f);
    EXPECT_EQ(reflection->precision(), 0.5f);
    EXPECT_FALSE(reflection->reflectionTexture());
    EXPECT_EQ(RenderTexture::temporaryCount(), temporaries - 1);
    StepFrame();
    ASSERT_TRUE(reflection->reflectionTexture());
    EXPECT_EQ(reflection->reflectionTexture()->width(), 960);
    EXPECT_EQ(reflection->reflectionTexture()->height(), 540);
}

TEST_F(PlanarReflectionScene, ARaisingRenderPutsTheEngineBack)
{
    StepFrame();
    reflection->setPrecision(-1.0f); // A texture of negative size cannot be made.
    const LogCapture log;
    StepFrame();
    // StepFrame returns despite the failure: the error is logged once, and the switches lowered
    // for the reflection are back at SetUp's values.
    EXPECT_EQ(log.errors().size(), 1u);
    EXPECT_EQ(QualitySettings::maximumLODLevel, 0);
    EXPECT_EQ(QualitySettings::lodBias, 2.0f);
    EXPECT_FALSE(GL::invertCulling());
}

TEST_F(PlanarReflectionScene, WithoutAPlaneItLogsAndRendersNothingNew)
{
    StepFrame();
    reflection->targetPlane = nullptr;
    const LogCapture log;
    StepFrame();
    EXPECT_TRUE(log.Contains("target plane is null!"));
    // The one turn comes from the frame before the plane was taken away; the frame after it adds
    // none.
    EXPECT_EQ(seen.turns, 1);
}

TEST_F(PlanarReflectionScene, TakesTheLastCameraFoundByTag)
{
    // Both cameras carry the tag and this one is added later. After its destruction the next frame
    // returns to the main camera, so the target is not fixed by the first lookup.
    const auto other = SceneObject::Create("Other")->AddComponent<Camera>();
    other->sceneObject()->setTag("MainCamera");
    StepFrame();
    EXPECT_EQ(reflection->targetCamera(), other);
    DestroyImmediate(other->sceneObject());
    StepFrame();
    EXPECT_EQ(reflection->targetCamera(), main);
}

} // namespace
} // namespace BRASK::RP
