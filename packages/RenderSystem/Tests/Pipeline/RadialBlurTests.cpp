/*
 * Checks on which cameras the radial blur runs, what it records and which values reach its
 * material. SetUp lists the feature in a pipeline and adds two game cameras and three of other
 * kinds; a handler at the end of each camera's turn notes whether the blur pass ran. Tests add
 * volumes if they need them, step a frame and read the blurred map, the commands or the material.
 * One material serves both game cameras, so it shows the values of the last one blurred.
 */
#include "PipelineScene.h"

#include "RenderSystem/Runtime/Pipeline/Features/RadialBlurFeature.h"
#include "TestSupport/Frames.h"

#include <gmock/gmock.h>

#include <map>

namespace Renderfeature::VolumeStack
{

namespace
{

using namespace TestSupport;

class RadialBlur : public BRASK::RP::PipelineScene
{
protected:
    void SetUp() override
    {
        blur = CreateAsset<RadialBlurFeature>();
        blur->shader = Shader::CreateBuiltin("Hidden/RadialBlur");
        Use({blur});
        RenderPipeline::onEndCameraRendering() += [this](const Ref<Camera>& camera) {
            blurred[camera->name()] = Executed<RadialBlurFeature::CustomRenderPass>();
        };
        // The depths rise from 0 to 4, which puts a reflection camera last; the command test
        // relies on that when it reads the renderer after the frame.
        game = AddCamera("Game", {0, 0, 0}, Quaternion::identity);
        AddCamera("Game2", {0, 0, 0}, Quaternion::identity, 1);
        AddCamera("Scene", {0, 0, 0}, Quaternion::identity, 2, CameraType::SceneView);
        AddCamera("Preview", {0, 0, 0}, Quaternion::identity, 3, CameraType::Preview);
        AddCamera("Reflection", {0, 0, 0}, Quaternion::identity, 4, CameraType::Reflection);
    }

    void TearDown() override { RenderPipeline::onEndCameraRendering().Clear(); }

    // Gives the volume a profile of its own with one component, filled in by the caller. A value
    // counts in the blend only where the caller also sets its overrideState. The callback is used
    // only during this call, so a temporary lambda will do.
    static Ref<Volume> AddVolume(float priority, float weight, FunctionRef<void(RadialBlurVolume&)> set)
    {
        const auto volume = SceneObject::Create("Volume")->AddComponent<Volume>();
        volume->priority = priority;
        volume->weight = weight;
        volume->sharedProfile = CreateAsset<VolumeProfile>();
        const auto component = New<RadialBlurVolume>();
        set(*component);
        volume->sharedProfile->components = {component};
        return volume;
    }

    float MaterialFloat(std::string_view name) const { return blur->BlurMat()->GetFloat(name); }

    Ref<RadialBlurFeature> blur;
    Ref<Camera> game;
    std::map<std::string, bool> blurred;
};

TEST_F(RadialBlur, BlursGameCamerasOnlyWithTheDefaultsWhereThereIsNoVolume)
{
    StepFrame();
    // A std::map is ordered by name, so the pairs are listed alphabetically and not in render
    // order.
    EXPECT_THAT(blurred, testing::ElementsAre(testing::Pair("Game", true), testing::Pair("Game2", true),
                                              testing::Pair("Preview", false), testing::Pair("Reflection", false),
                                              testing::Pair("Scene", false)));

    EXPECT_EQ(blur->BlurMat()->hideFlags, HideFlags::HideAndDontSave) << "the feature's own material";
    EXPECT_EQ(blur->BlurMat()->shader, blur->shader);

    StepFrame(); // the last game camera leaves its values in the material
    // A radius of 0 does not hold the pass back: it ran for both game cameras with these defaults.
    EXPECT_EQ(MaterialFloat("_BlurRadius"), 0.0f);
    EXPECT_EQ(MaterialFloat("_Iteration"), 10.0f);
    EXPECT_EQ(MaterialFloat("_RadialCenterX"), 0.5f);
    EXPECT_EQ(MaterialFloat("_RadialCenterY"), 0.5f);

    const Ref<RenderTexture> grab = blur->RadialBlurPass()->grabTexture();
    ASSERT_TRUE(grab);
    EXPECT_EQ(grab->width(), static_cast<int>(game->pixelRect().width));
    EXPECT_EQ(grab->depth(), 0);
    EXPECT_EQ(grab->filterMode, FilterMode::Point);
    EXPECT_EQ(grab->wrapMode, TextureWrapMode::Repeat);
    EXPECT_EQ(Shader::globals().GetTexture("_BlurTex"), grab);
}

TEST_F(RadialBlur, DrawsOneTriangleOverTheCopiedColourOfEachGameCamera)
{
    // The renderer's list shows the camera rendered last, so it is copied at the end of each turn.
    // The handler only appends; with a single frame, a list holds one turn.
    std::map<std::string, std::vector<RenderCommandKind>> commands;
    RenderPipeline::onEndCameraRendering() += [&](const Ref<Camera>& camera) {
        for (const RenderCommand& command : renderer()->executedCommands())
        {
            commands[camera->name()].push_back(command.kind);
        }
    };
    StepFrame();
    using enum RenderCommandKind;
    EXPECT_THAT(commands["Game"],
                testing::ElementsAre(BeginSample, Blit, SetRenderTarget, DrawProcedural, EndSample, SetGlobalTexture));
    const auto draws = CommandsOf(DrawProcedural);
    EXPECT_TRUE(draws.empty()) << "the last camera, a reflection camera, is not blurred";
}

TEST_F(RadialBlur, GlobalVolumesBlendByPriorityAndWeightWithinTheRanges)
{
    // The volume of higher priority is added first, so the result shows that priority decides and
    // not creation: 0.4 at full weight, then 0.4 + (1 - 0.4) * 0.5 = 0.7. The other way round, the
    // full weight would leave 0.4.
    AddVolume(1, 0.5f, [](RadialBlurVolume& v) {
        v.BlurRadius.overrideState = true;
        v.BlurRadius.value = 1.0f;
    });
    AddVolume(0, 1, [](RadialBlurVolume& v) {
        v.BlurRadius.overrideState = true;
        v.BlurRadius.value = 0.4f;
        v.Iteration.overrideState = true;
        v.Iteration.value = 50;
        v.RadialCenterX.value = 0.9f; // not overridden
        v.enableEffect.overrideState = true;
        v.enableEffect.value = false;
    });
    StepFrame();
    EXPECT_FLOAT_EQ(MaterialFloat("_BlurRadius"), 0.7f) << "0.4, then halfway to 1 by the higher priority";
    EXPECT_EQ(MaterialFloat("_Iteration"), 30.0f) << "clamped to its range";
    EXPECT_EQ(MaterialFloat("_RadialCenterX"), 0.5f);
    const Ref<RadialBlurVolume> stack = VolumeManager::stack().GetComponent<RadialBlurVolume>();
    EXPECT_FALSE(stack->IsActive());
    EXPECT_TRUE(blurred.at("Game")) << "the pass does not ask whether the volume is active";
}

TEST_F(RadialBlur, WithoutAShaderNothingIsBlurred)
{
    blur->shader = nullptr;
    // The list now holds a new feature whose shader is not set, and the pass is left out even for
    // a game camera.
    Use({CreateAsset<RadialBlurFeature>()});
    StepFrame();
    EXPECT_FALSE(blurred.at("Game"));
}

} // namespace

} // namespace Renderfeature::VolumeStack
