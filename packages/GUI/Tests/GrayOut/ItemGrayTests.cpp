/*
 * Checks that greying a panel swaps the materials and text styles of the graphics below it, and
 * that lifting the grey gives them back. The fixture builds an inactive panel with a picture, a
 * skeleton and a label. Tests activate the panel when they want the component running, switch the
 * grey through SetGrayMaiteral or UIExtensions, and compare materials, styles and vertex counts.
 * Part of the work is spread over frames, so the number of StepFrame calls between a switch and
 * its check is part of what is tested.
 */
#include "Engine/Canvas/Image.h"
#include "Engine/Rendering/Material.h"
#include "GUI/Runtime/Animations/PmrSpriteAnimationPlayer.h"
#include "GUI/Runtime/Buttons/PmrButton.h"
#include "GUI/Runtime/GrayOut/PmrItemGray.h"
#include "GUI/Runtime/GrayOut/UIExtensions.h"
#include "Skeletal/SkeletonGraphic.h"
#include "TestSupport/CanvasStage.h"
#include "TestSupport/Frames.h"
#include "TextMesh/MeshTextStyleSheet.h"

#include <gmock/gmock.h>

namespace Palomir
{
namespace
{

using namespace TestSupport;

struct GrayOut : testing::Test, CanvasStage
{
    // Runs after all member initialisers, so the materials and the sheet declared last already
    // exist here. m_GrayTxtMat is left unset; a test that wants the label greyed by material
    // rather than by style has to assign it first.
    GrayOut()
    {
        gray->m_GrayMaterial = grayMaterial;
        picture->setMaterial(pictureMaterial);
        skeleton->setMaterial(skeletonMaterial);
        label->setFontSharedMaterial(fontMaterial);
        label->setText("Attack");
        // "gray" and "ResetGray" are the styles the component is expected to apply by name, while
        // "title" stands for a style the label had of its own. "ResetGray" has empty tags, so it
        // adds no markup to the text.
        sheet->styles = {{"gray", "<color=#808080>", "</color>"}, {"ResetGray", "", ""}, {"title", "<b>", "</b>"}};
        label->setStyleSheet(sheet);
    }

    // Without a parent the new object goes under root, where the grey reaches it. The
    // RectTransform is added before the component under test.
    template <class T>
    Ref<T> Add(const std::string& name, const Ref<Transform>& parent = nullptr) const
    {
        const auto object = SceneObject::Create(name, parent ? parent : root->transform());
        object->AddComponent<RectTransform>();
        return object->AddComponent<T>();
    }

    // Must stay the first member: the ones below are initialised in order of declaration, and both
    // AddComponent and Add use root.
    Ref<SceneObject> root = AddPanel();
    Ref<PmrItemGray> gray = root->AddComponent<PmrItemGray>();
    Ref<Image> picture = Add<Image>("Picture");
    Ref<SkeletonGraphic> skeleton = Add<SkeletonGraphic>("Hero");
    Ref<MeshText> label = Add<MeshText>("Label");
    Ref<MeshTextStyleSheet> sheet = New<MeshTextStyleSheet>();
    // Four separate materials, so that a comparison shows which look a graphic has at that moment.
    Ref<Material> grayMaterial = New<Material>();
    Ref<Material> pictureMaterial = New<Material>();
    Ref<Material> skeletonMaterial = New<Material>();
    Ref<Material> fontMaterial = New<Material>();
};

TEST_F(GrayOut, RoundTripsGiveEveryGraphicTheLookItHadBefore)
{
    root->SetActive(true);
    const auto grayFont = New<Material>();
    gray->m_GrayTxtMat = grayFont;
    label->SetTextStyle("title");
    // The second trip would show a grey look that had been stored as the original one during the
    // first.
    for (int trip = 0; trip < 2; ++trip)
    {
        gray->SetGrayMaiteral(true);
        EXPECT_EQ(picture->material(), grayMaterial);
        EXPECT_EQ(skeleton->material(), grayMaterial);
        EXPECT_EQ(label->fontSharedMaterial(), grayFont);
        EXPECT_TRUE(gray->CheckTextGrayState(label));

        gray->SetGrayMaiteral(false);
        EXPECT_EQ(picture->material(), pictureMaterial);
        EXPECT_EQ(skeleton->material(), skeletonMaterial);
        EXPECT_EQ(label->fontSharedMaterial(), fontMaterial);
        EXPECT_EQ(label->textStyle(), "title");
        EXPECT_TRUE(gray->CheckTextGrayState(label));
    }

    // The grey is already on at the second call, so the material set in between has to survive it:
    // repeating the same state does not grey again.
    gray->SetGrayMaiteral(true);
    const auto other = New<Material>();
    picture->setMaterial(other);
    gray->SetGrayMaiteral(true);
    EXPECT_EQ(picture->material(), other);
}

TEST_F(GrayOut, TaggedObjectsAndMaterialAnimationsKeepTheirLook)
{
    const auto tagged = Add<Image>("Tagged");
    tagged->sceneObject()->setTag(std::string(PmrItemGray::k_ExcludedTag));
    const auto tagMaterial = New<Material>();
    tagged->setMaterial(tagMaterial);
    const auto animated = Add<Image>("Animated");
    const auto animatedMaterial = New<Material>();
    animated->setMaterial(animatedMaterial);
    const auto player = animated->sceneObject()->AddComponent<PmrSpriteAnimationPlayer>();
    root->SetActive(true);
    const auto frames = New<PmrSpriteAnimationAsset>();
    frames->renderMode = PmrSpriteAnimationAsset::RenderMode::MaterialMode;
    player->SetSpriteAnimation(frames);
    // Set again after SetSpriteAnimation, so that the check below does not depend on what that
    // call did to the image's material.
    animated->setMaterial(animatedMaterial);

    gray->SetGrayMaiteral(true);
    EXPECT_EQ(tagged->material(), tagMaterial);
    EXPECT_EQ(animated->material(), animatedMaterial);
    // The ordinary picture proves that greying did run, and that the other two were left out of
    // it.
    EXPECT_EQ(picture->material(), grayMaterial);
}

TEST_F(GrayOut, LiftingGreyRestoresGraphicsThatWentInactiveMeanwhile)
{
    root->SetActive(true);
    gray->SetGrayMaiteral(true);
    // Both go inactive while grey, so the way back has to reach inactive objects too.
    picture->sceneObject()->SetActive(false);
    skeleton->sceneObject()->SetActive(false);
    gray->SetGrayMaiteral(false);
    EXPECT_EQ(picture->material(), pictureMaterial);
    EXPECT_EQ(skeleton->material(), skeletonMaterial);

    // One that was never grey is not touched on the way back.
    const auto hidden = Add<Image>("Hidden");
    hidden->sceneObject()->SetActive(false);
    const auto hiddenMaterial = New<Material>();
    hidden->setMaterial(hiddenMaterial);
    gray->SetGrayMaiteral(true);
    gray->SetGrayMaiteral(false);
    EXPECT_EQ(hidden->material(), hiddenMaterial);
}

TEST_F(GrayOut, WithoutAGreyFontMaterialTextsTakeTheGreyStyleAndTheResetStyle)
{
    root->SetActive(true);
    // A style works through tags such as <color=#808080>, which need rich text; greying is
    // expected to switch it on.
    label->setRichText(false);
    gray->SetGrayMaiteral(true);
    EXPECT_EQ(label->textStyle(), "gray");
    EXPECT_TRUE(label->richText());
    EXPECT_TRUE(gray->isUseGrayTxt());
    EXPECT_TRUE(gray->CheckTextGrayState(label));
    gray->SetGrayMaiteral(false);
    // On this path the label ends with the reset style, not with the style it had before; its font
    // material is never replaced.
    EXPECT_EQ(label->textStyle(), "ResetGray");
    EXPECT_EQ(label->fontSharedMaterial(), fontMaterial);
}

TEST_F(GrayOut, AnInactiveComponentGreysTextsAtOnceAndTheRestAfterItStarts)
{
    const auto blank = Add<MeshText>("Blank");
    blank->setText("   ");
    blank->setStyleSheet(sheet);
    gray->SetGrayMaiteral(true);
    EXPECT_EQ(label->textStyle(), "gray");
    EXPECT_EQ(blank->textStyle(), "gray");
    EXPECT_EQ(picture->material(), pictureMaterial);
    // Laid out while inactive, the texts have their meshes and wait for nothing.
    EXPECT_THAT(gray->pendingTexts(), testing::IsEmpty());
    // "Attack" has six visible letters with four vertices each: 6 × 4 = 24.
    EXPECT_EQ(label->subMesh(0)->vertexCount(), 24);

    root->SetActive(true);
    // One frame after activation the picture still has its own material; the grey requested while
    // inactive shows on it within the next four.
    StepFrame();
    EXPECT_EQ(picture->material(), pictureMaterial);
    StepFrames(4);
    EXPECT_EQ(picture->material(), grayMaterial);
    EXPECT_EQ(skeleton->material(), grayMaterial);
    EXPECT_FALSE(gray->needsInitialCheck());
    EXPECT_THAT(gray->pendingTexts(), testing::IsEmpty());
    EXPECT_EQ(label->textStyle(), "gray");
}

TEST_F(GrayOut, ATextWithContentIsDoneAtOnceAndItsGeometryUpdated)
{
    root->SetActive(true);
    label->setText("Hi");
    StepFrame();
    EXPECT_TRUE(gray->ProcessTextMesh(label));
    ASSERT_EQ(label->subMeshCount(), 1);
    EXPECT_EQ(label->subMesh(0)->vertexCount(), 8);

    // Greyed, the changed text's mesh takes its new vertices in the same call, and nothing is left to retry.
    label->setText("Hi there");
    gray->SetGrayMaiteral(true);
    EXPECT_THAT(gray->pendingTexts(), testing::IsEmpty());
    // The space has no quad, so "Hi there" gives 7 × 4 = 28 vertices; a stale mesh would still
    // have the 8 of "Hi".
    EXPECT_EQ(label->subMesh(0)->vertexCount(), 28);
    EXPECT_FALSE(gray->ProcessTextMesh(nullptr));

    // The deep refresh of a text hands its mesh the vertices once the text is enabled again.
    const auto other = Add<MeshText>("Other");
    other->setText("Bye");
    StepFrame();
    // Builds the mesh up front, so that subMesh(0) exists before the routine starts and its count
    // can be seen to fall to 0 and come back as 3 × 4 = 12.
    other->GetMesh();
    ASSERT_EQ(other->subMeshCount(), 1);
    gray->StartRoutine(gray->DeepRefreshText(other));
    StepFrame();
    EXPECT_EQ(other->subMesh(0)->vertexCount(), 0);
    StepFrames(2);
    EXPECT_TRUE(other->isActiveAndEnabled());
    EXPECT_EQ(other->subMesh(0)->vertexCount(), 12);
}

TEST_F(GrayOut, TextsAndTheComponentDestroyedWhileATextIsRefreshedAreLetGo)
{
    root->SetActive(true);
    StepFrame();
    gray->StartRoutine(gray->DeepRefreshText(label));
    StepFrame();
    // The routine is halfway through its frames here. Nothing is compared afterwards: the four
    // frames only have to pass without the routine using the destroyed label.
    DestroyImmediate(label->sceneObject());
    StepFrames(4);

    const auto late = Add<MeshText>("Late");
    late->setText("Defend");
    StepFrame();
    gray->StartRoutine(gray->DeepRefreshText(late));
    StepFrame();
    DestroyImmediate(gray);
    StepFrames(4);
    // The refresh ended with its component, before it laid the text out.
    EXPECT_EQ(late->subMeshCount(), 0);
}

TEST_F(GrayOut, ExtensionsSwitchTheLookAndTheInteractableFlag)
{
    const auto button = root->AddComponent<PmrButton>();
    root->SetActive(true);
    UIExtensions::SetGray(button, true, true);
    EXPECT_TRUE(gray->IsGrayStaue());
    EXPECT_FALSE(button->Interactable());
    UIExtensions::SetGray(button, false, false);
    EXPECT_FALSE(gray->IsGrayStaue());
    // Still false although the grey is lifted: this call does not make the button interactable
    // again.
    EXPECT_FALSE(button->Interactable());
    // The picture has no PmrItemGray on its own object, only on its parent, so the call is
    // expected to change nothing.
    UIExtensions::SetGray(Ref<Component>(picture), true);
    EXPECT_EQ(picture->material(), pictureMaterial);

    const auto plain = Add<Button>("Plain");
    int clicks = 0;
    plain->onClick += [&] { clicks += 10; };
    UIExtensions::SetOnClick(plain, [&] { ++clicks; });
    plain->onClick();
    // Tells replacing from adding: 1 means the new handler alone ran, 11 would mean both, and 10
    // the old one alone.
    EXPECT_EQ(clicks, 1);
}

} // namespace
} // namespace Palomir
