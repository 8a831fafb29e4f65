#include "Base/Reflection/Reflect.h"
#include "Engine/Canvas/Button.h"
#include "Engine/Canvas/Slider.h"
#include "Engine/Frame/Time.h"
#include "Engine/Scenes/Instantiate.h"
#include "TestSupport/Authoring.h"
#include "TestSupport/CanvasStage.h"
#include "TestSupport/Frames.h"

#include <gtest/gtest.h>

#include <limits>

namespace Engine
{

struct ClickCounter : Behaviour
{
    void Count() { ++clicks; }

    int clicks = 0;
};

PMR_REFLECT(ClickCounter, Behaviour)
{
    PMR_METHOD(Count);
}

namespace
{

using namespace TestSupport;

struct Canvases : testing::Test, CanvasStage
{
    Ref<ClickCounter> AddButton(const Ref<SceneObject>& panel)
    {
        const auto counter = panel->AddComponent<ClickCounter>();
        panel->AddComponent<Button>()->onClick += Bind(counter, &ClickCounter::Count);
        panel->SetActive(true);
        return counter;
    }
};

TEST_F(Canvases, AnchoredRectanglesFollowTheirParent)
{
    const auto parent = AddPanel()->GetComponent<RectTransform>();
    const auto child = AddPanel(parent)->GetComponent<RectTransform>();
    child->anchorMin = {0, 1};
    child->anchorMax = {1, 1};
    child->pivot = {0, 1};
    child->sizeDelta = {-20, 30};
    child->anchoredPosition = {10, 0};

    parent->SetSize({400, 200});
    EXPECT_EQ(child->rect(), Rect(0, -30, 380, 30));
    EXPECT_EQ(child->position(), Vector3(960 - 190, 540 + 100, 0));

    child->setLocalPosition({0, 0, 3});
    EXPECT_EQ(child->anchoredPosition, Vector2(200, -100));
}

TEST_F(Canvases, TheFrontMostGraphicTakesTheClickAndPassesItToItsAncestors)
{
    const auto back = AddButton(AddPanel());
    const auto front = AddButton(AddPanel());
    AddPanel(front->transform())->SetActive(true);
    Click();
    front->GetComponent<Button>()->interactable = false;
    Click();
    EXPECT_EQ(front->clicks, 1);
    EXPECT_EQ(back->clicks, 0);

    front->transform()->setLocalScale(Vector3::zero);
    Click();
    EXPECT_EQ(back->clicks, 1);
}

TEST_F(Canvases, NoClickFollowsAReleaseElsewhereADisabledSystemOrAParentsDrag)
{
    const auto slider = AddPanel()->AddComponent<Slider>();
    slider->sceneObject()->SetActive(true);
    const auto button = AddButton(AddPanel());
    Press();
    Release(k_Outside);

    Press();
    events->setEnabled(false);
    EXPECT_FALSE(button->GetComponent<Button>()->isPressed());
    Click();
    events->setEnabled(true);
    Release();

    button->transform()->SetParent(slider->transform());
    Press();
    Release(k_Centre + Vector2(25, 0));
    EXPECT_EQ(button->clicks, 0);
    EXPECT_FLOAT_EQ(slider->value(), 0.75f);
}

TEST_F(Canvases, AClickMayDestroyItsButtonAndTheEventSystem)
{
    const auto button = AddButton(AddPanel())->GetComponent<Button>();
    button->onClick += [&] {
        DestroyImmediate(button->sceneObject());
        DestroyImmediate(events);
    };
    Click();
    StepFrame();
    EXPECT_FALSE(EventSystem::current());
}

TEST_F(Canvases, AClonedButtonKeepsAuthoredCallsAndAimsThemAtTheClone)
{
    const auto counter = AddButton(AddPanel());
    const auto button = counter->GetComponent<Button>();
    button->onClick.calls = {{counter, "Count"}};

    const auto clone = Instantiate(button);
    clone->Click();
    EXPECT_EQ(clone->GetComponent<ClickCounter>()->clicks, 1);
    EXPECT_EQ(counter->clicks, 0);
}

TEST_F(Canvases, ASliderClampsReportsChangesAndMovesItsFill)
{
    const auto slider = AddPanel()->AddComponent<Slider>();
    const auto fill = AddPanel(slider->transform())->GetComponent<RectTransform>();
    fill->Stretch();
    SetField(slider, "m_Fill", fill);
    slider->SetRange(0, 200);
    std::vector<float> changes;
    slider->onValueChanged += [&](float value) { changes.push_back(value); };

    for (const float value : {500.0f, 200.0f, 50.0f})
    {
        slider->setValue(value);
    }
    EXPECT_EQ(changes, (std::vector<float>{200, 50}));
    EXPECT_FLOAT_EQ(fill->rect().width, 25);
}

TEST_F(Canvases, ASliderKeepsItsValueWhenGivenNaN)
{
    const auto slider = AddPanel()->AddComponent<Slider>();
    slider->SetRange(0, 10);
    slider->setValue(4);
    int changes = 0;
    slider->onValueChanged += [&](float) { ++changes; };
    for (const bool wholeNumbers : {false, true})
    {
        slider->setWholeNumbers(wholeNumbers);
        slider->setValue(std::numeric_limits<float>::quiet_NaN());
        EXPECT_FLOAT_EQ(slider->value(), 4) << wholeNumbers;
    }
    EXPECT_EQ(changes, 0);
}

TEST_F(Canvases, ASliderSetWithoutNotifyClampsAndMovesItsFillButRaisesNothing)
{
    const auto slider = AddPanel()->AddComponent<Slider>();
    const auto fill = AddPanel(slider->transform())->GetComponent<RectTransform>();
    fill->Stretch();
    SetField(slider, "m_Fill", fill);
    slider->SetRange(0, 200);
    int changes = 0;
    slider->onValueChanged += [&](float) { ++changes; };
    slider->SetValueWithoutNotify(500);
    EXPECT_FLOAT_EQ(slider->value(), 200);
    slider->SetValueWithoutNotify(std::numeric_limits<float>::quiet_NaN());
    slider->SetValueWithoutNotify(50);
    EXPECT_FLOAT_EQ(slider->value(), 50);
    EXPECT_FLOAT_EQ(fill->rect().width, 25);
    EXPECT_EQ(changes, 0);
}

TEST_F(Canvases, ATintFadeCanIgnoreTheTimeScaleAndTheAlpha)
{
    const auto graphic = AddPanel()->GetComponent<Graphic>();
    graphic->sceneObject()->SetActive(true);
    Time::setTimeScale(0);
    graphic->FadeTint(Color::clear, 0.2f, true, false);
    StepFrames(5);
    EXPECT_NEAR(graphic->tint().r, 0.5f, 1e-4f);
    StepFrames(6);
    EXPECT_EQ(graphic->tint(), Color::black);
}

} // namespace
} // namespace Engine
