/*
 * Checks the widget's by-name setters for sliders, sprites, texts, buttons, inputs, progress bars,
 * styles and tweens by calling them and reading the real control afterwards. Children are listed
 * through AddChild, and sprite sets are written into the widget's fields with SetField before a
 * setter looks them up. A second fixture adds default style groups, which live in static settings
 * and are reset after each test. The setters differ in how they treat a missing component: some do
 * nothing, some log and some raise, and the tests pin down which.
 */
#include "Base/Objects/Lifetime.h"
#include "Engine/Canvas/Button.h"
#include "Engine/Canvas/Dropdown.h"
#include "Engine/Canvas/Toggle.h"
#include "GUI/Runtime/Controls/PmrProgressbar.h"
#include "GUI/Runtime/Images/PmrImage.h"
#include "GUI/Runtime/ItemIcons/PmrItemIcon.h"
#include "GUI/Runtime/Manager/PmrGUISettings.h"
#include "GUI/Runtime/Sprites/PmrSpriteMaterialGroup.h"
#include "GUI/Runtime/Styles/UIGraphicStyleStateBehaviour.h"
#include "GUI/Runtime/TweenGraph/Proxies/TweenProxy.h"
#include "GUI/Tests/Widgets/WidgetStage.h"
#include "TestSupport/Frames.h"
#include "TestSupport/LogCapture.h"

#include <gmock/gmock.h>

namespace Palomir::WidgetTests
{

using namespace TestSupport;
using testing::ElementsAre;
using testing::HasSubstr;

namespace
{

// The size serves twice: it tells one sprite from another, and it is the native size that an image
// takes on when asked to.
Ref<Sprite> SpriteOf(float width, float height)
{
    const auto sprite = New<Sprite>();
    sprite->rect = {0, 0, width, height};
    return sprite;
}

/// A set named `name` with the entries, each showing its sprite.
Ref<PmrSpriteMaterial> SetOf(const std::string& name, std::vector<PmrSpriteMaterialData> entries,
                             const std::string& stringID = {})
{
    // The name and the string id are separate keys. In the tests below a group's set is found by
    // its name, as in "Gold", or by the hash of its string id, as in "gold".
    const auto set = New<PmrSpriteMaterial>();
    set->setName(name);
    set->stringID = stringID;
    set->spriteMaterials() = std::move(entries);
    return set;
}

} // namespace

struct ChildSetters : testing::Test, WidgetStage
{
    // The listed name and the object name are the same here. The PmrImage added is also what
    // GetComponent<Image> returns in these tests.
    Ref<SceneObject> AddImageChild(const std::string& name)
    {
        const Ref<SceneObject> child = AddChild(name, name);
        child->AddComponent<PmrImage>();
        return child;
    }
};

TEST_F(ChildSetters, ASliderTakesItsNewRangeBeforeItsValue)
{
    const auto slider = AddChild("Volume", "Volume")->AddComponent<Slider>();
    // The range must reach the slider first: 50 would be held to 1 by the old 0 to 1 range, and
    // widening it later would not bring the 50 back.
    widget->SetChildSliderValue("Volume", 50, 0, 100);
    EXPECT_EQ(slider->value(), 50) << "a value set before the range would have been held to the old 0..1";
    EXPECT_EQ(slider->maxValue(), 100);

    widget->SetChildSliderValue("Volume", 150);
    EXPECT_EQ(slider->value(), 100) << "the plain form keeps the range";
    // The value is held to the new range from below as well, so 5 becomes 10.
    widget->SetChildSliderValue("Volume", 5, 10, 20);
    EXPECT_EQ(slider->value(), 10);

    std::vector<float> heard;
    // The listener is added after the earlier changes and does not hear them, so 12 is the one
    // value recorded.
    widget->SetChildSliderOnValueChanged("Volume", [&heard](float value) { heard.push_back(value); });
    slider->setValue(12);
    EXPECT_THAT(heard, ElementsAre(12));
}

TEST_F(ChildSetters, SpriteMaterialsComeFromTheOwnSetOrTheGroupAndMayTakeTheNativeSize)
{
    const Ref<Sprite> own = SpriteOf(40, 30);
    const Ref<Sprite> grouped = SpriteOf(64, 16);
    const Ref<Sprite> first = SpriteOf(8, 8);
    // Entry order matters, as some calls pick by index: "star" is 0 and "moon" is 1.
    SetField(widget, "m_SpriteMaterial", SetOf("Own", {{"star", own}, {"moon", SpriteOf(2, 2)}}));
    const auto group = New<PmrSpriteMaterialGroup>();
    // Both grouped sets have an entry called "star" with different sprites, so the sprite shown
    // tells which set was used.
    group->materials() = {SetOf("Plain", {{"star", first}}), SetOf("Gold", {{"star", grouped}}, "gold")};
    SetField(widget, "m_SpriteMaterialGroup", group);
    const Ref<Image> icon = AddImageChild("Icon")->GetComponent<Image>();

    // The last argument asks for the native size, so the image becomes 40 by 30 along with its new
    // sprite.
    widget->SetChildSpriteMaterial("Icon", 0, 0, true);
    EXPECT_EQ(icon->overrideSprite(), own) << "set id 0 is the own set, although a group is authored";
    EXPECT_EQ(icon->rectTransform()->sizeDelta, Vector2(40, 30));

    // The hash of the string id leads to the second set. Without the native flag the size stays at
    // 40 by 30, although this sprite is 64 by 16.
    widget->SetChildSpriteMaterial("Icon", PmrSpriteMaterial::StringHash("gold"), 0, false);
    EXPECT_EQ(icon->overrideSprite(), grouped);
    EXPECT_EQ(icon->rectTransform()->sizeDelta, Vector2(40, 30)) << "not native";

    // Without a set id, the name is looked up in the widget's own set.
    widget->SetChildSpriteMaterialByName("Icon", "moon", false);
    EXPECT_EQ(icon->overrideSprite()->rect.width, 2);
    widget->SetChildSpriteMaterialByName("Icon", PmrSpriteMaterial::StringHash("gold"), "star", true);
    EXPECT_EQ(icon->overrideSprite(), grouped);
    EXPECT_EQ(icon->rectTransform()->sizeDelta, Vector2(64, 16));

    widget->SetChildSpriteMaterialGroup("Icon", "", "star", false);
    EXPECT_EQ(icon->overrideSprite(), first) << "an empty set id is the group's first set";
    widget->SetChildSpriteMaterialGroup("Icon", "Gold", 0, false);
    EXPECT_EQ(icon->overrideSprite(), grouped) << "by asset name and index";

    // The lookup returns a pointer, which is null for a name the own set does not hold.
    ASSERT_NE(widget->GetSpriteMaterialData("moon"), nullptr);
    EXPECT_EQ(widget->GetSpriteMaterialData("sun"), nullptr);
}

TEST_F(ChildSetters, AWidgetWithoutItsOwnSpriteMaterialSaysSoAndChangesNothing)
{
    const Ref<Image> icon = AddImageChild("Icon")->GetComponent<Image>();
    const LogCapture log;
    widget->SetChildSpriteMaterialByName("Icon", "star", true);
    // Set id 0 means the own set too, so this form logs the same error as the one above, giving
    // two in all.
    widget->SetChildSpriteMaterialByName("Icon", 0, "star", true);
    EXPECT_THAT(log.errors(),
                ElementsAre(HasSubstr("没有SpriteMaterial图片！"), HasSubstr("没有SpriteMaterial图片！")));
    EXPECT_FALSE(icon->overrideSprite());
}

TEST_F(ChildSetters, ATextTakesAFontMaterialFromTheGroupAndAPmrImageFromItsOwnSet)
{
    const auto font = New<Material>();
    const auto group = New<PmrSpriteMaterialGroup>();
    // This entry has no sprite and carries the font material alone, as a text needs nothing else
    // from it.
    group->materials() = {SetOf("Fonts", {{"glow", nullptr, {}, {}, font}})};
    SetField(widget, "m_SpriteMaterialGroup", group);
    const auto label = AddChild("Label", "Label")->AddComponent<MeshText>();
    widget->SetChildTextMaterialGroup("Label", "Fonts", "glow");
    EXPECT_EQ(label->fontSharedMaterial(), font);
    AddChild("Empty", "Empty");
    const LogCapture log;
    // A child with no graphic to take the material is logged with its name, and nothing is raised.
    widget->SetChildTextMaterialGroup("Empty", "Fonts", "glow");
    EXPECT_THAT(log.errors(), ElementsAre(HasSubstr("Unable to find any MaskableGraphic in Empty ")));

    const Ref<PmrImage> image = AddImageChild("Badge")->GetComponent<PmrImage>();
    const Ref<Sprite> badge = SpriteOf(12, 20);
    // The set belongs to the image and not to the widget, which has no own set in this test.
    image->setSpriteMaterialConfig(SetOf("Badges", {{"red", SpriteOf(1, 1)}, {"blue", badge}}));
    widget->SetChildImageSpriteMaterial("Badge", "blue", true);
    EXPECT_EQ(image->overrideSprite(), badge);
    EXPECT_EQ(image->rectTransform()->sizeDelta, Vector2(12, 20));
    // Index 0 is "red", the first entry, whose sprite is 1 wide.
    widget->SetChildImageSpriteMaterial("Badge", 0, false);
    EXPECT_EQ(image->overrideSprite()->rect.width, 1);
    EXPECT_EQ(widget->GetChildPmrImage("Badge"), image);
}

TEST_F(ChildSetters, ADestroyedChildLeavesTheSettersThatTryFirstIdleAndAReplacedOneIsFoundAfresh)
{
    SetField(widget, "m_SpriteMaterial", SetOf("Own", {{"star", SpriteOf(40, 30)}}));
    const Ref<SceneObject> old = AddImageChild("Slot");
    old->AddComponent<PmrItemIcon>();
    old->AddComponent<Button>();
    old->AddComponent<InputField>();
    // These two reads fill the component cache. Without them the lookups after the destruction
    // would never meet a stale entry.
    ASSERT_TRUE(widget->GetChildItemIcon("Slot"));
    ASSERT_TRUE(widget->GetChildImage("Slot"));
    Destroy(old);
    StepFrame();

    const LogCapture log;
    EXPECT_FALSE(widget->GetChildItemIcon("Slot")) << "the cached icon is gone, and reads as none";
    EXPECT_FALSE(widget->GetChildImage("Slot"));
    // These setters look for their component first and do nothing when it is gone, so none of them
    // may log or raise.
    widget->SetButtonClick("Slot", [] {});
    widget->SetChildInputField("Slot", "typed");
    widget->SetChildInputFieldOnValidateInput("Slot", [](const std::string&, int, char32_t c) { return c; });
    widget->SetChildTextMaterialGroup("Slot", "", "star");
    widget->SetChildSpriteMaterial("Slot", 0, 0, false);
    EXPECT_THAT(log.errors(), testing::IsEmpty());
    // This setter insists on its button and raises for the same destroyed child.
    EXPECT_THROW(widget->SetChildButtonOnClick("Slot", [] {}), Error);

    const Ref<SceneObject> replacement = SceneObject::Create("Slot2", widget->transform());
    const auto image = replacement->AddComponent<Image>();
    const auto icon = replacement->AddComponent<PmrItemIcon>();
    // Replacing the child's transform drops the cached components, so the next lookups find those
    // of the new object under the old name.
    widget->SetChildTransform("Slot", replacement->transform());
    EXPECT_EQ(widget->GetChildItemIcon("Slot"), icon);
    widget->SetChildSpriteMaterial("Slot", 0, 0, true);
    EXPECT_EQ(image->rectTransform()->sizeDelta, Vector2(40, 30));
}

TEST_F(ChildSetters, ControlsGainListenersAndKeepTheirEarlierOnes)
{
    std::vector<std::string> heard;
    const auto button = AddChild("Ok", "Ok")->AddComponent<Button>();
    // A listener that was there before must survive, and must still run ahead of the two added
    // through the widget.
    button->onClick += [&heard] { heard.push_back("authored"); };
    widget->SetButtonClick("Ok", [&heard] { heard.push_back("SetButtonClick"); });
    widget->SetChildButtonOnClick("Ok", [&heard] { heard.push_back("SetChildButtonOnClick"); });
    button->onClick();
    EXPECT_THAT(heard, ElementsAre("authored", "SetButtonClick", "SetChildButtonOnClick"));

    AddChild("Plain", "Plain");
    // A child without a button is left as it is by this setter, while SetChildButtonOnClick raises
    // for it.
    widget->SetButtonClick("Plain", [] {});
    EXPECT_FALSE(widget->GetChildSceneObject("Plain")->GetComponent<Button>()) << "nothing is added";
    EXPECT_THROW(widget->SetChildButtonOnClick("Plain", [] {}), Error);

    const auto toggle = AddChild("Mute", "Mute")->AddComponent<Toggle>();
    widget->SetChildToggleOnValueChanged("Mute", [&heard](bool isOn) { heard.push_back(isOn ? "on" : "off"); });
    toggle->setIsOn(true);
    const auto dropdown = AddChild("Speed", "Speed")->AddComponent<Dropdown>();
    // The options must be there before the value is set, so that index 1 exists and moving to it
    // is a change worth reporting.
    dropdown->AddOptions(std::vector<std::string>{"a", "b"});
    widget->SetChildDropdownOnValueChanged("Speed", [&heard](int index) { heard.push_back(std::to_string(index)); });
    dropdown->setValue(1);
    EXPECT_THAT(heard, ElementsAre("authored", "SetButtonClick", "SetChildButtonOnClick", "on", "1"));
}

TEST_F(ChildSetters, DropdownOptionsArePairsOfATextAndAnEntryOfTheOwnSet)
{
    const Ref<Sprite> slow = SpriteOf(4, 4);
    SetField(widget, "m_SpriteMaterial", SetOf("Own", {{"snail", slow}}));
    const auto dropdown = AddChild("Speed", "Speed")->AddComponent<Dropdown>();
    dropdown->AddOptions(std::vector<std::string>{"old"});
    // The strings are read two at a time as text and entry name. Five of them make three options:
    // Slow with "snail", Fast with "hare", and Odd with no image name left for it.
    widget->SetChildDropdownOptions("Speed", {"Slow", "snail", "Fast", "hare", "Odd"});
    ASSERT_EQ(dropdown->options.size(), 3u) << "the old options are replaced";
    EXPECT_EQ(dropdown->options[0].text, "Slow");
    EXPECT_EQ(dropdown->options[0].image, slow);
    EXPECT_EQ(dropdown->options[1].text, "Fast");
    EXPECT_FALSE(dropdown->options[1].image) << "no entry of that name";
    EXPECT_EQ(dropdown->options[2].text, "Odd");
    EXPECT_FALSE(dropdown->options[2].image);
}

TEST_F(ChildSetters, ProgressBarsAnimateSetAndRunOverADuration)
{
    const auto bar = AddChild("Health", "Health")->AddComponent<PmrProgressbar>();
    widget->SetChildProgressAnimate("Health", 40, 0);
    EXPECT_EQ(bar->value(), 40) << "a bar never set shows its first target at once";
    // The bar now has a value to start from, so a new target is approached over time and the bar
    // is updating.
    widget->SetChildProgressAnimate("Health", 60, 0);
    EXPECT_TRUE(bar->IsUpdating());
    // Setting the value directly ends the running animation, which would otherwise carry on
    // towards 60.
    widget->SetChildProgressValue("Health", 10);
    EXPECT_FALSE(bar->IsUpdating());
    EXPECT_EQ(bar->value(), 10);

    widget->SetChildProgressAnimateDuation("Health", 0, 50, 1);
    // At 0.05 s a frame the one-second run needs about 20 frames. The limit of 40 keeps a bar that
    // never finishes from hanging the test.
    for (int frame = 0; frame < 40 && bar->IsUpdating(); ++frame)
    {
        StepFrame(0.05f);
        // The bar is updated by hand after each time step.
        bar->OnUpdate();
    }
    EXPECT_FALSE(bar->IsUpdating());
    EXPECT_EQ(bar->value(), 50);
}

TEST_F(ChildSetters, InputFieldsPreferTheMeshTextFieldAndJoinValidators)
{
    const Ref<SceneObject> legacyOnly = AddChild("Name", "Name");
    const auto legacy = legacyOnly->AddComponent<InputField>();
    widget->SetChildInputField("Name", "Ada");
    EXPECT_EQ(legacy->text(), "Ada");

    const Ref<SceneObject> both = AddChild("Chat", "Chat");
    const auto older = both->AddComponent<InputField>();
    const auto mesh = both->AddComponent<MeshInputField>();
    // With both kinds of field on one object the mesh field takes the text, and the older one
    // stays empty.
    widget->SetChildInputField("Chat", "hi");
    EXPECT_EQ(mesh->text(), "hi");
    EXPECT_EQ(older->text(), "");

    std::vector<std::string> calls;
    // This validator refuses 'x' by returning 0, which lets the test see whether its answer or
    // that of a later validator counts.
    widget->SetChildInputFieldOnValidateInput("Chat", [&calls](const std::string&, int index, char32_t added) {
        calls.push_back("first " + std::to_string(index));
        return added == U'x' ? char32_t{0} : added;
    });
    widget->SetChildInputFieldOnValidateInput("Chat", [&calls](const std::string&, int, char32_t added) {
        calls.push_back("second");
        return added == U'!' ? U'?' : added;
    });
    // Each character goes through both validators in turn, at index 2 and then 3 since "hi" is
    // already there. For '!' the second answers '?'. For 'x' the first answers 0, but the second
    // returns 'x' and that is used.
    mesh->Append("!x");
    EXPECT_EQ(mesh->text(), "hi?x") << "both run; the last one's character is used";
    EXPECT_THAT(calls, ElementsAre("first 2", "second", "first 3", "second"));

    // A validator whose object is gone is passed over: the last one still there answers.
    struct Censor : Object
    {
        char32_t Validate(const std::string&, int, char32_t) { return U'*'; }
    };
    const auto censor = New<Censor>();
    // Added last, the censor has the final word while it lives, so 'a' becomes '*'.
    widget->SetChildInputFieldOnValidateInput("Chat", Bind(censor, &Censor::Validate));
    mesh->Append("a");
    EXPECT_EQ(mesh->text(), "hi?x*");
    // The object is marked as destroyed although a reference to it is still held, so its validator
    // is skipped and the one before it answers again, turning '!' into '?'.
    Lifetime::MarkDestroyed(*censor);
    mesh->Append("!");
    EXPECT_EQ(mesh->text(), "hi?x*?") << "not dropped for want of an answer";

    widget->SetChildInputFieldOnSubmit("Chat", [&calls](std::string text) { calls.push_back("submit " + text); });
    widget->SetChildInputFieldOnValueChanged("Chat", [&calls](std::string text) { calls.push_back("value " + text); });
    mesh->setText("bye");
    mesh->Select();
    mesh->Submit();
    // The list still holds the validators' entries from the appends above, so it is checked for
    // containing these two and not for equality.
    EXPECT_THAT(calls, testing::IsSupersetOf({"value bye", "submit bye"}));
    EXPECT_FALSE(mesh->isFocused());
}

TEST_F(ChildSetters, InputFieldKeyboardAndTypeSettersReachTheFieldOfTheirKind)
{
    const auto mesh = AddChild("Mesh", "Mesh")->AddComponent<MeshInputField>();
    const auto legacy = AddChild("Legacy", "Legacy")->AddComponent<InputField>();
    std::vector<TouchScreenKeyboardStatus> statuses;
    widget->SetChildInputFieldOnTouchScreenKeyboardStatusChanged(
        "Mesh", [&statuses](TouchScreenKeyboardStatus status) { statuses.push_back(status); });
    // A legacy field has no status to report in this test, and the call has to pass without
    // raising.
    widget->SetChildInputFieldOnTouchScreenKeyboardStatusChanged("Legacy", [](TouchScreenKeyboardStatus) {});
    mesh->OnKeyboardStatusChanged(TouchScreenKeyboardStatus::Visible);
    // A repeated status is not reported again, so three notifications give two entries.
    mesh->OnKeyboardStatusChanged(TouchScreenKeyboardStatus::Visible);
    mesh->OnKeyboardStatusChanged(TouchScreenKeyboardStatus::Done);
    EXPECT_THAT(statuses, ElementsAre(TouchScreenKeyboardStatus::Visible, TouchScreenKeyboardStatus::Done));

    widget->SetChildInputFieldTouchScreenKeyboardType("Mesh", TouchScreenKeyboardType::NumberPad);
    widget->SetChildInputFieldTouchScreenKeyboardType("Legacy", TouchScreenKeyboardType::EmailAddress);
    // The enum's type picks the overload, and with it the kind of field looked for. The mesh and
    // legacy enums are separate types even where their values share a name.
    widget->SetChildInputFieldInputType("Mesh", MeshInputField::InputType::Password);
    widget->SetChildInputFieldInputType("Legacy", InputField::InputType::AutoCorrect);
    widget->SetChildInputFieldInputType("Legacy", InputField::CharacterValidation::Integer);
    widget->SetChildTextMesh_InputFieldInputType("Mesh", MeshInputField::CharacterValidation::Digit);
    widget->SetChildInputFieldInputType("Mesh", InputField::InputType::Password); // the other kind: nothing
    EXPECT_EQ(mesh->keyboardType, TouchScreenKeyboardType::NumberPad);
    EXPECT_EQ(legacy->keyboardType, TouchScreenKeyboardType::EmailAddress);
    EXPECT_EQ(mesh->inputType, MeshInputField::InputType::Password);
    EXPECT_EQ(mesh->characterValidation, MeshInputField::CharacterValidation::Digit);
    EXPECT_EQ(legacy->inputType, InputField::InputType::AutoCorrect);
    EXPECT_EQ(legacy->characterValidation, InputField::CharacterValidation::Integer);
}

struct StyleStateSetters : ChildSetters
{
    // Each group has a single state, "Pressed", so the colour an image ends up with shows which
    // group was applied.
    static Ref<UIGraphicStyleStateGroup> GroupOf(const std::string& name, Color pressed, bool aquire = false)
    {
        const auto state = New<UIGraphicStyleState>();
        state->setName("Pressed");
        state->color = pressed;
        const auto group = New<UIGraphicStyleStateGroup>();
        group->setName(name);
        group->states = {state};
        group->aquireSpriteMaterialGroupFromWindows = aquire;
        return group;
    }

    void SetUp() override
    {
        // The groups go in before OnPreload, and their order counts: Red is first and so serves as
        // the default, while Blue alone carries the flag.
        SetField(
            settings, "m_DefaultStyleStateGroups",
            std::vector<Ref<UIGraphicStyleStateGroup>>{GroupOf("Red", Color::red), GroupOf("Blue", Color::blue, true)});
        settings->OnPreload();
    }

    // The settings are kept in static variables, so without this reset they would reach later
    // tests. It runs even when a test has failed.
    void TearDown() override { PmrGUISettings::ResetStaticVariables(); }

    Ref<PmrGUISettings> settings = New<PmrGUISettings>();
};

TEST_F(StyleStateSetters, AnAddedBehaviourTakesTheNamedDefaultGroupOrTheFirst)
{
    const auto first = AddImageChild("First")->GetComponent<Image>();
    const auto named = AddImageChild("Named")->GetComponent<Image>();
    // Neither child has a style behaviour yet, so each call adds one. An empty group name falls
    // back to the first default group, Red.
    widget->SetChildGraphicStyleState("First", "Pressed", "", false, false);
    widget->SetChildGraphicStyleState("Named", "Pressed", "Blue", false, false);
    EXPECT_EQ(first->color, Color::red);
    EXPECT_EQ(named->color, Color::blue);
    const auto behaviour = named->GetComponent<UIGraphicStyleStateBehaviour>();
    EXPECT_EQ(behaviour->group->name(), "Blue");
    EXPECT_TRUE(behaviour->aquireSpriteMaterialGroupFromWindows) << "the group's flag";

    // The group name matters only when the behaviour is added. Naming Blue here does not move an
    // existing behaviour away from Red.
    widget->SetChildGraphicStyleState("First", "Pressed", "Blue", false, false);
    EXPECT_EQ(first->GetComponent<UIGraphicStyleStateBehaviour>()->group->name(), "Red")
        << "a behaviour that is there keeps its group";
}

TEST_F(StyleStateSetters, AGroupNameThatIsNotAmongTheDefaultsIsLoggedAndNothingIsApplied)
{
    const auto image = AddImageChild("Icon")->GetComponent<Image>();
    const LogCapture log;
    // The behaviour is still added, as the last check reads it, but it has no current state and
    // the image keeps its white colour.
    widget->SetChildGraphicStyleState("Icon", "Pressed", "Green", false, false);
    EXPECT_THAT(log.errors(), ElementsAre(HasSubstr("Unable to find state group Green")));
    EXPECT_EQ(image->color, Color::white);
    EXPECT_FALSE(image->GetComponent<UIGraphicStyleStateBehaviour>()->currentStateName());
}

TEST_F(ChildSetters, TweenShortcutsRunAndStayInTheWidgetsCacheUntilKilled)
{
    // Both kills come before the first tween and must cope with a widget that has nothing cached.
    widget->KillAllTweenProxy();
    widget->KillTweenProxyWithId(1, false);
    EXPECT_FALSE(widget->tweenProxyCache()->count()) << "a widget that never tweened has nothing to kill";

    const Ref<Transform> target = AddChild("Mover", "Mover")->transform();
    const Ref<TweenerProxy> move = widget->DOLocalMove(target, 10, 0, 0, 1);
    // The jump lasts 0.5 s and is over after the step below, yet its proxy stays in the cache.
    // That is why two proxies remain once the fade has been killed.
    const Ref<SequenceProxy> jump = widget->DOJump(SceneObject::Create()->transform(), {1, 0, 0}, 1, 1, 0.5f);
    const Ref<TweenerProxy> fade = widget->DOFade(AddImageChild("Fader")->GetComponent<Image>(), 0, 1);
    EXPECT_EQ(widget->tweenProxyCache()->count(), 3u);
    StepFrame(0.5f);
    // Out-quad at half time gives 1 - (1 - 0.5)² = 0.75, and 0.75 of the way to 10 is 7.5.
    EXPECT_NEAR(target->localPosition().x, 7.5f, 1e-4f) << "under the library's default ease, out-quad";
    // The move is only half done here, so its proxy can still take a new loop count.
    widget->SetTweenerProxySetLoops(move->id(), 2, LoopType::Yoyo);
    EXPECT_EQ(move->Loops(), 2);
    widget->KillTweenProxyWithId(fade->id(), false);
    EXPECT_TRUE(fade->IsTweenKilled());
    EXPECT_EQ(widget->tweenProxyCache()->count(), 2u);

    Destroy(widget->sceneObject());
    StepFrame();
    EXPECT_TRUE(move->IsTweenKilled()) << "the widget's destruction kills what it holds";
    EXPECT_TRUE(jump->IsTweenKilled());
}

TEST_F(ChildSetters, EachShortcutTakesItsEndValueInItsOrder)
{
    const Ref<Transform> mover = AddChild("Mover", "Mover")->transform();
    const Ref<RectTransform> panel = mover.Cast<RectTransform>();
    const Ref<Image> image = AddImageChild("Picture")->GetComponent<Image>();
    const auto group = AddChild("Group", "Group")->AddComponent<CanvasGroup>();
    const auto slider = AddChild("Slider", "Slider")->AddComponent<Slider>();
    // The slider needs room for the tween's end value, as its usual 0 to 1 range would hold 4 down
    // to 1.
    slider->SetRange(0, 10);
    // The tweens started together each drive a different property, so none overwrites another's
    // result, and the order of starting them does not matter.
    widget->DOMove(mover, 1, 2, 3, 1);
    widget->DOScaleY(mover, 3, 1);
    widget->DOColor(image, 0.25f, 0.5f, 0.75f, 1, 1);
    widget->DOFade(group, 0.5f, 1);
    widget->DOValue(slider, 4, 1);
    widget->DOSizeDelta(image->rectTransform(), 30, 40, 1);
    EXPECT_EQ(widget->tweenProxyCache()->count(), 6u);
    // The step equals the shared duration, so each tween stands exactly at its end value.
    StepFrame(1);
    EXPECT_EQ(mover->position(), Vector3(1, 2, 3));
    // Scaling y alone leaves x and z at one.
    EXPECT_EQ(mover->localScale(), Vector3(1, 3, 1));
    EXPECT_EQ(image->color, Color(0.25f, 0.5f, 0.75f, 1));
    EXPECT_EQ(group->alpha, 0.5f);
    EXPECT_EQ(slider->value(), 4);
    EXPECT_EQ(image->rectTransform()->sizeDelta, Vector2(30, 40));

    // Position and anchored position both place the same transform, so this tween starts only
    // after the move above has ended.
    widget->DOAnchorPos(panel, 10, 20, 1);
    StepFrame(1);
    EXPECT_EQ(panel->anchoredPosition, Vector2(10, 20));
    // Only x is tweened, so y keeps the 20 from the previous tween.
    widget->DOAnchorPosX(panel, -5, 1);
    widget->DOLocalRotate(image->transform(), 0, 0, 90, 1);
    StepFrame(1);
    EXPECT_EQ(panel->anchoredPosition, Vector2(-5, 20));
    EXPECT_NEAR(image->transform()->localEulerAngles().z, 90, 1e-3f);
}

TEST_F(ChildSetters, AChildsAuthoredTweenIsFoundAndItsAbsenceRaises)
{
    const Ref<SceneObject> pulse = AddChild("Pulse", "Pulse");
    const auto animation = pulse->AddComponent<TweenAnimation>();
    EXPECT_EQ(widget->GetChildTweenAnimation("Pulse"), animation);
    EXPECT_EQ(PmrWidgetBase::GetTweenAnimation(pulse), animation);
    AddChild("Still", "Still");
    // Asked about an object directly, the static lookup answers none when there is no animation.
    // The by-name lookup raises for the same child.
    EXPECT_FALSE(PmrWidgetBase::GetTweenAnimation(widget->GetChildSceneObject("Still")));
    EXPECT_THROW(widget->GetChildTweenAnimation("Still"), Error);
}

} // namespace Palomir::WidgetTests
