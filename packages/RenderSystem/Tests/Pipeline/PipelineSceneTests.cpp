/*
 * Steps whole frames of a four-camera scene and checks which extension passes ran for which
 * camera. SetUp builds the scene and hooks the end of camera rendering; the handler files a Turn
 * under the camera's name, so a test steps a frame and then reads the turns map. The records are
 * overwritten at the next frame, while stillPublished only ever goes from false to true.
 */
#include "PipelineScene.h"

#include "Base/Reflection/Reflect.h"
#include "Engine/Physics/BoxCollider.h"
#include "RenderSystem/Runtime/Pipeline/Assist/DepthOnlyFeatureRequestBehaviour.h"
#include "RenderSystem/Runtime/Pipeline/Assist/EnviromentBase.h"
#include "RenderSystem/Runtime/Pipeline/Assist/GrabPassSetter.h"
#include "RenderSystem/Runtime/Pipeline/Features/DepthOnlyFeature.h"
#include "RenderSystem/Runtime/Pipeline/Features/GrabFeature.h"
#include "RenderSystem/Runtime/Pipeline/Features/MatrixMainLightShadow.h"
#include "RenderSystem/Runtime/Pipeline/Features/RadialBlurFeature.h"
#include "TestSupport/Frames.h"

#include <gmock/gmock.h>

#include <map>

namespace BRASK::RP
{

namespace
{

using namespace TestSupport;
using Renderfeature::VolumeStack::RadialBlurFeature;

constexpr int k_TerrainLayer = 8;

/// Serves the first game camera only.
class FirstCameraEnviroment : public EnviromentBase
{
    PMR_DESCRIBED;

protected:
    // GameA and GameB are both game cameras, so the name is what tells them apart: the shadow is
    // expected for GameA alone.
    bool IsCameraMatch(const Ref<Camera>& camera) override { return camera->name() == "GameA"; }
};

PMR_REFLECT(FirstCameraEnviroment, EnviromentBase)
{
}

/// What a camera's turn showed.
struct Turn
{
    bool matrixShadow = false;
    Vector4 customShadowCenter;
    bool blurred = false;
    bool prepass = false;
    bool grabbed = false;
};

/// Two game cameras, a scene-view and a reflection camera over a terrain with water that asks for a depth prepass and
/// glass that asks for a grab, stepped frame by frame with every feature of the extension.
class ExtensionScene : public PipelineScene
{
protected:
    void SetUp() override
    {
        Layers::SetName(k_TerrainLayer, "Terrain");
        const auto blur = CreateAsset<RadialBlurFeature>();
        blur->shader = Shader::CreateBuiltin("Hidden/RadialBlur");
        const auto depth = CreateAsset<DepthOnlyFeature>();
        depth->textureName = "_WaterDepth";
        const auto grab = CreateAsset<GrabFeature>();
        grab->textureName = "_GlassGrab";
        Use({CreateAsset<MatrixMainLightShadow>(), depth, grab, blur});
        AddSun();
        const Ref<SceneObject> ground = SceneObject::Create("Ground");
        ground->setLayer(k_TerrainLayer);
        // A box one unit high centred at -0.5 puts the surface at height 0; its 2000 units reach
        // 1000 to each side.
        ground->transform()->setPosition({0, -0.5f, 0});
        ground->AddComponent<BoxCollider>()->size = {2000, 1, 2000};
        AddCube("Rock", {0, 0, 10});

        // From height 10 a pitch of 40 degrees meets the ground 10 / tan 40 = 11.9 units ahead.
        // From z = -5 the view centre lies near z = 6.9, between the glass at 8 and the water's
        // later place at 5. GameB is turned by 180 degrees and centres near z = -16.9.
        const Quaternion down = Quaternion::Euler(40, 0, 0);
        AddCamera("GameA", {0, 10, -5}, down, 0);
        gameB = AddCamera("GameB", {0, 10, -5}, Quaternion::Euler(40, 180, 0), 1);
        AddCamera("Scene", {0, 10, -5}, down, 2, CameraType::SceneView);
        AddCamera("Reflection", {0, 10, -5}, down, 3, CameraType::Reflection);
        SceneObject::Create("Enviroment")->AddComponent<FirstCameraEnviroment>();

        RenderPipeline::onEndCameraRendering() += [this](const Ref<Camera>& camera) {
            Turn& turn = turns[camera->name()];
            turn.matrixShadow = Executed<MatrixShadowCasterPass>();
            // A shader global outlives the camera's turn, so it is read here, before a following
            // camera can change it.
            turn.customShadowCenter = Shader::globals().GetVector("_CustomShadowCenter");
            turn.blurred = Executed<RadialBlurFeature::CustomRenderPass>();
            turn.prepass = Executed<DepthOnlyFeature::DepthPass>();
            turn.grabbed = Executed<GrabFeature::ColorGrabPass>();
            // Joined with or, so one camera that ends with the switch on marks the whole run,
            // whichever frame it was in.
            stillPublished = stillPublished || MatrixShadowCasterPass::useMatrixShadowPass;
        };
    }

    void TearDown() override
    {
        // The handler captures the fixture, so it must go before the fixture does; a later frame
        // would otherwise call into a destroyed object.
        RenderPipeline::onEndCameraRendering().Clear();
        MatrixShadowCasterPass::useMatrixShadowPass = false;
    }

    std::map<std::string, Turn> turns;
    Ref<Camera> gameB;
    bool stillPublished = false;
};

TEST_F(ExtensionScene, EachCameraGetsWhatItsViewAndItsKindCallFor)
{
    const auto water = AddCube("Water", {0, 0, -5000}); // out of every view
    water->sceneObject()->AddComponent<DepthOnlyFeatureRequestBehaviour>();
    const auto glass = AddCube("Glass", {0, 0, 8});
    glass->sceneObject()->AddComponent<GrabPassSetter>()->textureNames = {"_GlassGrab"};

    StepFrame();
    EXPECT_TRUE(turns.at("GameA").matrixShadow) << "the served camera, from its first frame";
    EXPECT_FALSE(turns.at("GameB").matrixShadow);
    EXPECT_FALSE(turns.at("Scene").matrixShadow);
    EXPECT_FALSE(turns.at("Reflection").matrixShadow);
    EXPECT_FALSE(stillPublished) << "the switch is cleared at the end of the served camera";
    const Vector4 params = MatrixShadowCasterPass::customShadowParams;
    // The published centre takes x, y and z from the shadow parameters and a w of 1; their own w
    // is a separate value, checked next.
    EXPECT_EQ(turns.at("GameA").customShadowCenter, Vector4(params.x, params.y, params.z, 1));
    EXPECT_GT(params.w, 0) << "the receiver constants of a real box";

    EXPECT_TRUE(turns.at("GameA").blurred);
    EXPECT_TRUE(turns.at("GameB").blurred);
    EXPECT_FALSE(turns.at("Scene").blurred);
    EXPECT_FALSE(turns.at("Reflection").blurred);

    for (const auto& [name, turn] : turns)
    {
        EXPECT_FALSE(turn.prepass) << name << ": no request is seen yet";
    }
    EXPECT_TRUE(turns.at("GameA").grabbed);
    EXPECT_FALSE(turns.at("GameB").grabbed) << "it looks away from the glass";
    // The scene view has GameA's pose and so the glass in front of it, which leaves its kind as
    // the reason for no grab.
    EXPECT_FALSE(turns.at("Scene").grabbed);
    EXPECT_TRUE(turns.at("Reflection").grabbed);

    // Once in view, the request takes effect within the same step. After the water leaves, the
    // next frame still has the prepass and the one after it has none.
    water->transform()->setPosition({0, 0, 5});
    StepFrame();
    EXPECT_TRUE(turns.at("GameA").prepass);
    EXPECT_TRUE(turns.at("Reflection").prepass);
    water->transform()->setPosition({0, 0, -5000});
    StepFrame();
    EXPECT_TRUE(turns.at("GameA").prepass) << "the request stands until the frame ends unseen";
    StepFrame();
    EXPECT_FALSE(turns.at("GameA").prepass);
}

} // namespace

} // namespace BRASK::RP
