/*
 * Checks how an item icon makes its parts on demand from a template, how it forwards calls to
 * bound data, and how the description text and the cost list show their contents. The fixture
 * builds a template with four parts and an icon with one part of its own, joined through
 * templatePrototype. Tests ask the icon for parts by name and then look at its children. For
 * forwarding, IconLog takes the place of real data and writes down what reaches it between binding
 * and unbinding.
 */
#include "GUI/Runtime/Images/PmrImageLoader.h"
#include "GUI/Runtime/ItemIcons/ItemIconDesc.h"
#include "GUI/Runtime/ItemIcons/PmrItemIcon.h"
#include "GUI/Runtime/Sprites/PmrSpriteMaterial.h"
#include "TestSupport/Authoring.h"
#include "TestSupport/CanvasStage.h"
#include "TestSupport/Frames.h"

#include <gmock/gmock.h>

namespace Palomir
{
namespace
{

using namespace TestSupport;

// Logs calls as words with a trailing space in one string, so a single comparison checks which
// calls arrived, how often and in what order.
class IconLog : public IIconData
{
public:
    bool UsePreviewTip() const override { return false; }
    void Refresh() override { calls += "refresh "; }
    void ChangeIconData(int itemNo, std::int64_t num, const std::string&) override
    {
        calls += "change" + std::to_string(itemNo) + "x" + std::to_string(num) + " ";
    }
    void ChangeIconData(IconTypeEnum, const Ref<IIconParams>&) override { calls += "params "; }
    void Dispose() override { calls += "dispose "; }
    // Keeps the callback without logging it, so the expected call strings have no word for it and
    // tests look at click instead.
    void SetClickEvent(Action<std::int32_t> callback) override { click = std::move(callback); }
    void SetAddClickEvent(Action<>) override {}
    void HandleClickEvent() override { calls += "handle "; }
    void SetGray(bool isGray) override { calls += isGray ? "gray " : "ungray "; }
    void SetIsSelect(bool) override { calls += "select "; }
    void SetIsLock(bool) override { calls += "lock "; }
    void SetDisabled(bool) override { calls += "disabled "; }
    void SetEffectScale(Vector3) override { calls += "scale "; }
    void SetEffectActive(bool) override { calls += "effect "; }

    std::string calls;
    Action<std::int32_t> click;
};

struct ItemIcons : testing::Test, CanvasStage
{
    ItemIcons()
    {
        const auto templateObject = AddPanel();
        templateObject->setName("Template");
        prototype = templateObject->AddComponent<PmrItemIcon>();
        std::vector<PmrItemIconBase::DynamicChildNodes> parts;
        for (const char* name : {"Frame", "A", "B", "C"})
        {
            const auto part = SceneObject::Create(name, templateObject->transform());
            parts.push_back({part->transform(), name, -1});
        }
        // The field is set by its name in a string, so renaming the member breaks this at run
        // time, not at compile time.
        SetField(prototype, "m_DynamicChildNodes", parts);

        const auto iconObject = AddPanel();
        iconObject->setName("Icon");
        icon = iconObject->AddComponent<PmrItemIcon>();
        const auto own = SceneObject::Create("Count", iconObject->transform());
        SetField(icon, "m_DynamicChildNodes",
                 std::vector<PmrItemIconBase::DynamicChildNodes>{{own->transform(), "Count", -1}});
        // Parts the icon lacks are copied from here; without it only Count could be found.
        icon->templatePrototype = prototype;
    }

    // Lists the children in sibling order, which is what the sorting test compares.
    std::vector<std::string> ChildNames() const
    {
        std::vector<std::string> names;
        const Ref<Transform> root = icon->transform();
        for (int index = 0; index < root->childCount(); ++index)
        {
            names.push_back(root->GetChild(index)->sceneObject()->name());
        }
        return names;
    }

    Ref<PmrItemIcon> prototype;
    Ref<PmrItemIcon> icon;
};

TEST_F(ItemIcons, PartsAreCopiedOnceFromTheTemplate)
{
    icon->sceneObject()->SetActive(true);
    // Count is the icon's first child; this request adds A as the second, and asking again returns
    // the same transform.
    const Ref<Transform> a = icon->GetChildTransform("A");
    EXPECT_EQ(icon->GetChildTransform("A"), a);
    EXPECT_EQ(a->parent(), icon->transform());
    EXPECT_EQ(icon->GetChildTransform("Count")->sceneObject()->name(), "Count");
    // A name found neither in the icon nor in its template raises, while a known part that lacks
    // the requested component gives null, as on the next line.
    EXPECT_THROW(icon->GetChildTransform("Missing"), KeyError);
    EXPECT_EQ(icon->GetComponent<RectTransform>("Count"), nullptr);

    // Hiding a part that has not been made yet does not make it, so the children are still Count
    // and A.
    icon->SetChildActive("B", false);
    EXPECT_EQ(icon->transform()->childCount(), 2);
    icon->SetChildActive("A", false);
    EXPECT_FALSE(a->sceneObject()->activeSelf());

    // A part that the game code destroyed, as a pooled icon's clean-up may, is made again when next asked for.
    DestroyImmediate(a->sceneObject());
    // Activating a part does not make it: after the destruction only Count remains, until
    // GetChildTransform copies A anew.
    icon->SetChildActive("A", true);
    EXPECT_EQ(icon->transform()->childCount(), 1);
    const Ref<Transform> again = icon->GetChildTransform("A");
    ASSERT_TRUE(again);
    EXPECT_NE(again, a);
    EXPECT_EQ(again->parent(), icon->transform());
}

TEST_F(ItemIcons, SortedPartsAlwaysStandInTemplateOrder)
{
    // Without parts of its own, the template's indexes 3, 1 and 2 lie beyond the icon's children at first.
    SetField(icon, "m_DynamicChildNodes", std::vector<PmrItemIconBase::DynamicChildNodes>());
    // Count has to go as well, or its name would turn up in the exact lists below. The node list
    // is emptied first so that it does not refer to a destroyed child.
    DestroyImmediate(icon->transform()->GetChild(0)->sceneObject());
    SetField(icon, "m_ShouldSort", true);
    icon->sceneObject()->SetActive(true);
    icon->GetChildTransform("C");
    icon->GetChildTransform("A");
    icon->GetChildTransform("B");
    EXPECT_THAT(ChildNames(), testing::ElementsAre("A(Clone)", "B(Clone)", "C(Clone)"));
    StepFrame();
    // Asked for last and a frame later, Frame still goes to the front, because it is first in the
    // template.
    icon->GetChildTransform("Frame");
    EXPECT_THAT(ChildNames(), testing::ElementsAre("Frame(Clone)", "A(Clone)", "B(Clone)", "C(Clone)"));
}

TEST_F(ItemIcons, TheIconForwardsToItsDataAndHoldsAnEarlyClick)
{
    icon->sceneObject()->SetActive(true);
    // Nothing is bound yet, so this call is dropped: the log below starts with refresh and shows
    // gray once, from the later call.
    icon->SetGray(true);
    const auto data = New<IconLog>();
    int clicked = 0;
    icon->SetClickEvent([&](int id) { clicked = id; });
    // Binding hands over the click callback set just before and refreshes the data.
    icon->BindIconData(data, IconTypeEnum::HeroIcon);
    ASSERT_TRUE(data->click);
    data->click(7);
    EXPECT_EQ(clicked, 7);
    EXPECT_EQ(icon->IconType(), IconTypeEnum::HeroIcon);

    icon->ChangeIconData(12, 3, "bag");
    icon->SetGray(true);
    icon->SetIsLock(true);
    icon->SetScaleEff(Vector3::one);
    icon->UnBindIconData();
    // SetScaleEff reaches the data as SetEffectScale, and unbinding disposes of it, which gives
    // the last word.
    EXPECT_EQ(data->calls, "refresh change12x3 gray lock scale dispose ");
    // Without data the call is accepted and does nothing.
    icon->SetGray(false);
    EXPECT_FALSE(icon->GetIconData());

    icon->SetClickEvent([&](int id) { clicked = id * 2; });
    const auto next = New<IconLog>();
    icon->BindIconData(next, IconTypeEnum::PropIcon);
    EXPECT_TRUE(next->click);
    icon->UnBindIconData();
    icon->SetClickEvent([&](int) {});
    icon->BindIconData(next, IconTypeEnum::PropIcon);
    // Clearing the callback that binding delivered makes sure the next check sees the one set
    // while the data is bound, which goes straight through.
    next->click = nullptr;
    icon->SetClickEvent([&](int) {});
    EXPECT_TRUE(next->click);
}

TEST_F(ItemIcons, DescriptionsShowTheCountInTheStyleForEnough)
{
    const auto desc = AddPanel()->AddComponent<ItemIconDesc>();
    desc->m_text = SceneObject::Create("Text", desc->transform())->AddComponent<MeshText>();
    // 3 of 5 is too few and takes the first style; 5 of 5 counts as enough and takes the second.
    // The tag encloses the owned count, not the needed one.
    desc->SetData("", 3, 5, "red", "green");
    EXPECT_EQ(desc->m_text->text(), "<style=\"red\">3</style>/5");
    desc->SetData("", 5, 5, "red", "green");
    EXPECT_EQ(desc->m_text->text(), "<style=\"green\">5</style>/5");
    desc->SetData("", "Sword");
    EXPECT_EQ(desc->m_text->text(), "Sword");
}

TEST(ItemCostLists, LinesAreShownHiddenAndClonedButNeverDestroyed)
{
    const CanvasStage stage;
    const auto list = stage.AddPanel()->AddComponent<PmrItemCostList>();
    std::vector<Ref<PmrItemCost>> lines;
    for (int index = 0; index < 3; ++index)
    {
        lines.push_back(SceneObject::Create("Line", list->transform())->AddComponent<PmrItemCost>());
    }
    // The template is itself the first line of the list, not a separate hidden object.
    list->template_ = lines[0];
    list->sceneObject()->SetActive(true);
    // The three lines that already stand under the list are picked up without a refresh.
    ASSERT_EQ(list->items().size(), 3u);

    list->RefreshList(2);
    EXPECT_FALSE(lines[2]->sceneObject()->activeSelf());
    // The hidden third line is shown again before new ones are made, so going from 3 lines to 5
    // takes two clones, at indexes 3 and 4.
    list->RefreshList(5);
    ASSERT_EQ(list->items().size(), 5u);
    EXPECT_TRUE(lines[2]->sceneObject()->activeSelf());
    EXPECT_TRUE(list->GetCostItem(4)->sceneObject()->activeSelf());
    EXPECT_EQ(list->GetCostItem(4)->transform()->parent(), list->transform());
    // A refresh with an unchanged count leaves alone a line that was hidden from outside.
    list->GetCostItem(4)->sceneObject()->SetActive(false);
    list->RefreshList(5);
    EXPECT_FALSE(list->GetCostItem(4)->sceneObject()->activeSelf());
    EXPECT_THROW(list->GetCostItem(5), RangeError);
}

} // namespace
} // namespace Palomir
