/*
 * Checks two animators frame by frame: one turns effect fields into keywords and properties on a
 * material, the other writes a distance offset to a virtual camera and fires impulses. In the
 * post-effect tests the fixture and the camera script share one material. The animator's modules
 * write to it during StepFrame, and the script blits with it when a test calls OnCameraImage by
 * hand. So a test sets fields, steps a frame and only then reads the material. The PmrGameFrame
 * flags are static and outlive a test, which is why both fixtures assign isEditorScene in their
 * constructors.
 */
#include "CameraRig/ImpulseForce.h"
#include "CameraRig/RigBrain.h"
#include "CameraRig/VirtualCamera.h"
#include "Core/Runtime/Globals/PmrGameFrame.h"
#include "EffectSystem/Runtime/Motion/CameraAnimator.h"
#include "EffectSystem/Runtime/Motion/PostEffectAnimator.h"
#include "Engine/Rendering/Graphics.h"
#include "Engine/Rendering/Material.h"
#include "Engine/Rendering/Texture.h"
#include "TestSupport/Authoring.h"
#include "TestSupport/Frames.h"
#include "TestSupport/LogCapture.h"
#include "TestSupport/MathsMatchers.h"

#include <gmock/gmock.h>

namespace Palomir::EffectSystem
{
namespace
{

using namespace TestSupport;

// The order matters: OnKeywords reports in this order, and the ElementsAre checks compare element
// by element.
const std::vector<std::string_view> k_AllKeywords = {"_RADIALBLURMODE_ON", "_RADIALBLURMODE_VIGNETTE",
                                                     "_CHROMATICMODE_ON", "_CHROMATICMODE_VIGNETTE",
                                                     "_FLASHCOLORMODE_ON"};

// The material has a member initialiser, so it exists before the constructor body runs; camera,
// script and animator stay null until the body fills them in.
struct PostEffects : testing::Test
{
    PostEffects()
    {
        PmrGameFrame::isEditorScene = false;
        PmrGameFrame::isPlaying = true;
        // Every keyword is switched on first, so that finding them all off later proves the script
        // cleared them. On an untouched material that check could pass without the script doing
        // anything.
        for (const std::string_view keyword : k_AllKeywords)
        {
            material->EnableKeyword(keyword);
        }
        const auto cameraObject = SceneObject::Create("Map");
        // The object stays inactive until the script's fields are set, so the script already has
        // its material and pass when SetActive(true) starts it. Started earlier, it would have no
        // material whose keywords it could clear.
        cameraObject->SetActive(false);
        cameraObject->setTag("MainCamera");
        camera = cameraObject->AddComponent<Camera>();
        script = cameraObject->AddComponent<PostEffectAnimatorCameraScript>();
        SetField(script, "m_TargetMaterial", material);
        // A non-zero pass, so the check on the recorded blit cannot be met by a pass index left at
        // zero.
        SetField(script, "m_TargetPassIndex", 2);
        cameraObject->SetActive(true);
        // Made last: the animator is never handed the script, and the first test expects it to
        // have found the script without a frame being stepped.
        animator = SceneObject::Create("Effect")->AddComponent<PostEffectAnimator>();
    }

    // Lists the enabled keywords in the order of k_AllKeywords, whatever order they were enabled
    // in.
    std::vector<std::string> OnKeywords() const
    {
        std::vector<std::string> on;
        for (const std::string_view keyword : k_AllKeywords)
        {
            if (material->IsKeywordEnabled(keyword))
            {
                on.emplace_back(keyword);
            }
        }
        return on;
    }

    /// The last blit recorded for the frame's cameras.
    static const RenderCommand* LastBlit()
    {
        // Each match overwrites the one before, so the last blit wins, and null means no blit was
        // recorded. The result points at the list's own element, so read it before more commands
        // are recorded.
        const RenderCommand* found = nullptr;
        for (const RenderCommand& command : Graphics::frameCommands().commands())
        {
            if (command.kind == RenderCommandKind::Blit)
            {
                found = &command;
            }
        }
        return found;
    }

    Ref<Material> material = New<Material>();
    Ref<Camera> camera;
    Ref<PostEffectAnimatorCameraScript> script;
    Ref<PostEffectAnimator> animator;
};

// No frame is stepped here: keywords, play mode and target script are all settled by the fixture's
// setup alone.
TEST_F(PostEffects, TheCameraScriptStartsWithEveryKeywordOff)
{
    EXPECT_THAT(OnKeywords(), testing::IsEmpty());
    EXPECT_EQ(animator->playMode(), PlayMode::On);
    EXPECT_EQ(animator->targetScript(), script);
}

TEST_F(PostEffects, ModulesWriteTheirGroupsAndRetainTheScript)
{
    animator->Factor = 0.8f;
    animator->RadialBlur_Enabled = true;
    animator->Chromatic_Enabled = true;
    animator->Chromatic_Factor = 0.3f;
    // Small but not zero, and the plain _CHROMATICMODE_ON is still expected below. A vignette
    // factor this small counts as none, while 0.5 later selects _CHROMATICMODE_VIGNETTE.
    animator->Chromatic_VignetteFactor = 0.0005f;
    animator->FlashColor_Enabled = true;
    animator->Flash_Factor = 0.5f;
    animator->Flash_Color1 = Color(1, 0, 0, 1);
    StepFrame();

    EXPECT_THAT(OnKeywords(),
                testing::ElementsAre("_RADIALBLURMODE_VIGNETTE", "_CHROMATICMODE_ON", "_FLASHCOLORMODE_ON"));
    EXPECT_EQ(material->GetFloat("_Factor"), 0.8f);
    // The test sets nothing but the enable flag for the blur, so the centre and parameters are the
    // animator's defaults, packed into vectors. The chromatic offset of 0.02 is a default too.
    // Changing those defaults breaks these lines.
    EXPECT_THAT(material->GetVector("_RadialBlur_Center"), IsNear(Vector4(0.5f, 0.5f, 0, 0)));
    EXPECT_THAT(material->GetVector("_RadialBlur_Params"), IsNear(Vector4(0.1f, 4, 0.4f, 0.7f)));
    EXPECT_EQ(material->GetFloat("_Chromatic_Factor"), 0.3f);
    EXPECT_EQ(material->GetFloat("_Chromatic_Offset"), 0.02f);
    EXPECT_EQ(material->GetFloat("_Flash_Factor"), 0.5f);
    EXPECT_THAT(material->GetVector("_Flash_Color1"), IsNear(Vector4(1, 0, 0, 1)));
    // One reference for each group that wrote in this frame: blur, chromatic and flash make 3.
    EXPECT_EQ(script->renderImageRefCount(), 3);
    EXPECT_EQ(animator->modules().size(), 3u);

    // The image goes through the material's pass in a retained frame.
    const auto image = New<RenderTexture>(8, 8);
    script->OnCameraImage(image, nullptr);
    // Fatal on null, because the next lines dereference the result.
    ASSERT_NE(LastBlit(), nullptr);
    EXPECT_EQ(LastBlit()->material, material);
    EXPECT_EQ(LastBlit()->pass, 2);
    EXPECT_TRUE(script->enabled());

    // Without a vignette factor the plain chromatic keyword is on; with a zero factor the group writes nothing.
    animator->Chromatic_VignetteFactor = 0.5f;
    StepFrame();
    EXPECT_TRUE(material->IsKeywordEnabled("_CHROMATICMODE_VIGNETTE"));
    EXPECT_FALSE(material->IsKeywordEnabled("_CHROMATICMODE_ON"));
    animator->Chromatic_Factor = 0;
    // The keyword set in the previous frame has to be cleared here, although the group itself no
    // longer writes: a zero factor must not leave the old keyword behind.
    StepFrame();
    EXPECT_FALSE(material->IsKeywordEnabled("_CHROMATICMODE_VIGNETTE"));
    EXPECT_FALSE(material->IsKeywordEnabled("_CHROMATICMODE_ON"));
    // The count is made anew for a frame and does not add up: with chromatic out, blur and flash
    // leave 2, where a running total would have grown past 3.
    EXPECT_EQ(script->renderImageRefCount(), 2);
}

TEST_F(PostEffects, ZeroFactorWritesNothingAndTheScriptSleepsAfterTheNextImage)
{
    // The group is enabled but the overall Factor is left alone, so no module may be made for it.
    animator->RadialBlur_Enabled = true;
    script->OnCameraImage(New<RenderTexture>(8, 8), nullptr);
    ASSERT_NE(LastBlit(), nullptr);
    // The image is still blitted, only without the material, so the picture passes through
    // unchanged by the effect.
    EXPECT_EQ(LastBlit()->material, nullptr);
    // Nothing retained the script, so handling this one image is enough to disable it.
    EXPECT_FALSE(script->enabled());

    StepFrame();
    EXPECT_TRUE(animator->modules().empty());
    EXPECT_FALSE(material->HasProperty("_Factor"));
    EXPECT_FALSE(script->enabled());

    // A retaining frame wakes it, and its image keeps it awake.
    animator->Factor = 1;
    StepFrame();
    EXPECT_TRUE(script->enabled());
    EXPECT_EQ(script->renderImageRefCount(), 1);
}

TEST_F(PostEffects, EveryDisableResetsTheKeywordsAndEnablingKeepsTheModules)
{
    animator->Factor = 1;
    animator->Chromatic_Enabled = true;
    animator->Chromatic_Factor = 0.3f;
    StepFrame();
    ASSERT_THAT(OnKeywords(), testing::ElementsAre("_CHROMATICMODE_VIGNETTE"));
    // Kept so that later rounds can compare identity: re-enabling must reuse this very module and
    // not build an equal one.
    const Ref<IPostEffectModule> module = animator->modules().at(0);

    // Two rounds, because a reset that works only on the first disable would pass a single one.
    for (int round = 0; round < 2; ++round)
    {
        animator->setEnabled(false);
        EXPECT_EQ(animator->playMode(), PlayMode::Off);
        EXPECT_THAT(OnKeywords(), testing::IsEmpty());
        animator->setEnabled(true);
        EXPECT_EQ(animator->playMode(), PlayMode::On);
        // Checked before the frame is stepped: the module is enabled by setEnabled(true) itself,
        // while its keyword returns only with the next frame.
        EXPECT_TRUE(module->enabled());
        StepFrame();
        EXPECT_THAT(OnKeywords(), testing::ElementsAre("_CHROMATICMODE_VIGNETTE"));
        EXPECT_EQ(animator->modules(), std::vector<Ref<IPostEffectModule>>{module});
    }
}

TEST_F(PostEffects, WithoutTheScriptOnTheMapCameraNoModuleIsMade)
{
    // Destroyed at once, so the script is already gone when the animator is enabled again below.
    DestroyImmediate(script);
    animator->Factor = 1;
    animator->FlashColor_Enabled = true;
    animator->Flash_Factor = 1;
    // The animator found the script when it was created, so it is switched off and on to make it
    // look again and find none.
    animator->setEnabled(false);
    animator->setEnabled(true);
    StepFrame();
    EXPECT_TRUE(animator->modules().empty());
    EXPECT_FALSE(material->HasProperty("_Flash_Factor"));

    // Nor in an editor preview, which looks for the script every frame and makes the modules once it is there,
    // with its material.
    PmrGameFrame::isEditorScene = true;
    StepFrame();
    EXPECT_TRUE(animator->modules().empty());
    const auto again = camera->AddComponent<PostEffectAnimatorCameraScript>();
    // The material is assigned after the script has gone live but before the next frame, in which
    // the animator finds the script and makes its modules.
    SetField(again, "m_TargetMaterial", material);
    StepFrame();
    EXPECT_EQ(animator->modules().size(), 1u);
    EXPECT_EQ(animator->playMode(), PlayMode::On);
    EXPECT_EQ(material->GetFloat("_Flash_Factor"), 1.0f);
    EXPECT_TRUE(material->IsKeywordEnabled("_FLASHCOLORMODE_ON"));
    // Put back by hand, since the static flag would otherwise reach tests that do not assign it.
    PmrGameFrame::isEditorScene = false;
}

// The output camera is created by its member initialiser, before the constructor body adds the
// RigBrain to it.
struct CameraAnimators : testing::Test
{
    CameraAnimators()
    {
        PmrGameFrame::isEditorScene = false;
        output->AddComponent<RigBrain>();
    }

    Ref<Camera> output = SceneObject::Create("Output")->AddComponent<Camera>();
};

TEST_F(CameraAnimators, MoveTheFirstCamerasDistanceAndPutItBackWhenDisabled)
{
    // The view comes before the animator, which looks for a camera when it is enabled and so is
    // updating at once.
    const auto view = SceneObject::Create("View")->AddComponent<VirtualCamera>();
    const auto transposer = view->AddComponent<FramingTransposer>();
    const auto animator = SceneObject::Create("Effect")->AddComponent<CameraAnimator>();
    EXPECT_TRUE(animator->isUpdating());
    animator->distanceOffset = 3;
    StepFrame();
    EXPECT_EQ(transposer->cameraDistanceOffset, 3);
    animator->setEnabled(false);
    EXPECT_EQ(transposer->cameraDistanceOffset, 0);
}

TEST_F(CameraAnimators, WithoutAVirtualCameraNothingIsWrittenOrReset)
{
    const auto animator = SceneObject::Create("Effect")->AddComponent<CameraAnimator>();
    animator->distanceOffset = 3;
    StepFrame();
    EXPECT_FALSE(animator->isUpdating());

    // A camera that appears later is found at the next enable, not in between.
    const auto view = SceneObject::Create("View")->AddComponent<VirtualCamera>();
    const auto transposer = view->AddComponent<FramingTransposer>();
    // A marker that differs from both the animator's 3 and the reset value 0. If it is still 7,
    // nothing was written in the frame and nothing was reset on disable.
    transposer->cameraDistanceOffset = 7;
    StepFrame();
    EXPECT_EQ(transposer->cameraDistanceOffset, 7);
    animator->setEnabled(false);
    EXPECT_EQ(transposer->cameraDistanceOffset, 7);
    animator->setEnabled(true);
    StepFrame();
    EXPECT_EQ(transposer->cameraDistanceOffset, 3);
}

TEST_F(CameraAnimators, ImpulsesComeFromTheSourceBesideIt)
{
    const auto view = SceneObject::Create("View")->AddComponent<VirtualCamera>();
    const auto listener = view->AddComponent<ImpulseListener>();
    const auto animator = SceneObject::Create("Effect")->AddComponent<CameraAnimator>();
    animator->GenerateImpulse1F(2); // no source: nothing
    // Read as exactly zero. The call without a source must not be queued either, or the total
    // further down would be 2 too large.
    EXPECT_EQ(listener->SignalAt({}), Vector3::zero);

    animator->AddComponent<ImpulseSource>()->definition.envelope = {0, 5, 5};
    animator->GenerateImpulse1F(2);
    EXPECT_THAT(listener->SignalAt({}), IsNear(Vector3(0, -2, 0)));
    animator->GenerateImpulseDown1F(1);
    // No frame passes between the calls, so the signals add up: 2 down from the first and 1 down
    // from the second give -3.
    EXPECT_THAT(listener->SignalAt({}), IsNear(Vector3(0, -3, 0)));
}

TEST(PostEffectAnimatorEditorNodes, MarkAnEditorSceneWhileTheyLive)
{
    // Must exist before the node is destroyed, as the expected message is logged during that
    // destruction.
    const LogCapture log;
    PmrGameFrame::isEditorScene = false;
    const auto node = SceneObject::Create("Preview")->AddComponent<PostEffectAnimatorEditorNode>();
    EXPECT_TRUE(PmrGameFrame::isEditorScene);
    // Cleared by hand to show that the node raises the flag again in each frame, and not only when
    // it is added.
    PmrGameFrame::isEditorScene = false;
    StepFrame();
    EXPECT_TRUE(PmrGameFrame::isEditorScene);
    DestroyImmediate(node);
    EXPECT_FALSE(PmrGameFrame::isEditorScene);
    EXPECT_TRUE(log.Contains("GameFrame.isEditorScene = false"));
}

} // namespace
} // namespace Palomir::EffectSystem
