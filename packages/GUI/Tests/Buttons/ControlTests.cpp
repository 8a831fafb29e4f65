/*
 * Checks the hold button, the press scale effect, the darkening controller and the two-button
 * selector. The press tests use a CanvasStage to press and release and then step time in seconds,
 * so results depend on how long a press or an animation has run. Callbacks append to a record that
 * is compared as a whole, which shows both what was raised and what was not. Log captures cover
 * the cases where callbacks or materials are absent.
 */
#include "Engine/Rendering/Material.h"
#include "Engine/Scenes/Instantiate.h"
#include "GUI/Runtime/Buttons/ButtonScaleEffect.h"
#include "GUI/Runtime/Buttons/PmrBaseNotify.h"
#include "GUI/Runtime/Buttons/PmrTimeButton.h"
#include "GUI/Runtime/Buttons/UIDarkenController.h"
#include "TestSupport/Authoring.h"
#include "TestSupport/CanvasStage.h"
#include "TestSupport/Frames.h"
#include "TestSupport/LogCapture.h"

#include <gmock/gmock.h>

namespace Palomir
{
namespace
{

using namespace TestSupport;

// The fill image sits in a frame under the button; the tests watch the frame for visibility and
// the fill for progress. Both callbacks write to one string, so a press that raised both would
// show.
struct TimeButtons : testing::Test, CanvasStage
{
    TimeButtons()
    {
        SetField(button, "mFilledImg", fill);
        button->OnClickAction = [this] { raised += "click"; };
        button->OnTimeEndAction = [this] { raised += "end"; };
        button->sceneObject()->SetActive(true);
    }

    std::string HoldFor(float seconds)
    {
        Press();
        StepSeconds(seconds);
        Release();
        // Hands over what this press raised and empties the record, so consecutive presses do not
        // add up.
        return std::exchange(raised, {});
    }

    Ref<PmrTimeButton> button = AddPanel()->AddComponent<PmrTimeButton>();
    Ref<SceneObject> frame = AddPanel(button->transform());
    Ref<Image> fill = SceneObject::Create("Fill", frame->transform())->AddComponent<Image>();
    std::string raised;
};

// Holding for 0.3 s clicks, 1.5 s raises nothing and 6 s ends the timer. When the check refuses or
// there is no end action, a hold of 3 s counts as a click instead.
TEST_F(TimeButtons, TheLengthOfThePressDecidesBetweenClickNothingAndEnd)
{
    EXPECT_EQ(HoldFor(0.3f), "click");
    EXPECT_EQ(HoldFor(1.5f), "");
    EXPECT_EQ(HoldFor(6), "end");
    EXPECT_FALSE(frame->activeSelf());

    button->OnCheckHandle = [] { return false; };
    EXPECT_EQ(HoldFor(3), "click");
    button->OnCheckHandle = nullptr;
    button->OnTimeEndAction = nullptr;
    EXPECT_EQ(HoldFor(3), "click");

    const LogCapture log;
    button->OnClickAction = nullptr;
    EXPECT_EQ(HoldFor(0.1f), "");
    EXPECT_THAT(log.errors(), testing::IsEmpty());
}

TEST_F(TimeButtons, TheFillShowsProgressUntilTheButtonIsSwitchedOff)
{
    Press();
    StepSeconds(1.5f);
    EXPECT_TRUE(frame->activeSelf());
    EXPECT_NEAR(fill->fillAmount(), 0.5f, 0.03f);

    // Switched off while the first press is still held; by the end the frame is hidden, the fill
    // is empty and a further press raises nothing.
    button->setInteractable(false);
    EXPECT_EQ(HoldFor(3), "");
    EXPECT_FALSE(frame->activeSelf());
    EXPECT_EQ(fill->fillAmount(), 0);
}

// The starting scale is 2, not 1, so the expected values also show that the effect works from the
// object's own scale and returns to it.
TEST(ScaleEffects, UseTheAssetOverTheirOwnValuesAndSnapBackWhenDisabled)
{
    const CanvasStage stage;
    const auto effect = stage.AddPanel()->AddComponent<ButtonScaleEffect>();
    effect->transform()->setLocalScale(Vector3::one * 2);
    effect->sceneObject()->SetActive(true);
    const auto scaleAfter = [&](float seconds) {
        StepSeconds(seconds);
        return effect->transform()->localScale().x;
    };

    stage.Press();
    EXPECT_FLOAT_EQ(scaleAfter(0.12f), 1.9f);
    stage.Release();
    EXPECT_FLOAT_EQ(scaleAfter(0.12f), 2);

    SetField(effect, "mButtonScriptable", CreateAsset<PmrButtonScriptable>());
    stage.Press();
    // The target is 2 - 0.225 = 1.775, below the 1.9 reached with the component's own values, so
    // the asset must have taken over.
    EXPECT_NEAR(scaleAfter(0.1f), 2 - 0.3f * 0.75f, 1e-3f);
    effect->setEnabled(false);
    EXPECT_FLOAT_EQ(scaleAfter(0.1f), 2);
}

TEST(Darkening, FadesBothWaysAndGivesEachGraphicItsOwnMaterialBack)
{
    const CanvasStage stage;
    const auto controller = stage.AddPanel()->AddComponent<UIDarkenController>();
    const auto child = stage.AddPanel(controller->transform())->GetComponent<Graphic>();
    const auto plain = child->material();
    const auto own = New<Material>();
    const auto dark = controller->darkMaterial = New<Material>();
    child->setMaterial(own);
    controller->sceneObject()->SetActive(true);
    StepFrame();

    controller->ToggleDarken();
    StepSeconds(0.24f);
    EXPECT_TRUE(child->material() == dark);
    EXPECT_NEAR(dark->GetFloat("_EffectAmount"), 0.26f, 1e-3f);
    // Starting again while already darkening must not record the dark material as the child's
    // original; the check for its own material below depends on that.
    controller->StartDarkenAnimation();
    StepSeconds(1.1f);
    controller->ToggleDarken();
    StepSeconds(0.24f);
    // 0.74 is 1 - 0.26: restoring mirrors darkening over the same 0.24 s.
    EXPECT_NEAR(dark->GetFloat("_EffectAmount"), 0.74f, 1e-3f);
    StepSeconds(1);
    EXPECT_TRUE(child->material() == own);
    EXPECT_TRUE(controller->GetComponent<Graphic>()->material() == plain);

    controller->ToggleDarken();
    // The clone is made with the dark material on and was not there when the originals were
    // recorded, so it gets the plain material back, not the child's own.
    const auto clonedWhileDark = Instantiate(child, controller->transform());
    controller->InstantRestore();
    EXPECT_TRUE(child->material() == own);
    EXPECT_TRUE(clonedWhileDark->material() == plain);
}

TEST(Darkening, ReportsMissingMaterials)
{
    const LogCapture log;
    const auto controller = SceneObject::Create()->AddComponent<UIDarkenController>();
    StepFrame();
    controller->StartDarkenAnimation();
    controller->StartRestoreAnimation();
    controller->InstantRestore();
    EXPECT_THAT(log.errors(), testing::ElementsAre("未设置黑色材质球", "原始材质丢失", "原始材质丢失"));
}

TEST(Selectors, TheButtonsToggleTheFlagWhichTheCallbackMayOverrule)
{
    const auto selector = AddAsleep<PmrBaseNotify>();
    const auto select = SceneObject::Create()->AddComponent<Button>();
    const auto deselect = SceneObject::Create()->AddComponent<Button>();
    SetField(selector, "m_UpBtn", select);
    SetField(selector, "m_SelectBtn", deselect);
    selector->sceneObject()->SetActive(true);

    select->Click();
    std::vector<bool> told;
    // Records the value it is told, then writes false through the reference, overruling the flag.
    selector->SetDelegate([&](bool& isOn) { told.push_back(std::exchange(isOn, false)); }, true);
    // Passing null does not remove the callback: later clicks are still recorded.
    selector->SetDelegate(nullptr, true);
    deselect->Click();
    EXPECT_FALSE(deselect->sceneObject()->activeSelf());
    select->Click();
    selector->DispatchByIsOn(true);

    EXPECT_THAT(told, testing::ElementsAre(true, false, true, true));
    // The flag holds what the callback left, false, while the buttons still follow the value last
    // told, true.
    EXPECT_FALSE(selector->Selected());
    EXPECT_TRUE(deselect->sceneObject()->activeSelf());
}

} // namespace
} // namespace Palomir
