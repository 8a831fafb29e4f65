/*
 * Checks how a style behaviour moves a panel between named states: colour, material, font
 * keywords, control mode, scale animation and enter and leave events. The StyleStates fixture
 * holds a group of three states and a label whose font material receives the keywords. Tests
 * configure the behaviour, activate the object where that matters, call Apply with a state name
 * and read the graphic. Event order is followed through the string raised, to which the handlers
 * of the records append. Records are edited in the fixture and reach the behaviour through
 * StoreRecords.
 */
#include "Engine/Canvas/Image.h"
#include "Engine/Canvas/Selectable.h"
#include "Engine/Rendering/Material.h"
#include "GUI/Runtime/Sprites/PmrSpriteMaterialGroup.h"
#include "GUI/Runtime/Styles/UIGraphicStyleStateBehaviour.h"
#include "TestSupport/Authoring.h"
#include "TestSupport/CanvasStage.h"
#include "TestSupport/Frames.h"

#include <gmock/gmock.h>

namespace Palomir
{
namespace
{

using namespace TestSupport;
using Record = UIGraphicStyleStateBehaviour::GraphicStyleStateChangeEvent;

// Each state gets a material of its own, so comparing references tells which state was applied. An
// empty keyword stands for a state that switches none on.
Ref<UIGraphicStyleState> MakeState(std::string name, Color color, std::string keyword = {})
{
    auto state = New<UIGraphicStyleState>();
    state->setName(std::move(name));
    state->color = color;
    state->material = New<Material>();
    state->fontMaterialKeyword = std::move(keyword);
    return state;
}

struct StyleStates : testing::Test, CanvasStage
{
    StyleStates()
    {
        // The order matters to lookups by index: normal is 0, pressed is 1 and locked is 2.
        group->states = {normal, pressed, locked};
        style->group = group;
        text->setFontSharedMaterial(fontMaterial);
    }

    /// Records for "normal" and "pressed" that log their events.
    void AddRecords(SpriteMaterialApplyMode pressedMode = SpriteMaterialApplyMode::None)
    {
        records.resize(2);
        records[0].stateName = "normal";
        records[1].stateName = "pressed";
        records[1].spriteMaterialApplyMode = pressedMode;
        // This id is used only when the apply mode calls for it; with the default mode None the
        // record just raises its events.
        records[1].spriteMaterialID = "red";
        for (Record& record : records)
        {
            // The handlers capture a copy of the name. They go on logging the first name when a
            // test renames the record, and they hold no reference into the vector.
            const std::string name = record.stateName;
            record.stateEnterEvent += [this, name] { raised += "+" + name; };
            record.stateLeaveEvent += [this, name] { raised += "-" + name; };
        }
        StoreRecords();
    }

    // The optional is built from a copy of the vector, so a later change to records has no effect
    // on the behaviour until this is called again.
    void StoreRecords() { SetField(style, "m_GraphicStyleStateChangeEvent", std::optional(records)); }

    std::vector<Record> records;
    Ref<SceneObject> root = AddPanel();
    Ref<UIGraphicStyleStateBehaviour> style = root->AddComponent<UIGraphicStyleStateBehaviour>();
    Ref<MeshText> text = SceneObject::Create("Label", root->transform())->AddComponent<MeshText>();
    Ref<Material> fontMaterial = New<Material>();
    Ref<UIGraphicStyleState> normal = MakeState("normal", Color::white, "GLOW");
    Ref<UIGraphicStyleState> pressed = MakeState("pressed", Color::red, "SHADOW");
    Ref<UIGraphicStyleState> locked = MakeState("locked", Color::gray);
    Ref<UIGraphicStyleStateGroup> group = New<UIGraphicStyleStateGroup>();
    // "+name" is appended on entering a state and "-name" on leaving it, so one string gives both
    // the events and their order.
    std::string raised;
};

TEST_F(StyleStates, AStateGivesItsLookOnceUnlessReset)
{
    root->SetActive(true);
    style->Apply("pressed");
    EXPECT_EQ(style->graphic()->color, Color::red);
    EXPECT_EQ(style->graphic()->material(), pressed->material);
    EXPECT_EQ(style->CurrentState(), pressed);

    // A colour set by hand works as a marker: it survives when the current state is applied again,
    // and the reset flag paints over it.
    style->graphic()->color = Color::blue;
    style->Apply("pressed");
    EXPECT_EQ(style->graphic()->color, Color::blue);
    style->Apply("pressed", true);
    EXPECT_EQ(style->graphic()->color, Color::red);
}

TEST_F(StyleStates, TheInitialStateIsAppliedWhenCreated)
{
    // The name has to be set before the object is activated, since activation applies it without a
    // call to Apply.
    style->initialStateName = "locked";
    root->SetActive(true);
    EXPECT_EQ(style->CurrentState(), locked);
    EXPECT_EQ(style->graphic()->color, Color::gray);
    EXPECT_EQ(style->currentStateName(), "locked");
}

TEST_F(StyleStates, KeywordsMoveFromStateToStateInTheTextsFoundFirst)
{
    root->SetActive(true);
    style->Apply("normal");
    EXPECT_TRUE(fontMaterial->IsKeywordEnabled("GLOW"));

    // This text joins after the first Apply. Its material ends the test with neither keyword,
    // while the label's material follows the states.
    const auto late = SceneObject::Create("Late", root->transform())->AddComponent<MeshText>();
    const auto lateMaterial = New<Material>();
    late->setFontSharedMaterial(lateMaterial);

    style->Apply("pressed");
    EXPECT_FALSE(fontMaterial->IsKeywordEnabled("GLOW"));
    EXPECT_TRUE(fontMaterial->IsKeywordEnabled("SHADOW"));
    // "locked" has no keyword, so this step only switches SHADOW off.
    style->Apply("locked");
    EXPECT_FALSE(fontMaterial->IsKeywordEnabled("SHADOW"));
    EXPECT_FALSE(lateMaterial->IsKeywordEnabled("SHADOW"));
    EXPECT_FALSE(lateMaterial->IsKeywordEnabled("GLOW"));
}

TEST_F(StyleStates, RecordsFireLeaveAndEnterAlsoForANameTheGroupLacks)
{
    AddRecords();
    root->SetActive(true);
    style->Apply("normal");
    style->Apply("pressed");
    EXPECT_EQ(raised, "+normal-normal+pressed");

    raised.clear();
    // The group has no state called "missing", but a record with that name is enough to raise the
    // events.
    records[0].stateName = "missing";
    StoreRecords();
    style->Apply("missing");
    // The first record, renamed, still logs under its first name.
    EXPECT_EQ(raised, "-pressed+normal");
    EXPECT_EQ(style->currentStateName(), "missing");
    // The name and the state part here: the name follows the request, while the state object stays
    // the last one found in the group. Do not take the two for a matching pair.
    EXPECT_EQ(style->CurrentState(), pressed);
}

TEST_F(StyleStates, AStateThatAHandlerLeavesAtOnceEndsInTheHandlersState)
{
    AddRecords();
    // Added after the logging handler, so "+pressed" is logged before the nested Apply starts.
    // That call adds "-pressed+normal", and the outer one must not paint the pressed look over it
    // when it resumes.
    records[1].stateEnterEvent += [this] { style->Apply("normal"); };
    StoreRecords();
    root->SetActive(true);
    style->Apply("normal");
    raised.clear();
    style->Apply("pressed");
    EXPECT_EQ(raised, "-normal+pressed-pressed+normal");
    EXPECT_EQ(style->currentStateName(), "normal");
    EXPECT_EQ(style->CurrentState(), normal);
    EXPECT_EQ(style->graphic()->color, Color::white);

    // A handler in the leave event wins over the state being entered.
    raised.clear();
    // The nested call leaves "pressed", not "normal", so the requested name already counts as
    // current while the old state's leave event runs. "locked" has no record and logs nothing, and
    // the outer call then gives up without raising "+pressed".
    records[0].stateLeaveEvent += [this] { style->Apply("locked"); };
    // Drops the handler that would go back to normal, along with the logger, which the next line
    // adds again.
    records[1].stateEnterEvent = {};
    records[1].stateEnterEvent += [this] { raised += "+pressed"; };
    StoreRecords();
    style->Apply("pressed");
    EXPECT_EQ(raised, "-normal-pressed");
    EXPECT_EQ(style->currentStateName(), "locked");
    EXPECT_EQ(style->graphic()->color, Color::gray);
}

TEST_F(StyleStates, AnOverwritingRecordKeepsTheSpriteMaterialAndTakesTheStateColour)
{
    const auto image = SceneObject::Create("Icon", root->transform());
    image->AddComponent<RectTransform>();
    const auto picture = image->AddComponent<Image>();
    const auto imageStyle = image->AddComponent<UIGraphicStyleStateBehaviour>();
    auto set = New<PmrSpriteMaterial>();
    PmrSpriteMaterialData red;
    // Has to match the spriteMaterialID that AddRecords writes into the second record.
    red.name = "red";
    red.material = New<Material>();
    set->spriteMaterials().push_back(red);
    auto materials = New<PmrSpriteMaterialGroup>();
    materials->materials().push_back(set);
    imageStyle->setSpriteMaterialGroup(materials);
    imageStyle->group = group;
    // AddRecords and StoreRecords write to the member style, so it is pointed at the image's
    // behaviour before they run.
    style = imageStyle;
    AddRecords(SpriteMaterialApplyMode::OverwriteStyleStateMaterial);
    root->SetActive(true);

    imageStyle->Apply("pressed");
    EXPECT_EQ(picture->material(), red.material);
    EXPECT_EQ(picture->color, Color::red);

    records[1].spriteMaterialApplyMode = SpriteMaterialApplyMode::BeforeStyleStateMaterial;
    StoreRecords();
    // "pressed" is already current, so without the reset flag the new mode would not be tried.
    // Sprite material first and state material second leaves the state's material on the image;
    // the After mode below turns this round.
    imageStyle->Apply("pressed", true);
    EXPECT_EQ(picture->material(), pressed->material);
    records[1].spriteMaterialApplyMode = SpriteMaterialApplyMode::AfterStyleStateMaterial;
    StoreRecords();
    imageStyle->Apply("pressed", true);
    EXPECT_EQ(picture->material(), red.material);
}

TEST_F(StyleStates, EnteringAStateSwitchesTheControlAndRunsItsScaleAnimation)
{
    const auto selectable = root->AddComponent<Selectable>();
    pressed->selectableInteractableMode = SelectableInteractableMode::Disable;
    pressed->onChangeStateEventMode = OnChangeStateAnimationMode::TweenPunchScale;
    pressed->m_Duration = 0.1f;
    pressed->m_ChangeStateEvent_v0 = Vector3(0.2f, 0.2f, 0.2f);
    root->SetActive(true);

    // With the last argument false the control is still switched off, but no animation starts.
    style->Apply("pressed", false, false);
    EXPECT_FALSE(selectable->interactable);
    EXPECT_EQ(style->runningTweenCount(), 0u);

    // The reset flag lets the current state run again, and the last argument now allows its punch.
    style->Apply("pressed", true, true);
    EXPECT_EQ(style->runningTweenCount(), 1u);
    // 0.3 seconds is well past the duration of 0.1, so the punch has ended and must have brought
    // the scale back to exactly one.
    StepSeconds(0.3f);
    EXPECT_EQ(style->runningTweenCount(), 0u);
    EXPECT_EQ(root->transform()->localScale(), Vector3::one);

    Ref<UIGraphicStyleState> found;
    EXPECT_TRUE(group->Find(1, found));
    EXPECT_EQ(found, pressed);
    // A failed search also clears the output, which still held pressed from the search above.
    EXPECT_FALSE(group->Find("nothing", found));
    EXPECT_EQ(found, nullptr);
}

TEST_F(StyleStates, TheInstancedMaterialIsOneCopyThatFollowsItsSource)
{
    const auto first = New<Material>();
    first->setColor(Color::green);
    const auto copy = style->GetInstancedMaterial(first);
    EXPECT_NE(copy, first);
    EXPECT_EQ(copy->color(), Color::green);
    const auto second = New<Material>();
    second->setColor(Color::blue);
    // The second source is copied into the same instance, so whoever kept the material from the
    // first call sees it turn from green to blue.
    EXPECT_EQ(style->GetInstancedMaterial(second), copy);
    EXPECT_EQ(copy->color(), Color::blue);
}

} // namespace
} // namespace Palomir
