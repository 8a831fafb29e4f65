/*
 * Drives one button with simulated presses and stepped time, and checks its events, scale and
 * tint. The callbacks append one character each to a shared string, so one comparison shows both
 * which events came and in which order. Most tests set fields, wake the button, press or click,
 * step the clock and compare.
 */
#include "Engine/Canvas/Slider.h"
#include "Engine/Frame/Time.h"
#include "GUI/Runtime/Buttons/PmrButton.h"
#include "TestSupport/Authoring.h"
#include "TestSupport/CanvasStage.h"
#include "TestSupport/Frames.h"

#include <gtest/gtest.h>

namespace Palomir
{
namespace
{

using namespace TestSupport;

/// Records what the button raises: "d" for down, "u" for up, "h" for hold, "+" and "-" for select and deselect.
struct Buttons : testing::Test, CanvasStage
{
    Buttons()
    {
        button->OnClickAction += [this] { raised += 'd'; };
        button->OnClickUpAction += [this] { raised += 'u'; };
        button->OnLongClickAction += [this] { raised += 'h'; };
        button->OnSelectEvent += [this] { raised += '+'; };
        button->OnDeSelectEvent += [this] { raised += '-'; };
    }

    void Wake() const { button->sceneObject()->SetActive(true); }
    float scale() const { return button->transform()->localScale().x; }

    // Clears the record, so compare earlier events before calling this. The click is real: if the
    // button takes it, a new release tween and cold time begin here.
    bool AcceptsClick()
    {
        raised.clear();
        Click();
        return raised == "du";
    }

    Ref<PmrButton> button = AddPanel()->AddComponent<PmrButton>();
    std::string raised;
};

TEST_F(Buttons, APressShrinksAndTintsAndTheReleaseTweenMustEndBeforeTheNext)
{
    button->transform()->setLocalScale(Vector3::one * 2);
    Wake();
    Press();
    StepSeconds(0.3f);
    // The rest scale is 2, not 1, which proves that the shrink is relative: 2 * 0.85 = 1.7.
    EXPECT_FLOAT_EQ(scale(), 1.7f);
    EXPECT_FLOAT_EQ(button->TargetGraphic()->tint().r, 0.78431374f);

    Release();
    EXPECT_EQ(raised, "du");
    EXPECT_EQ(button->TargetGraphic()->tint(), Color::white);
    StepSeconds(0.1f);
    EXPECT_FALSE(AcceptsClick());
    StepSeconds(0.08f);
    EXPECT_FLOAT_EQ(scale(), 2);
    EXPECT_TRUE(AcceptsClick());
}

TEST_F(Buttons, ThePunchOvershootsAndLastsLonger)
{
    button->UsePunchScale = true;
    Wake();
    Click();
    StepSeconds(0.06f);
    EXPECT_GT(scale(), 1);
    StepSeconds(0.24f);
    EXPECT_FALSE(AcceptsClick());
    StepSeconds(0.08f);
    EXPECT_TRUE(AcceptsClick());
}

TEST_F(Buttons, TheColdTimeFollowsTheTweenInGameTimeAndStartsAfreshAfterDisabling)
{
    SetField(button, "mColdTime", 0.5f);
    Wake();
    Click();
    StepSeconds(0.3f);
    button->setEnabled(false);
    button->setEnabled(true);
    EXPECT_TRUE(AcceptsClick());

    // After the click above, 0.6 s outlasts the cold time alone but not tween plus cold time. The
    // second at time scale 0 adds nothing; 0.12 s more is enough.
    StepSeconds(0.6f);
    Time::setTimeScale(0);
    StepSeconds(1);
    EXPECT_FALSE(AcceptsClick());
    Time::setTimeScale(1);
    StepSeconds(0.12f);
    EXPECT_TRUE(AcceptsClick());
}

TEST_F(Buttons, WithoutScalingThereIsNoColdTimeAndPressesAlternateSelection)
{
    SetField(button, "mColdTime", 5.0f);
    button->UseScale = false;
    button->UseDeselect = true;
    Wake();
    Click();
    Click();
    button->DispatchSelectEvent();
    Click();
    // Reads as d+u, d-u, +, d-u: selection changes between down and up, and the event dispatched
    // by hand counts as a selection, so the next click deselects.
    EXPECT_EQ(raised, "d+ud-u+d-u");
}

TEST_F(Buttons, HoldingRepeatsOrFiresOnceAndSwallowsTheRelease)
{
    struct Case
    {
        bool once;
        float interval;
        float seconds;
        const char* expected;
    };
    button->UseHandleTime = true;
    Wake();
    // Three holds 0.2 s apart span 0.4 s, so the first came after 1.9 s and by about 2.35 s. Once
    // a hold has fired, the release raises no u.
    for (const Case& hold :
         {Case{false, 0.2f, 1.9f, "du"}, Case{false, 0.2f, 2.75f, "dhhh"}, Case{true, 0.2f, 4, "dh"}})
    {
        raised.clear();
        button->UseLongClickEvent = hold.once;
        SetField(button, "mDispatchTime", hold.interval);
        Press();
        StepSeconds(hold.seconds);
        Release();
        // Lets the release tween end, or the next case's press could be refused.
        StepSeconds(0.2f);
        EXPECT_EQ(raised, hold.expected);
    }
}

TEST_F(Buttons, ARepeatIntervalOfZeroFiresOnceAFrame)
{
    SetField(button, "mHandleTime", 0.0f);
    SetField(button, "mDispatchTime", 0.0f);
    Wake();
    button->UseHandleTime = true;
    button->SetClickLongAction();
    Press();
    StepFrames(3);
    button->StopClickLongAction();
    StepFrames(3);
    EXPECT_EQ(raised, "dhhh");
}

TEST_F(Buttons, LeavingOrDraggingGivesNoClickUp)
{
    button->UseScale = false;
    Wake();
    Press();
    Release(k_Outside);

    const auto list = AddPanel();
    list->AddComponent<Slider>();
    list->SetActive(true);
    button->transform()->SetParent(list->transform());
    Press();
    Release(k_Centre + Vector2(20, 0));
    EXPECT_EQ(raised, "dd");
}

TEST_F(Buttons, SwitchingOffInMidPressRestoresTheRestScaleAndIgnoresTheRelease)
{
    SetField(button, "mDesignScale", Vector3::one * 3);
    Wake();
    Press();
    StepSeconds(0.1f);
    button->setInteractable(false);
    StepFrame();
    Release();
    EXPECT_FLOAT_EQ(scale(), 3);
    EXPECT_EQ(button->TargetGraphic()->tint(), Color::white);
    EXPECT_EQ(raised, "d");
    EXPECT_FALSE(AcceptsClick());
    button->setInteractable(true);
    EXPECT_TRUE(AcceptsClick());
}

TEST_F(Buttons, ATinyStartScaleIsNotTakenAsTheRestScale)
{
    button->transform()->setLocalScale({0.05f, 2, 2});
    Wake();
    button->ResetButton();
    // Only x was tiny, yet the whole scale falls back to one and the 2s in y and z are dropped.
    EXPECT_EQ(button->transform()->localScale(), Vector3::one);
}

TEST_F(Buttons, LinkedButtonsScaleTheirTargetsAlongEvenInARing)
{
    const auto linked = AddPanel()->AddComponent<PmrButton>();
    const auto icon = AddPanel()->GetComponent<RectTransform>();
    SetField(linked, "targetTrans", icon);
    SetField(linked, "subPmrButton", button);
    SetField(button, "subPmrButton", linked);
    // Wakes only the first button. The linked one still scales its icon, and the press does not
    // run round the ring for ever.
    Wake();
    Press();
    StepSeconds(0.3f);
    EXPECT_FLOAT_EQ(icon->localScale().x, 0.85f);
}

} // namespace
} // namespace Palomir
