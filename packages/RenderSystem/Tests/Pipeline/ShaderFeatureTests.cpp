/*
 * Checks the features that publish shader globals and keywords, and the skybox and null passes,
 * partly by direct calls and partly through a pipeline. Use wraps a list of features in renderer
 * data and makes a pipeline of it the current one; AddCamera gives it something to render, and
 * StepFrame makes the features collect their passes. Globals and keywords are shared engine state,
 * where a later writer replaces an earlier value, so the order of features and cameras decides
 * what a test reads.
 */
#include "Base/Reflection/Reflect.h"
#include "Engine/Frame/Time.h"
#include "RenderSystem/Runtime/Pipeline/Features/ShaderGlobalVariablesFeature.h"
#include "RenderSystem/Runtime/Pipeline/Features/ShaderTimeFeature.h"
#include "RenderSystem/Runtime/Pipeline/Features/ShaderVarFeature.h"
#include "RenderSystem/Runtime/Pipeline/Features/SkeletonLightSettingFeature.h"
#include "RenderSystem/Runtime/Pipeline/Features/SkyboxDraw.h"
#include "RenderSystem/Runtime/Pipeline/Passes/NullCopyPass.h"
#include "RenderSystem/Runtime/Pipeline/RendererData.h"
#include "RenderSystem/Runtime/Shaders/PmrSkeletonLightSetting.h"
#include "TestSupport/AllocationCounter.h"
#include "TestSupport/Frames.h"
#include "TestSupport/MathsMatchers.h"

#include <gmock/gmock.h>

#include <cmath>
#include <map>

namespace BRASK::RP
{

namespace
{

using namespace TestSupport;
using testing::ElementsAre;

/// Reads the billboard normal as each camera's collection leaves it.
struct NormalProbe : ScriptableRendererFeature
{
    void Create() override {}
    // Runs once for each camera, in the order of the feature list, so the probe must stand after
    // the feature that writes the normal to see this camera's value.
    void AddRenderPasses(ScriptableRenderer&, RenderingData& data) override
    {
        seen[data.cameraData.camera->name()] = Shader::globals().GetVector("_wvBillboardNormal");
    }

    std::map<std::string, Vector4> seen;
};

PMR_REFLECT(NormalProbe, ScriptableRendererFeature)
{
}

/// A pipeline whose one renderer lists the features given.
class ShaderFeatures : public testing::Test
{
protected:
    void Use(std::vector<Ref<ScriptableRendererFeature>> features)
    {
        const auto data = CreateAsset<RendererData>();
        data->rendererFeatures = std::move(features);
        const auto pipeline = CreateAsset<UniversalRenderPipelineAsset>();
        pipeline->rendererDataList = {data};
        RenderPipeline::setAsset(pipeline);
    }

    static Ref<Camera> AddCamera(std::string name, Quaternion rotation, float depth = 0)
    {
        Ref<Camera> camera = SceneObject::Create(std::move(name))->AddComponent<Camera>();
        camera->transform()->setRotation(rotation);
        // Depth sets the render order, which matters where the last camera's globals are checked.
        camera->depth = depth;
        return camera;
    }
};

TEST_F(ShaderFeatures, PublishTheTimeWrappedAtItsPeriod)
{
    const auto time = CreateAsset<ShaderTimeFeature>();
    // Create is called by hand, since no pipeline holds the feature yet.
    time->Create();
    // 7200 is a whole number of periods, so 7200.25 counts as t = 0.25. The vector is (t / 20, t,
    // 2t, 3t), which gives 0.25 / 20 = 0.0125, then 0.25, 0.5 and 0.75. The sine vector has the
    // sine of t itself in w.
    time->SetShaderTimeValues(7200.25);
    const ShaderProperties& globals = Shader::globals();
    EXPECT_THAT(globals.GetVector("_wvTime"), IsNear(Vector4(0.0125f, 0.25f, 0.5f, 0.75f)));
    EXPECT_FLOAT_EQ(globals.GetVector("_wvSinTime").w, std::sin(0.25f));

    const auto vars = CreateAsset<ShaderVarFeature>();
    vars->DissoveEdgeRange = 0.5f;
    vars->Create();
    // At exactly 7200 the wrapped time is 0, so the four cosines are 1. Both features write
    // _wvTime, and the zeros here replace what the first one left.
    vars->SetShaderTimeValues(7200.0);
    EXPECT_EQ(globals.GetVector("_wvCosTime"), Vector4(1, 1, 1, 1));
    EXPECT_EQ(globals.GetVector("_wvTime"), Vector4::zero);
    EXPECT_EQ(globals.GetFloat("_DissoveEdgeRange"), 0.5f);
    EXPECT_EQ(globals.GetTexture("_DissoveTexture"), nullptr);

    // Through the pipeline, at the game time of the frame.
    Use({time});
    AddCamera("Main", Quaternion::identity);
    StepFrame(0.5f);
    EXPECT_THAT(globals.GetVector("_wvTime").y, testing::FloatNear(Time::time(), 1e-6f));
}

TEST_F(ShaderFeatures, GiveEachCameraItsOwnHorizontalBillboardNormal)
{
    // An unrotated camera looks along +z, and the normal points back towards it, along -z.
    EXPECT_THAT(ShaderVarFeature::BillboardNormalOf(AddCamera("Ahead", Quaternion::identity)->worldToCameraMatrix()),
                IsNear(Vector4(0, 0, -1, 0)));
    const auto down = AddCamera("Down", Quaternion::Euler(90, 0, 0));
    EXPECT_EQ(ShaderVarFeature::BillboardNormalOf(down->worldToCameraMatrix()), Vector4(0, 0, -1, 0))
        << "looking straight down, the camera's right axis stands in";
    // Just short of straight down the view axis has hardly any horizontal part, cos 89.9999
    // degrees being about 0.0000017, yet it must still give the same direction.
    for (const float pitch : {89.999f, 89.9999f})
    {
        down->transform()->setRotation(Quaternion::Euler(pitch, 0, 0));
        EXPECT_THAT(ShaderVarFeature::BillboardNormalOf(down->worldToCameraMatrix()), IsNear(Vector4(0, 0, -1, 0)))
            << "no flip at " << pitch << " degrees";
    }
    // Written out by hand so that the view axis is exactly vertical: row 2 is (0, 1, 0), with no
    // horizontal part to normalise. The normal then comes from the right axis (1, 0, 0), as the
    // horizontal direction across it.
    Matrix4x4 straightDown = Matrix4x4::identity;
    straightDown.SetRow(1, {0, 0, 1, 0});
    straightDown.SetRow(2, {0, 1, 0, 0});
    EXPECT_EQ(ShaderVarFeature::BillboardNormalOf(straightDown), Vector4(0, 0, -1, 0)) << "the right axis stands in";
    // Gone before the pipeline steps, so that only Ahead and Side render.
    DestroyImmediate(down->sceneObject());

    const auto probe = CreateAsset<NormalProbe>();
    Use({CreateAsset<ShaderVarFeature>(), probe});
    // Turned by 90 degrees it looks along +x, and the pitch of 30 drops out because the normal is
    // horizontal, giving (-1, 0, 0). Depth 1 makes it render after Ahead.
    AddCamera("Side", Quaternion::Euler(30, 90, 0), 1);
    StepFrame();
    EXPECT_THAT(probe->seen.at("Ahead"), IsNear(Vector4(0, 0, -1, 0)));
    EXPECT_THAT(probe->seen.at("Side"), IsNear(Vector4(-1, 0, 0, 0)));
    EXPECT_THAT(Shader::globals().GetVector("_wvBillboardNormal"), IsNear(Vector4(-1, 0, 0, 0)))
        << "the last camera leaves its own";
}

TEST_F(ShaderFeatures, SwitchGlobalKeywordsAtEveryCollection)
{
    const auto keywords = CreateAsset<ShaderGlobalVariablesFeature>();
    keywords->m_ShaderKeywords = {{"FOG", true}, {"RAIN", true}, {"RAIN", false}, {"SNOW", false}};
    const auto skeleton = CreateAsset<SkeletonLightSettingFeature>();
    skeleton->m_ShaderKeywords = {"SKELETON_LIGHT"};
    Use({keywords, skeleton});
    AddCamera("Main", Quaternion::identity);
    // Both are on beforehand, so finding them off after the frame shows that the features also
    // switch keywords off and do not just leave them alone.
    Shader::EnableKeyword("SNOW");
    Shader::EnableKeyword("SKELETON_LIGHT");
    StepFrame();

    EXPECT_TRUE(Shader::IsKeywordEnabled("FOG"));
    EXPECT_FALSE(Shader::IsKeywordEnabled("RAIN")) << "the last entry of a name holds";
    EXPECT_FALSE(Shader::IsKeywordEnabled("SNOW"));
    EXPECT_FALSE(Shader::IsKeywordEnabled("SKELETON_LIGHT")) << "no skeleton light setting is active";

    // The keyword follows the setting at the next collection, so a frame has to be stepped after
    // it is added and again after it is disabled.
    const auto setting = SceneObject::Create("Light")->AddComponent<Palomir::PmrSkeletonLightSetting>();
    StepFrame();
    EXPECT_TRUE(Shader::IsKeywordEnabled("SKELETON_LIGHT"));
    setting->setEnabled(false);
    StepFrame();
    EXPECT_FALSE(Shader::IsKeywordEnabled("SKELETON_LIGHT"));

    // The frames before have done the first-time work, so this one must set the keywords without
    // allocating.
    const AllocationCounter allocations;
    StepFrame();
    EXPECT_EQ(allocations.count(), 0u);
}

TEST_F(ShaderFeatures, TheSkyboxIsDrawnForEveryCameraAndTheNullPassesDoNothing)
{
    struct NullPasses : ScriptableRendererFeature
    {
        void Create() override
        {
            // Both passes are made once, with null arguments, and enqueued again at each
            // collection.
            copy = New<NullCopyPass>(RenderPassEvent::AfterRenderingOpaques, nullptr, nullptr);
            depth = New<NullDepthPass>(RenderPassEvent::AfterRenderingOpaques, nullptr);
        }
        void AddRenderPasses(ScriptableRenderer& renderer, RenderingData&) override
        {
            renderer.EnqueuePass(copy);
            renderer.EnqueuePass(depth);
        }
        Ref<NullCopyPass> copy;
        Ref<NullDepthPass> depth;
    };
    Use({CreateAsset<SkyboxDraw>(), New<NullPasses>()});
    AddCamera("Main", Quaternion::identity);
    StepFrame();

    const Ref<ScriptableRenderer> renderer =
        RenderPipeline::asset().Cast<UniversalRenderPipelineAsset>()->GetRenderer(0);
    // Three passes ran, the skybox and the two null ones, but one command was recorded, so the
    // null passes ran without effect.
    EXPECT_EQ(renderer->executedPasses().size(), 3);
    EXPECT_THAT(renderer->commands(), ElementsAre("DrawSkybox"));
    EXPECT_EQ(renderer->executedPasses()[0]->renderPassEvent, RenderPassEvent::AfterRenderingOpaques);
}

} // namespace

} // namespace BRASK::RP
