#include "Engine/Canvas/CanvasGroup.h"
#include "Engine/Canvas/Dropdown.h"
#include "Engine/Canvas/Image.h"
#include "Engine/Canvas/InputField.h"
#include "Engine/Canvas/MaskableGraphic.h"
#include "Engine/Canvas/ScrollRect.h"
#include "Engine/Canvas/Toggle.h"
#include "Engine/Scenes/Instantiate.h"
#include "TestSupport/CanvasStage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Engine
{
namespace
{

using namespace TestSupport;

struct CanvasControls : testing::Test, CanvasStage
{
    template <class T>
    Ref<T> AddControl()
    {
        const Ref<SceneObject> panel = AddPanel();
        const Ref<T> control = panel->AddComponent<T>();
        panel->SetActive(true);
        return control;
    }
};

TEST_F(CanvasControls, AClickFlipsAToggleAndAGroupKeepsOneOn)
{
    const Ref<Toggle> first = AddControl<Toggle>();
    std::vector<bool> heard;
    first->onValueChanged += [&](bool isOn) { heard.push_back(isOn); };
    Click();
    Click();
    EXPECT_EQ(heard, (std::vector<bool>{true, false}));
    first->SetIsOnWithoutNotify(true);
    EXPECT_EQ(heard.size(), 2u);

    const Ref<ToggleGroup> group = canvas->AddComponent<ToggleGroup>();
    const Ref<Toggle> second = AddControl<Toggle>();
    second->setGroup(group);
    first->setGroup(group);
    EXPECT_FALSE(second->isOn()) << "joining while on turns the others off";
    second->setIsOn(true);
    EXPECT_FALSE(first->isOn());
    EXPECT_EQ(heard.back(), false);
    second->setIsOn(false);
    EXPECT_TRUE(second->isOn()) << "a group without switching off keeps its last one on";
    group->allowSwitchOff = true;
    second->setIsOn(false);
    EXPECT_FALSE(group->AnyTogglesOn());
}

TEST_F(CanvasControls, ADropdownClampsItsChoiceAndShowsItInItsCaption)
{
    const Ref<Dropdown> dropdown = AddControl<Dropdown>();
    dropdown->captionText = canvas->AddComponent<Text>();
    std::vector<int> heard;
    dropdown->onValueChanged += [&](int value) { heard.push_back(value); };
    dropdown->AddOptions(std::vector<std::string>{"Low", "Mid", "High"});
    EXPECT_EQ(dropdown->captionText->text, "Low");
    dropdown->setValue(7);
    EXPECT_EQ(dropdown->value(), 2);
    EXPECT_EQ(dropdown->captionText->text, "High");
    dropdown->setValue(2);
    dropdown->SetValueWithoutNotify(1);
    EXPECT_EQ(heard, (std::vector<int>{2}));
    Click();
    EXPECT_TRUE(dropdown->isExpanded());
    dropdown->ClearOptions();
    EXPECT_EQ(dropdown->captionText->text, "");
}

TEST_F(CanvasControls, AnInputFieldReportsItsTextAsItIsEditedSelectedAndLeft)
{
    const Ref<InputField> field = AddControl<InputField>();
    field->textComponent = canvas->AddComponent<Text>();
    field->characterLimit = 3;
    std::vector<std::string> heard;
    field->onValueChanged += [&](std::string text) { heard.push_back("value " + text); };
    field->onSelect += [&](std::string text) { heard.push_back("select " + text); };
    field->onEndEdit += [&](std::string text) { heard.push_back("end " + text); };
    field->onDeselect += [&](std::string text) { heard.push_back("deselect " + text); };
    Click();
    field->setText("héllo");
    field->setText("hél");
    field->Deselect();
    field->Deselect();
    EXPECT_EQ(heard, (std::vector<std::string>{"select ", "value hél", "end hél", "deselect hél"}));
    EXPECT_EQ(field->textComponent->text, "hél");

    field->Select();
    field->sceneObject()->SetActive(false);
    EXPECT_EQ(heard.back(), "deselect hél") << "leaving on disable";
}

TEST_F(CanvasControls, TypedCharactersPassTheValidatorUpToTheLimitAndSubmittingEndsEditing)
{
    const Ref<InputField> field = AddControl<InputField>();
    field->characterLimit = 4;
    field->setText("é");
    std::vector<std::string> heard;
    field->onValueChanged += [&](std::string text) { heard.push_back("value " + text); };
    field->onSubmit += [&](std::string text) { heard.push_back("submit " + text); };
    field->onEndEdit += [&](std::string text) { heard.push_back("end " + text); };
    field->onValidateInput = [](const std::string&, int index, char32_t added) {
        return added == U'-' ? char32_t{0} : (index == 1 ? U'Ω' : added);
    };
    field->Append("a-bcdef");
    EXPECT_EQ(field->text(), "éΩbc") << "the dash is dropped, and the limit stops the rest";
    field->Append("x");
    field->Submit(); // without the focus: nothing
    field->Select();
    field->Submit();
    EXPECT_EQ(heard, (std::vector<std::string>{"value éΩbc", "submit éΩbc", "end éΩbc"}));
    EXPECT_FALSE(field->isFocused());
}

TEST_F(CanvasControls, AScrollViewReportsItsPositionsWhenASetterChangesThem)
{
    const Ref<ScrollRect> scroll = AddControl<ScrollRect>();
    std::vector<Vector2> heard;
    scroll->onValueChanged += [&](Vector2 position) { heard.push_back(position); };
    scroll->setVerticalNormalizedPosition(0.25f);
    scroll->setHorizontalNormalizedPosition(0.5f);
    scroll->setNormalizedPosition({0.5f, 0.25f});
    scroll->verticalNormalizedPosition = 0.0f;
    EXPECT_EQ(heard, (std::vector<Vector2>{{0, 0.25f}, {0.5f, 0.25f}}));
}

TEST_F(CanvasControls, AClonedControlKeepsItsStateWithoutRaisingItsEvents)
{
    const Ref<Toggle> toggle = AddControl<Toggle>();
    const Ref<Dropdown> dropdown = toggle->sceneObject()->AddComponent<Dropdown>();
    const Ref<InputField> field = toggle->sceneObject()->AddComponent<InputField>();
    toggle->setIsOn(true);
    dropdown->AddOptions(std::vector<std::string>{"A", "B"});
    dropdown->setValue(1);
    field->setText("kept");
    int raised = 0;
    toggle->onValueChanged += [&](bool) { ++raised; };
    dropdown->onValueChanged += [&](int) { ++raised; };
    field->onValueChanged += [&](std::string) { ++raised; };

    const Ref<SceneObject> clone = Instantiate(toggle->sceneObject());
    EXPECT_TRUE(clone->GetComponent<Toggle>()->isOn());
    EXPECT_EQ(clone->GetComponent<Dropdown>()->value(), 1);
    EXPECT_EQ(clone->GetComponent<InputField>()->text(), "kept");
    EXPECT_EQ(raised, 0);
}

TEST_F(CanvasControls, AMaskClipsTheMaskableGraphicsBelowItButNotItsOwnShape)
{
    const Ref<SceneObject> frame = AddPanel();
    const Ref<Image> shape = frame->AddComponent<Image>();
    const Ref<SceneObject> inner = AddPanel(frame->transform());
    inner->SetActive(true);
    const Ref<Image> picture = inner->AddComponent<Image>();
    frame->SetActive(true);
    EXPECT_FALSE(picture->IsMasked());
    const Ref<Mask> mask = frame->AddComponent<Mask>();
    EXPECT_TRUE(shape->isMaskingGraphic);
    EXPECT_FALSE(shape->IsMasked());
    EXPECT_TRUE(picture->IsMasked());
    picture->maskable = false;
    EXPECT_FALSE(picture->IsMasked());
    mask->setEnabled(false);
    EXPECT_FALSE(shape->isMaskingGraphic);
}

TEST_F(CanvasControls, AGroupThatIsNotInteractableLocksTheControlsBelowIt)
{
    const Ref<Toggle> toggle = AddControl<Toggle>();
    const Ref<CanvasGroup> outer = canvas->AddComponent<CanvasGroup>();
    outer->interactable = false;
    Click();
    EXPECT_FALSE(toggle->isOn());
    EXPECT_FALSE(toggle->isUsable());

    const Ref<CanvasGroup> own = toggle->sceneObject()->AddComponent<CanvasGroup>();
    own->ignoreParentGroups = true;
    EXPECT_TRUE(toggle->isUsable()) << "a group that ignores its parents' stops the search";
    own->interactable = false;
    EXPECT_FALSE(toggle->isUsable());
    own->setEnabled(false);
    outer->interactable = true;
    Click();
    EXPECT_TRUE(toggle->isOn()) << "a disabled group counts for nothing";
}

TEST_F(CanvasControls, APickSkipsGraphicsUnderAGroupThatDoesNotBlockRaycasts)
{
    const Ref<SceneObject> panel = AddPanel();
    panel->SetActive(true);
    const Ref<Graphic> graphic = panel->GetComponent<Graphic>();
    EXPECT_TRUE(graphic->IsHitAt(k_Centre));
    canvas->AddComponent<CanvasGroup>()->blocksRaycasts = false;
    EXPECT_FALSE(graphic->IsHitAt(k_Centre));
}

} // namespace
} // namespace Engine
