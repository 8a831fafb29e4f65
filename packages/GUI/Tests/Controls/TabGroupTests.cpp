/*
 * Builds tab groups from data objects and checks which tab is selected, which events are raised
 * and how tabs are cached and reused. The TabGroups fixture makes a template tab with a button, a
 * widget and two labels, hands it to the group and switches the root on. Tests fill the group
 * through its create methods, then select by call or by ClickTab. The group's event, and after
 * Watch the look events of the tabs, append words to one shared string, so a comparison checks
 * what was raised and in which order. Handlers that select or remove from inside an event are
 * covered too.
 */
#include "Base/Errors.h"
#include "GUI/Runtime/Buttons/PmrButton.h"
#include "GUI/Runtime/Controls/Tabs/PmrUITabGroupDynamic.h"
#include "GUI/Runtime/GrayOut/PmrItemGray.h"
#include "GUI/Runtime/Widgets/PmrWidgetBase.h"
#include "TestSupport/CanvasStage.h"
#include "TestSupport/Frames.h"
#include "TestSupport/LogCapture.h"

#include <gmock/gmock.h>

namespace Palomir
{
namespace
{

using namespace TestSupport;

// The smallest data object a tab can be made from: it keeps an id and two names, while the red
// point setters drop what they are given and the getters answer empty.
class TabData : public PmrTabUIData
{
public:
    explicit TabData(std::string name, std::string nameNormal = {})
        : m_Name(std::move(name)), m_NameNormal(std::move(nameNormal))
    {
    }
    std::string id() const override { return m_Id; }
    void setId(std::string value) override { m_Id = std::move(value); }
    std::string name() const override { return m_Name; }
    void setName(std::string value) override { m_Name = std::move(value); }
    std::string nameNormal() const override { return m_NameNormal; }
    void setNameNormal(std::string value) override { m_NameNormal = std::move(value); }
    std::string redPointKey() const override { return {}; }
    void setRedPointKey(std::string) override {}
    std::vector<std::int32_t> redPoints() const override { return {}; }
    void setRedPoints(std::vector<std::int32_t>) override {}
    std::vector<std::int32_t> systemRedPoints() const override { return {}; }
    void setSystemRedPoints(std::vector<std::int32_t>) override {}

private:
    std::string m_Id;
    std::string m_Name;
    std::string m_NameNormal;
};

// Makes a new object for each name, so two calls with the same names give data that is equal in
// content but not in identity. GetTabItem tells such objects apart.
std::vector<Ref<TabData>> Data(std::initializer_list<const char*> names)
{
    std::vector<Ref<TabData>> result;
    for (const char* name : names)
    {
        result.push_back(New<TabData>(name));
    }
    return result;
}

// GoogleTest builds a new fixture for each test, so groups, caches and the log do not carry over
// between tests.
struct TabGroups : testing::Test, CanvasStage
{
    TabGroups()
    {
        const Ref<SceneObject> templateObject = AddPanel(root->transform());
        templateObject->setName("Template");
        tabTemplate = templateObject->AddComponent<PmrUITab>();
        // ClickTab looks up this button on a made tab, and the create callback expects the widget
        // added next, so the template has to carry both.
        templateObject->AddComponent<PmrButton>();
        templateObject->AddComponent<PmrWidgetBehaviour>();
        tabTemplate->m_TabText = SceneObject::Create("Label", templateObject->transform())->AddComponent<MeshText>();
        tabTemplate->m_SelectTabText =
            SceneObject::Create("Selected", templateObject->transform())->AddComponent<MeshText>();
        group->m_Template = tabTemplate;
        group->m_SelectEvent += [this](std::int32_t index) { raised += "event" + std::to_string(index) + " "; };
        // The root goes on after the group has its template and its listener, and the frame then
        // runs with both in place.
        root->SetActive(true);
        StepFrame();
    }

    /// Logs the look events of each tab, by its index at the time of the call.
    void Watch()
    {
        for (std::size_t index = 0; index < group->m_Tabs.size(); ++index)
        {
            const std::string name = std::to_string(index);
            // The name is copied into the lambda, so a tab goes on reporting the index it had here
            // even after a removal has shifted it.
            group->m_Tabs[index]->m_OnSelectEvent += [this, name] { raised += "select" + name + " "; };
            group->m_Tabs[index]->m_OnDeselectEvent += [this, name] { raised += "deselect" + name + " "; };
        }
    }

    // Raises the button's action as a real click would; at() throws on an index without a tab
    // instead of reading past the list.
    void ClickTab(int index) const { group->m_Tabs.at(index)->GetComponent<PmrButton>()->OnClickUpAction(); }

    Ref<SceneObject> root = AddPanel();
    Ref<PmrUITabGroupDynamic> group = root->AddComponent<PmrUITabGroupDynamic>();
    Ref<PmrUITab> tabTemplate;
    // One log for the group and its tabs; each entry ends in a space, so "select1 event1 " shows
    // that the look changed before the event was raised.
    std::string raised;
};

TEST_F(TabGroups, TabsAreMadeFromTheDataAndTheFirstIsSelectedQuietly)
{
    EXPECT_FALSE(tabTemplate->sceneObject()->activeSelf());
    std::vector<int> called;
    group->InitCreateTabComponent(Data({"Bag", "Hero", "Shop"}), [&](Ref<PmrWidgetBehaviour> widget, int index) {
        // The callback gets the widget made for each tab together with its index, in the order of
        // the data.
        EXPECT_TRUE(widget);
        called.push_back(index);
    });
    EXPECT_THAT(called, testing::ElementsAre(0, 1, 2));
    ASSERT_EQ(group->m_Tabs.size(), 3u);
    EXPECT_EQ(group->m_Tabs[1]->sceneObject()->name(), "Hero");
    EXPECT_TRUE(group->m_Tabs[0]->IsSelected());
    EXPECT_EQ(group->GetSelected(), 0);
    // With initSendEvent at its initial value the first tab is selected without an event; the same
    // call raises event0 once the flag is set.
    EXPECT_EQ(raised, "");

    group->initSendEvent = true;
    group->InitCreateTabComponent(Data({"Bag", "Hero", "Shop"}), nullptr);
    EXPECT_EQ(raised, "event0 ");

    // Without tabs none is selected, so that the first tab added later can be clicked.
    group->initSendEvent = false;
    group->InitCreateTabComponent(std::vector<Ref<TabData>>(), nullptr);
    EXPECT_EQ(group->GetSelected(), -1);
    group->AddOneTab(New<TabData>("Bag"));
    raised.clear();
    ClickTab(0);
    EXPECT_EQ(raised, "event0 ");
    EXPECT_EQ(group->GetSelected(), 0);
}

TEST_F(TabGroups, SelectionModesFilterVetoAndRespectTheLock)
{
    group->InitCreateTab(Data({"A", "B", "C"}), false);
    Watch();
    group->CommonSetSelection(1, SelectionMode::Normal);
    // std::exchange reads the log and empties it, so each check sees just what the call before it
    // raised. No deselect is logged here, as no tab was selected yet.
    EXPECT_EQ(std::exchange(raised, {}), "select1 event1 ");
    // Choosing the selected index again in Normal mode is filtered out, so not even the look is
    // refreshed.
    group->CommonSetSelection(1, SelectionMode::Normal);
    EXPECT_EQ(std::exchange(raised, {}), "");
    // SetSelection does not filter the repeated index: the tab's look is put off and on again, and
    // false keeps the group's event back.
    group->SetSelection(1, false);
    EXPECT_EQ(std::exchange(raised, {}), "deselect1 select1 ");
    // The flag lifts the filter on a repeated index, and the look is then refreshed as well as the
    // event raised.
    group->sameIndexDoEvent = true;
    group->CommonSetSelection(1, SelectionMode::Normal);
    EXPECT_EQ(std::exchange(raised, {}), "deselect1 select1 event1 ");

    group->m_Tabs[2]->SetImagesGragy(true, "C", false);
    // The group's event is still raised for the greyed tab, but no select2 is logged and the
    // selection stays at 1, even under Force.
    group->CommonSetSelection(2, SelectionMode::Force);
    EXPECT_EQ(std::exchange(raised, {}), "event2 ");
    EXPECT_EQ(group->GetSelected(), 1);

    // The predicate refuses index 0, and Silent does not get past it any more than Normal does.
    group->SelectPredicate = [](int index) { return index != 0; };
    group->CommonSetSelection(0, SelectionMode::Normal);
    group->CommonSetSelection(0, SelectionMode::Silent);
    EXPECT_EQ(raised, "");
    EXPECT_EQ(group->GetSelected(), 1);
}

TEST_F(TabGroups, ClicksSelectTheTabsPresentIndexAfterAddsAndRemovals)
{
    group->InitCreateTab(Data({"A", "B", "C"}), true);
    group->AddOneTab(New<TabData>("D"));
    ASSERT_EQ(group->m_Tabs.size(), 4u);
    ClickTab(3);
    EXPECT_EQ(group->GetSelected(), 3);

    // D is held so that it can be recognised after the removal. Taking out index 1 moves D from 3
    // to 2, and the selection has to move with it.
    const Ref<PmrUITab> d = group->m_Tabs[3];
    group->RemoveTab(1);
    EXPECT_EQ(group->GetSelected(), 2);
    EXPECT_EQ(group->m_Tabs[2], d);
    raised.clear();
    // C was made at index 2 and now stands at 1. A click that kept the index from its creation
    // would raise event2.
    ClickTab(1);
    EXPECT_EQ(raised, "event1 ");
    EXPECT_EQ(group->m_Tabs[1]->sceneObject()->name(), "C");

    // This is a new object that made no tab, so the removal matches by what the data holds and not
    // by identity. C was the selected tab, hence -1 afterwards.
    group->RemoveTab(New<TabData>("C"));
    EXPECT_EQ(group->GetSelected(), -1);
    EXPECT_THAT(group->DataList().size(), 2u);
    EXPECT_EQ(group->GetTabData<TabData>(1)->name(), "D");

    // Indexes without a tab are errors that change nothing.
    const std::size_t cached = group->cachedTabs().size();
    // Two tabs are left, so 2 is the first index past the end. The cache size is compared
    // afterwards because a tab taken out of it before the check of the index would be lost.
    EXPECT_THROW(group->CreateTabItem(New<TabData>("E"), 2), RangeError);
    EXPECT_THROW(group->CreateTabItem(New<TabData>("E"), -1), RangeError);
    EXPECT_EQ(group->cachedTabs().size(), cached);
    EXPECT_EQ(group->DataList().size(), 2u);
    EXPECT_THROW(group->GetTabData<TabData>(2), RangeError);
    EXPECT_THROW(group->RemoveTab(2), RangeError);
    std::vector<int> empty;
    EXPECT_THROW(PmrUITabGroupDynamic::RemveArrAt(empty, 0), RangeError);
    std::vector<int> numbers{1, 2, 3};
    EXPECT_THROW(PmrUITabGroupDynamic::RemveArrAt(numbers, 3), RangeError);
    // Taking out index 1 of 1, 2, 3 leaves 1, 3: the order of the rest is kept.
    PmrUITabGroupDynamic::RemveArrAt(numbers, 1);
    EXPECT_THAT(numbers, testing::ElementsAre(1, 3));
}

TEST_F(TabGroups, HandlersThatSelectOrRemoveDuringTheEventLeaveOneConsistentSelection)
{
    group->InitCreateTab(Data({"A", "B", "C"}), true);
    group->CommonSetSelection(1, SelectionMode::Force);
    // Gives one digit for each tab in list order, so "100" means that the first of three tabs
    // looks selected and no other does.
    const auto selected = [this] {
        std::string result;
        for (const Ref<PmrUITab>& tab : group->m_Tabs)
        {
            result += tab->IsSelected() ? "1" : "0";
        }
        return result;
    };

    // A handler that turns a click on C into a selection of A.
    bool redirect = true;
    group->m_SelectEvent += [&](std::int32_t index) {
        if (redirect && index == 2)
        {
            // The flag is cleared before selecting, so the handler acts once, however often the
            // event comes in later.
            redirect = false;
            group->CommonSetSelection(0, SelectionMode::Silent);
        }
    };
    ClickTab(2);
    // The selection of A is made while that of C is still running, and the outer one must not
    // write its own index or look over it when it goes on.
    EXPECT_EQ(group->GetSelected(), 0);
    EXPECT_EQ(selected(), "100");

    // A handler that removes the tab being selected.
    bool remove = true;
    group->m_SelectEvent += [&](std::int32_t index) {
        if (remove && index == 2)
        {
            remove = false;
            group->RemoveTab(2);
        }
    };
    ClickTab(2);
    // The tab goes away inside its own select event, so the group has to end without a selection
    // instead of pointing at index 2 of a list of two.
    EXPECT_EQ(group->GetSelected(), -1);
    EXPECT_EQ(selected(), "00");
    ClickTab(1);
    EXPECT_EQ(group->GetSelected(), 1);
    EXPECT_EQ(selected(), "01");

    // Deselect handlers that remove tabs while the tabs are put away: each tab is cached, and reused, once.
    const auto removeFirst = [&] {
        // The handlers may run when the tabs are already partly put away, so the list can be empty
        // at this point.
        if (!group->m_Tabs.empty())
        {
            group->RemoveTab(0);
        }
    };
    group->m_Tabs[1]->m_OnDeselectEvent += removeFirst;
    group->m_Tabs[0]->m_OnDeselectEvent += removeFirst;
    group->InitCreateTab(Data({"X", "Y", "Z", "W"}), false);
    ASSERT_EQ(group->m_Tabs.size(), 4u);
    for (std::size_t index = 0; index < group->m_Tabs.size(); ++index)
    {
        // A tab that was cached twice would be handed out twice and stand at two indexes, which
        // gives a count of 2.
        EXPECT_EQ(std::count(group->m_Tabs.begin(), group->m_Tabs.end(), group->m_Tabs[index]), 1) << index;
    }
}

TEST_F(TabGroups, ReinitialisingReusesTheLastCachedTabsFirst)
{
    group->InitCreateTab(Data({"A", "B", "C"}), false);
    // A copy of the references, since the next call changes the group's own list.
    const std::vector<Ref<PmrUITab>> first = group->m_Tabs;
    group->InitCreateTab(Data({"X"}), false);
    ASSERT_EQ(group->m_Tabs.size(), 1u);
    // Three tabs were put away, and the one that stood at 0 comes back for index 0; the other two
    // wait switched off in the cache.
    EXPECT_EQ(group->m_Tabs[0], first[0]);
    EXPECT_FALSE(first[1]->sceneObject()->activeSelf());
    EXPECT_FALSE(first[2]->sceneObject()->activeSelf());
    EXPECT_EQ(group->cachedTabs().size(), 2u);

    // A reused tab's click holds only its new selection.
    group->m_Tabs[0]->GetComponent<PmrButton>()->OnClickUpAction += [this] { raised += "extra "; };
    group->InitCreateTab(Data({"Y", "Z"}), false);
    raised.clear();
    ClickTab(0);
    // An extra handler that survived the reuse would show up in the log beside event0.
    EXPECT_EQ(raised, "event0 ");
}

TEST_F(TabGroups, NamesLabelsGreyLookAndLookUp)
{
    const auto data = Data({"Bag", "Hero"});
    group->InitCreateTab(data, false);
    const Ref<PmrUITab> tab = group->m_Tabs[0];
    EXPECT_EQ(tab->m_TabText->text(), "Bag");
    // With an empty normal name both labels show the name; the next call gives a normal name, and
    // the unselected label shows that instead.
    group->SetTabName(0, "Pack", "");
    EXPECT_EQ(tab->m_TabText->text(), "Pack");
    EXPECT_EQ(tab->m_SelectTabText->text(), "Pack");
    group->SetTabName(0, "Pack", "Pack (2)");
    EXPECT_EQ(tab->m_TabText->text(), "Pack (2)");
    // An index without a tab is passed over quietly here, while GetTabData and RemoveTab throw on
    // one.
    group->SetTabName(7, "None", "");
    // The new name is written to the data object too, not just to the label.
    EXPECT_EQ(data[0]->nameNormal(), "Pack (2)");

    tab->imageGray = tab->sceneObject()->AddComponent<PmrItemGray>();
    tab->SetImagesGragy(true, "Bag", true);
    EXPECT_EQ(tab->m_TabText->text(), "<gray=1>Bag");
    EXPECT_TRUE(tab->IsLock());
    EXPECT_TRUE(tab->imageGray->IsGrayStaue());
    tab->SetImagesGragy(false, "Bag", false);
    EXPECT_EQ(tab->m_TabText->text(), "<gray=1>Bag");
    EXPECT_FALSE(tab->IsLock());

    EXPECT_EQ(group->GetTabItem(data[1]), group->m_Tabs[1]);
    // The capture has to be alive before the lookup to catch its error. A data object of the same
    // name that made no tab gives null and one logged error.
    const LogCapture log;
    EXPECT_EQ(group->GetTabItem(New<TabData>("Bag")), nullptr);
    EXPECT_THAT(log.errors(), testing::ElementsAre("未找到与数据对象匹配的 tabItem！"));
}

} // namespace
} // namespace Palomir
