/*
 * Checks timed material emission, the wrapped shader clock and the skeleton light weights. The
 * emission tests run a behaviour over stepped frames and watch which material the renderer shows:
 * a clone while emission runs, the shared one once it stops or the behaviour is destroyed. The
 * other two parts enable components, step frames and read the global shader properties they
 * publish.
 */
#include "Engine/Rendering/MeshRenderer.h"
#include "RenderSystem/Runtime/Emission/PmrMaterialEmissionAsset.h"
#include "RenderSystem/Runtime/Emission/PmrModelEmissionBehaviour.h"
#include "RenderSystem/Runtime/Shaders/PmrShader.h"
#include "RenderSystem/Runtime/Shaders/PmrShaderMobileTimeUpdateBehavior.h"
#include "RenderSystem/Runtime/Shaders/PmrSkeletonLightSetting.h"
#include "TestSupport/Authoring.h"
#include "TestSupport/Frames.h"
#include "TestSupport/MathsMatchers.h"

#include <gmock/gmock.h>

namespace Palomir
{

namespace
{

using namespace TestSupport;
using testing::ElementsAre;

// One renderer with one shared material, and a behaviour left asleep so that a test can set its
// fields, or start it by hand, before it wakes.
class ModelEmission : public testing::Test
{
protected:
    ModelEmission()
    {
        Shader::CreateBuiltin(std::string(PmrShader::DefaultShaderName));
        renderer->setSharedMaterials({shared});
        SetField(emission, "m_EmissionRenderers", std::vector<Ref<Renderer>>{renderer});
        SetField(emission, "m_EmissionColorCurve", AnimationCurve::Linear(0, 0, 1, 1));
    }

    // Reads whatever material the renderer's slot holds, which is the clone during emission.
    Color EmissionShown() const { return renderer->sharedMaterial()->GetColor("_EmissionColor"); }

    const Ref<Material> shared = New<Material>(Shader::CreateBuiltin("Skin"));
    const Ref<MeshRenderer> renderer = SceneObject::Create("Model")->AddComponent<MeshRenderer>();
    const Ref<PmrModelEmissionBehaviour> emission = AddAsleep<PmrModelEmissionBehaviour>("Glow");
};

// At speed 2, 24 frames of 0.04 s make 1.92 s of emission, just short of the duration of 2. Two
// more frames make 2.08 and end it.
TEST_F(ModelEmission, RunsForItsDurationInScaledTimeThenShowsTheSharedMaterials)
{
    SetField(emission, "m_EmissionTimeDuration", 2.0f);
    emission->emissionSpeed = 2;
    emission->sceneObject()->SetActive(true);
    StepFrames(24, 0.04f); // Almost a second of real time, almost two of emission.

    ASSERT_NE(renderer->sharedMaterial(), shared);
    EXPECT_TRUE(renderer->sharedMaterial()->IsKeywordEnabled("_EMISSION"));
    EXPECT_NEAR(EmissionShown().r, 1.0f, 0.1f);
    EXPECT_TRUE(emission->enabled());
    StepFrames(2, 0.04f);
    EXPECT_FALSE(emission->enabled());
    EXPECT_EQ(renderer->sharedMaterial(), shared);
    // The colour was written to the clone, so the shared asset never gained the property.
    EXPECT_FALSE(shared->HasProperty("_EmissionColor"));
}

// The colour goes from opaque black to the target colour by the curve's value, which is held to at
// most 1.
TEST_F(ModelEmission, BlendsByTheClampedCurveAtNormalisedTime)
{
    SetField(emission, "m_EmissionTimeDuration", 4.0f);
    SetField(emission, "m_NormalizeTime", true);
    SetField(emission, "m_ToEmissionColor", Color(1, 0.5f, 0, 1));
    // Time 2 of 4 normalises to 0.5, the linear curve gives 0.5, and half of (1, 0.5, 0) is (0.5,
    // 0.25, 0).
    EXPECT_THAT(Vector4(emission->GetColor(2)), IsNear(Vector4(0.5f, 0.25f, 0, 1)));

    // A curve value of 1.3 counts as 1, so the target colour is reached but not passed.
    SetField(emission, "m_EmissionColorCurve", AnimationCurve::Constant(0, 1, 1.3f));
    EXPECT_EQ(emission->GetColor(0), Color(1, 0.5f, 0, 1));
    SetField(emission, "m_NormalizeTime", false);
    // Without normalising, the curve is read at the raw time: 1 on a curve that rises over 4 gives
    // 0.25.
    SetField(emission, "m_EmissionColorCurve", AnimationCurve::Linear(0, 0, 4, 1));
    EXPECT_THAT(Vector4(emission->GetColor(1)), IsNear(Vector4(0.25f, 0.125f, 0, 1)));

    const auto asset = CreateAsset<PmrMaterialEmissionAsset>();
    SetField(asset, "m_EmissionColorCurve", AnimationCurve::Linear(0, 0, 4, 1));
    SetField(asset, "m_EmissionTimeDuration", 4.0f);
    // The asset follows the same blend, here towards its default white.
    EXPECT_THAT(Vector4(asset->GetColor(1)), IsNear(Vector4(0.25f, 0.25f, 0.25f, 1)));
    EXPECT_EQ(asset->duration(), 4.0f);
}

// Waking starts emission a second time here. If that took the clone now showing for the original,
// stopping would bring back the clone instead of the shared material.
TEST_F(ModelEmission, StartKeepsTheProxiesOfAnEarlierStartSoThatStoppingRestoresTheSharedMaterials)
{
    emission->StartEmission();
    const Ref<Material> clone = renderer->sharedMaterial();
    emission->sceneObject()->SetActive(true);
    StepFrame();
    EXPECT_EQ(renderer->sharedMaterial(), clone) << "the same clone, not a clone of it";

    emission->StopEmission();
    EXPECT_EQ(renderer->sharedMaterial(), shared);
    // A restart after a stop reuses the clone too, rather than making another.
    emission->StartEmission();
    EXPECT_EQ(renderer->sharedMaterial(), clone);
}

TEST_F(ModelEmission, AMissingRendererOrOneDestroyedMidEmissionLeavesTheOthersToStopAndStartAgain)
{
    const auto lost = SceneObject::Create("Sword")->AddComponent<MeshRenderer>();
    lost->setSharedMaterials({shared});
    // The empty entry and the renderer to be lost come before the live one, so a failure on either
    // would keep the live one from being restored.
    SetField(emission, "m_EmissionRenderers", std::vector<Ref<Renderer>>{nullptr, lost, renderer});
    SetField(emission, "m_EmissionTimeDuration", 0.2f);
    emission->sceneObject()->SetActive(true);
    StepFrame(0.04f);
    DestroyImmediate(lost->sceneObject());
    // Nine frames of 0.04 s make 0.36 s, well past the duration of 0.2.
    StepFrames(8, 0.04f);
    EXPECT_FALSE(emission->enabled());
    EXPECT_EQ(renderer->sharedMaterial(), shared) << "the live renderer shows its shared material again";

    emission->StartEmission();
    EXPECT_NE(renderer->sharedMaterial(), shared);
}

// Destroying the behaviour in mid-emission must do what stopping does, and the clone goes to the
// pool of material instances.
TEST_F(ModelEmission, DestructionGivesLiveRenderersTheirSharedMaterialsBack)
{
    emission->sceneObject()->SetActive(true);
    StepFrame();
    const Ref<Material> clone = renderer->sharedMaterial();
    ASSERT_NE(clone, shared);

    Destroy(emission);
    StepFrame();
    EXPECT_EQ(renderer->sharedMaterial(), shared);
    EXPECT_THAT(PmrRendererMaterialProxy::materialInstancePool(), testing::Contains(clone));
}

// The published time is the remainder after whole periods: 7201 with a period of 7200 gives 1, and
// 14400.5 gives 0.5.
TEST(ShaderTime, PublishesTheGameTimeWrappedAtItsPeriod)
{
    EXPECT_EQ(PmrShaderTime::Wrap(7201.0, 7200.0f), 1.0f);
    EXPECT_EQ(PmrShaderTime::Wrap(14400.5, 7200.0f), 0.5f);
    const auto time = SceneObject::Create("Time")->AddComponent<PmrShaderMobileTimeUpdateBehavior>();
    EXPECT_TRUE(PmrShaderMobileTimeUpdateBehavior::s_IsUpdating);
    StepFrame(7201.0f);
    StepFrame(0.0f);

    const ShaderProperties& globals = Shader::globals();
    // For a wrapped time t of 1 the vector holds t / 20, t, 2t and 3t; the sine vector below takes
    // t / 8, t / 4, t / 2 and t.
    EXPECT_THAT(globals.GetVector("_wvTime"), IsNear(Vector4(0.05f, 1, 2, 3), 1e-3f));
    EXPECT_THAT(globals.GetVector("_wvSinTime"),
                IsNear(Vector4(std::sin(0.125f), std::sin(0.25f), std::sin(0.5f), std::sin(1.0f)), 1e-3f));
    EXPECT_THAT(globals.GetVector("_wvCosTime").w, testing::FloatNear(std::cos(1.0f), 1e-3f));
    DestroyImmediate(time);
    EXPECT_FALSE(PmrShaderMobileTimeUpdateBehavior::s_IsUpdating);
    EXPECT_EQ(PmrShaderMobileTimeUpdateBehavior::s_Singleton(), nullptr);
}

// The current setting is a single shared slot, not a stack: enabling a component fills it, and
// disabling one empties it, whoever filled it.
TEST(SkeletonLight, TheLastEnabledSettingWinsAndDisablingAnyClearsIt)
{
    const auto first = SceneObject::Create("First")->AddComponent<PmrSkeletonLightSetting>();
    first->setMainLightWeight(0.5f);
    first->setLightProbWeight(0.25f);
    const auto second = SceneObject::Create("Second")->AddComponent<PmrSkeletonLightSetting>();
    second->setBakedShadowWeight(1);
    // `current()` gives the setting's data rather than the component, so the private field is read
    // for comparison.
    const auto dataOf = [](const Ref<PmrSkeletonLightSetting>& setting) {
        return GetField<Ref<PmrSkeletonLightSetting::SkeletonLightSettingData>>(setting, "m_SkeletonLightSettingData");
    };
    EXPECT_EQ(PmrSkeletonLightSetting::current(), dataOf(second));
    first->setEnabled(false);
    first->setEnabled(true);
    EXPECT_EQ(PmrSkeletonLightSetting::current(), dataOf(first));

    second->setEnabled(false);
    EXPECT_EQ(PmrSkeletonLightSetting::current(), nullptr) << "though the first is still enabled";

    StepFrame();
    // The first setting's weights are still published: main light in x and light probe in z.
    // Destroying that component sets them back to zero.
    EXPECT_THAT(Shader::globals().GetVector("_SkeletonMainLightWeights"), IsNear(Vector4(0.5f, 0, 0.25f, 0)));

    DestroyImmediate(first);
    EXPECT_EQ(PmrSkeletonLightSetting::current(), nullptr);
    EXPECT_THAT(Shader::globals().GetVector("_SkeletonMainLightWeights"), IsNear(Vector4::zero));
}

} // namespace

} // namespace Palomir
