/*
 * Drives the slider controls on real scene objects and checks the counts, labels, button states
 * and callbacks they end with. SliderStage puts a Slider and a PmrSlider on one object, fills in
 * the buttons and labels, and steps a frame before the test body runs. A test then calls
 * ResetSlider with a total, a callback and a start count, and acts by raising a button's
 * OnClickUpAction, writing the slider's value or calling the handlers directly. Callbacks append
 * to the stage's heard list, so order and repeats are checked too. PmrSimpleSlider and
 * UIDragControler are tested without the stage.
 */
#include "GUI/Runtime/Controls/PmrSlider.h"
#include "TestSupport/Frames.h"
#include "TextMesh/MeshTextStyleSheet.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace Palomir
{
namespace
{

using namespace TestSupport;

struct SliderStage
{
    SliderStage()
    {
        // The range starts with no width, so a maximum of 10 seen later can have come only from
        // ResetSlider.
        slider->SetRange(1, 1);
        slider->setWholeNumbers(true);
        picker->SubBtn = Button("Sub");
        picker->AddBtn = Button("Add");
        picker->MaxBtn = Button("Max");
        picker->Count = SceneObject::Create("Count")->AddComponent<MeshText>();
        picker->MaxBtnText = SceneObject::Create("MaxText")->AddComponent<MeshText>();
        const Ref<Engine::MeshTextStyleSheet> sheet = New<Engine::MeshTextStyleSheet>();
        sheet->styles.push_back({.name = "Normal"});
        sheet->styles.push_back({.name = "gray"});
        picker->MaxBtnText->setStyleSheet(sheet);
        // The frame comes last, so the picker already has its buttons, labels and style sheet when
        // it runs.
        StepFrame();
    }

    static Ref<PmrButton> Button(const char* name)
    {
        const Ref<PmrButton> button = SceneObject::Create(name)->AddComponent<PmrButton>();
        // Set before the picker's first frame: if the picker added its click to this one instead
        // of replacing it, each click raised by a test would fail it.
        button->OnClickUpAction += [] { FAIL() << "the slider replaces the button's own click"; };
        return button;
    }

    /// Minus, plus and max: whether each can be used.
    std::vector<bool> Usable() const
    {
        return {picker->SubBtn->Interactable(), picker->AddBtn->Interactable(), picker->MaxBtn->Interactable()};
    }

    // Members are built in the order written, so the object exists before its components are
    // added, and both are ready when the constructor body runs.
    Ref<SceneObject> object = SceneObject::Create("Picker");
    Ref<Slider> slider = object->AddComponent<Slider>();
    Ref<PmrSlider> picker = object->AddComponent<PmrSlider>();
    std::vector<int> heard;
};

TEST(PmrSlider, AResetAtTheMinimumGreysOutOnlyTheMinus)
{
    SliderStage stage;
    stage.picker->ResetSlider(10, [&](int count) { stage.heard.push_back(count); }, 1);
    // A start count of 1 switches minus off, while plus and max stay on because the total is 10.
    EXPECT_EQ(stage.Usable(), (std::vector<bool>{false, true, true}));
    EXPECT_EQ(stage.picker->Count->text(), "1");
    // The range of 1 to 1 left the slider at 1 already, so the reset changes no value and the
    // callback is heard once, not twice as with a start at 9.
    EXPECT_EQ(stage.heard, std::vector<int>{1});
    EXPECT_EQ(stage.picker->MaxBtnText->textStyle(), "Normal");
    EXPECT_FLOAT_EQ(stage.slider->maxValue(), 10);
}

TEST(PmrSlider, PlusAndMaxStopAtTheTotal)
{
    SliderStage stage;
    stage.picker->ResetSlider(10, [&](int count) { stage.heard.push_back(count); }, 9);
    EXPECT_EQ(stage.Usable(), (std::vector<bool>{true, true, true}));
    stage.picker->AddBtn->OnClickUpAction();
    EXPECT_EQ(stage.picker->Value(), 10);
    EXPECT_FLOAT_EQ(stage.slider->value(), 10);
    EXPECT_EQ(stage.Usable(), (std::vector<bool>{true, false, false}));
    EXPECT_EQ(stage.picker->MaxBtnText->textStyle(), "gray");
    stage.picker->AddBtn->OnClickUpAction();
    EXPECT_EQ(stage.picker->Value(), 10) << "no step past the total";

    // The list checked below reads as 9 and 9 from the reset, 10 from the first plus, nothing from
    // the second plus, and 9 from this minus.
    stage.picker->SubBtn->OnClickUpAction();
    EXPECT_EQ(stage.picker->Value(), 9);
    EXPECT_EQ(stage.Usable(), (std::vector<bool>{true, true, true}));
    // The reset sets the slider's value, which is heard, and then tells of the count once more.
    EXPECT_EQ(stage.heard, (std::vector<int>{9, 9, 10, 9}));

    // With a minimum of 0 the slider can stand at the start count of 0, which tells the count and
    // the tip apart once max is clicked. The null callback also shows that a click works with
    // nobody to tell.
    stage.slider->SetRange(0, 10);
    stage.picker->UseTip = true;
    stage.picker->Count2 = SceneObject::Create("Tip")->AddComponent<MeshText>();
    stage.picker->ResetSlider(0, nullptr, 0);
    stage.picker->MaxBtn->OnClickUpAction();
    EXPECT_EQ(stage.picker->Value(), 1) << "max with a total of 0 sets the count to 1";
    EXPECT_EQ(stage.picker->Count->text(), "1");
    EXPECT_EQ(stage.picker->Count2->text(), "0") << "the tip shows the slider, which stays at 0";
}

TEST(PmrSlider, WithoutWholeNumbersTheCallbackIsNeverCalledButLabelsUpdate)
{
    SliderStage stage;
    stage.slider->setWholeNumbers(false);
    stage.picker->UseTip = true;
    stage.picker->Count2 = SceneObject::Create("Tip")->AddComponent<MeshText>();
    stage.picker->CountTip = stage.picker->Count2->sceneObject();
    stage.picker->ResetSlider(10, [&](int count) { stage.heard.push_back(count); }, 4);
    stage.slider->setValue(6.7f);
    EXPECT_TRUE(stage.heard.empty());
    // 6.7 is cut to 6, not rounded to 7, in the count and in the tip alike.
    EXPECT_EQ(stage.picker->Count->text(), "6");
    EXPECT_EQ(stage.picker->Count2->text(), "6");

    stage.picker->OnBeginDrag({});
    EXPECT_TRUE(stage.picker->CountTip->activeSelf());
    stage.picker->OnEndDrag({});
    EXPECT_FALSE(stage.picker->CountTip->activeSelf());
}

TEST(PmrSlider, DestroyingItRemovesTheSlidersListeners)
{
    SliderStage stage;
    // A listener from outside the picker goes too: the list must end up empty, not just without
    // the picker's own entry.
    stage.slider->onValueChanged += [](float) {};
    Destroy(stage.picker);
    StepFrame();
    EXPECT_TRUE(stage.slider->onValueChanged.empty());
}

TEST(PmrSimpleSlider, SetsTheMaximumBeforeTheValue)
{
    const Ref<SceneObject> object = SceneObject::Create("Simple");
    const Ref<PmrSimpleSlider> simple = object->AddComponent<PmrSimpleSlider>();
    simple->m_Slider = object->AddComponent<Slider>();
    simple->m_Text = SceneObject::Create("Text")->AddComponent<MeshText>();
    simple->m_AutoRefreshTextWithDefaultFormat = true;
    // A value written first would be clamped to whatever maximum the slider had before, so 5 could
    // be lost.
    simple->SetValue(5, 10);
    EXPECT_FLOAT_EQ(simple->m_Slider->value(), 5);
    EXPECT_EQ(simple->m_Text->text(), "5/10");
}

TEST(UIDragControler, RelaysEachNotificationToItsCallback)
{
    const Ref<UIDragControler> relay = SceneObject::Create("Relay")->AddComponent<UIDragControler>();
    std::vector<std::string> heard;
    relay->OnDrag({}); // no callback set: nothing
    relay->onPointerDown = [&](const PointerEvent&) { heard.push_back("down"); };
    relay->onPointerUp = [&](const PointerEvent&) { heard.push_back("up"); };
    relay->onBeginDrag = [&](const PointerEvent&) { heard.push_back("begin"); };
    // The pointer id is put in the text to show that the event itself is handed on, not just the
    // fact of a drag.
    relay->onDrag = [&](const PointerEvent& event) { heard.push_back("drag " + std::to_string(event.pointerId)); };
    relay->onEndDrag = [&](const PointerEvent&) { heard.push_back("end"); };
    relay->OnPointerDown({});
    relay->OnBeginDrag({});
    relay->OnDrag({.pointerId = 3});
    relay->OnEndDrag({});
    relay->OnPointerUp({});
    EXPECT_EQ(heard, (std::vector<std::string>{"down", "begin", "drag 3", "end", "up"}));
}

TEST(PmrSlider, AValueBeyondWhatACountHoldsIsTakenWithoutOverflow)
{
    SliderStage stage;
    stage.picker->ResetSlider(10, [&](int count) { stage.heard.push_back(count); }, 5);
    stage.heard.clear();
    // Converting NaN, or a float outside the int range, straight to int is undefined in C++, so
    // the picker has to pin it: NaN becomes 0, 1e20 the largest int and -1e20 the smallest.
    stage.picker->OnSliderValueChange(std::numeric_limits<float>::quiet_NaN());
    stage.picker->OnSliderValueChange(1e20f);
    stage.picker->OnSliderValueChange(-1e20f);
    EXPECT_EQ(stage.heard, (std::vector<int>{0, std::numeric_limits<int>::max(), std::numeric_limits<int>::min()}));

    // A step from either end of what a count holds stays there.
    stage.picker->OnClickSub();
    EXPECT_EQ(stage.picker->Value(), std::numeric_limits<int>::min());
    // The total is raised to the largest int as well, so the count stands exactly at the total
    // when plus is called.
    stage.picker->totalCount = std::numeric_limits<int>::max();
    stage.picker->OnSliderValueChange(1e20f);
    stage.picker->OnClickAdd();
    EXPECT_EQ(stage.picker->Value(), std::numeric_limits<int>::max());
}

} // namespace
} // namespace Palomir
