/*
 * Checks a folding list: parent rows made from a template, each with child rows stacked beneath
 * it. The fixture builds the scroll view and both templates, and Init gives the tab the script
 * types and the row sizes. SetData then creates the rows, gives each its script and data, and
 * clicks reach one callback that the tests record as "parent,child". Row positions come from the
 * layout, while scrolling is worked out from the sizes given to Init.
 */
#include "Base/Errors.h"
#include "Engine/Canvas/LayoutGroup.h"
#include "GUI/Runtime/Controls/FoldLists/PmrFoldParentItem.h"
#include "GUI/Runtime/Widgets/PmrWidgetBase.h"
#include "TestSupport/Authoring.h"
#include "TestSupport/CanvasStage.h"
#include "TestSupport/Frames.h"
#include "TestSupport/LogCapture.h"

#include <gmock/gmock.h>

namespace Palomir::FoldListSample
{

/// A row script as the game writes one: bound to the row's widget, it counts what it is given.
class RowScript : public IFoldLinkWidgetBehivor
{
    PMR_DESCRIBED;

public:
    // Overrides nothing in the interface, so the list can reach it only through the reflection
    // entry below. Without that entry the row's widget would not arrive here.
    void Bind(Ref<PmrWidgetBehaviour> widget) { bound = widget; }
    void SetData(const Ref<Object>& data) override
    {
        ++received;
        last = data;
    }

    Ref<PmrWidgetBehaviour> bound;
    int received = 0;
    Ref<Object> last;
};

/// Bound, but no row script.
class NotARowScript : public virtual Object
{
    PMR_DESCRIBED;

public:
    void Bind(Ref<PmrWidgetBehaviour> widget) { bound = widget; }
    Ref<PmrWidgetBehaviour> bound;
};

PMR_REFLECT(RowScript)
{
    PMR_METHOD(Bind);
}

// This type is reflected as well, so that the missing interface is the only thing wrong with it
// when the log test uses it.
PMR_REFLECT(NotARowScript)
{
    PMR_METHOD(Bind);
}

} // namespace Palomir::FoldListSample

namespace Palomir
{
namespace
{

using namespace TestSupport;
using FoldListSample::RowScript;

Ref<PmrFoldParentDataModel> Parent(int children)
{
    auto data = New<PmrFoldParentDataModel>();
    std::vector<Ref<PmrFoldChildDataModel>> rows;
    for (int index = 0; index < children; ++index)
    {
        rows.push_back(New<PmrFoldChildDataModel>());
    }
    data->setChildrenData(std::move(rows));
    return data;
}

Ref<RectTransform> Rect(const Ref<SceneObject>& object, Vector2 size)
{
    const auto rect = object->GetOrAddComponent<RectTransform>();
    // Anchors and pivot sit at the top left, so rows further down have a more negative y and the
    // expected positions can be read off directly.
    rect->anchorMin = rect->anchorMax = Vector2(0, 1);
    rect->pivot = Vector2(0, 1);
    rect->sizeDelta = size;
    return rect;
}

struct FoldLists : testing::Test, CanvasStage
{
    FoldLists()
    {
        Rect(view->sceneObject(), {300, 200});
        scroll->viewport = Rect(view->sceneObject(), {300, 200});
        scroll->content = content;
        const auto layout = content->sceneObject()->AddComponent<VerticalLayoutGroup>();
        // The layout must not set the rows' heights: a row changes its own height when it unfolds,
        // and the layout only places the rows after it.
        layout->childControlHeight = false;
        layout->childForceExpandHeight = false;
        layout->childControlWidth = false;

        const auto parentObject = SceneObject::CreateTemplate("Parent");
        Rect(parentObject, {300, 60});
        parentObject->AddComponent<PmrWidgetBehaviour>();
        parentTemplate = parentObject->AddComponent<PmrFoldParentItem>();
        const auto children = SceneObject::Create("Children", parentObject->transform());
        parentTemplate->Children = Rect(children, {300, 0});
        // The child area starts hidden, which matches a folded row.
        children->SetActive(false);
        parentTemplate->Select = SceneObject::Create("Select", parentObject->transform());
        parentTemplate->UnSelect = SceneObject::Create("UnSelect", parentObject->transform());

        const auto childObject = SceneObject::CreateTemplate("Child");
        Rect(childObject, {300, 40});
        childObject->AddComponent<PmrWidgetBehaviour>();
        childTemplate = childObject->AddComponent<PmrFoldChildItem>();
        childTemplate->Select = SceneObject::Create("Select", childObject->transform());
        parentTemplate->PmrFoldChildItem = childTemplate;

        tab = view->sceneObject()->AddComponent<PmrFoldTab>();
        tab->Content = content;
        tab->pmrFoldParentItem = parentTemplate;
        // Parent rows are 60 high with no gap, child rows 40 high with a gap of 8. The expected
        // positions in the tests follow from these numbers.
        tab->Init(&TypeOf<RowScript>(), &TypeOf<RowScript>(), 60, 0, 40, 8);
        tab->SetClickCallback(
            [this](int parent, int child) { clicks.push_back(std::to_string(parent) + "," + std::to_string(child)); });
        view->sceneObject()->SetActive(true);
    }

    Ref<PmrFoldParentItem> Row(int index) const { return tab->items().at(index); }

    Ref<ScrollRect> view = AddPanel()->AddComponent<ScrollRect>();
    Ref<ScrollRect> scroll = view;
    // Uses view, so it has to stay declared after it: members are initialised in the order of
    // their declaration.
    Ref<RectTransform> content = Rect(SceneObject::Create("Content", view->transform()), {300, 0});
    Ref<PmrFoldParentItem> parentTemplate;
    Ref<PmrFoldChildItem> childTemplate;
    Ref<PmrFoldTab> tab;
    std::vector<std::string> clicks;
};

TEST_F(FoldLists, ChildRowsStackUnderTheirParentAndTheLayoutMakesRoomForThem)
{
    tab->SetData({Parent(3), Parent(0), Parent(1)});
    ASSERT_EQ(tab->items().size(), 3u);
    const auto& rows = Row(0)->items();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_FLOAT_EQ(rows[0]->transform()->localPosition().y, 0);
    EXPECT_FLOAT_EQ(rows[1]->transform()->localPosition().y, -48);
    EXPECT_FLOAT_EQ(rows[2]->transform()->localPosition().y, -96);
    // The rows resize their own copy of the child area; the template must stay at height 0, or
    // later rows would start from a wrong size.
    EXPECT_EQ(parentTemplate->Children->sizeDelta, Vector2(300, 0));
    // Three children take 3 * 40 + 2 * 8 = 136, with no gap after the last.
    EXPECT_EQ(Row(0)->unfoldedSize(), Vector2(300, 60 + 136));
    EXPECT_EQ(Row(1)->unfoldedSize(), Row(1)->foldedSize());
    EXPECT_THAT(Row(1)->items(), testing::IsEmpty());

    tab->RebuildLayout();
    EXPECT_FLOAT_EQ(Row(1)->GetComponent<RectTransform>()->anchoredPosition.y, -60);
    Row(0)->OnClick();
    EXPECT_TRUE(Row(0)->IsExpand());
    EXPECT_TRUE(Row(0)->Select->activeSelf());
    EXPECT_FALSE(Row(0)->UnSelect->activeSelf());
    // The click lays the list out again by itself: row 1 moves from -60 to -(60 + 136) = -196, and
    // row 2 follows 60 lower.
    EXPECT_FLOAT_EQ(Row(1)->GetComponent<RectTransform>()->anchoredPosition.y, -196);
    EXPECT_FLOAT_EQ(Row(2)->GetComponent<RectTransform>()->anchoredPosition.y, -256);
    Row(0)->OnClick();
    EXPECT_FALSE(Row(0)->IsExpand());
    EXPECT_FLOAT_EQ(Row(1)->GetComponent<RectTransform>()->anchoredPosition.y, -60);
    // A click on a parent reports child -1, when it unfolds the row and also when it folds it.
    EXPECT_THAT(clicks, testing::ElementsAre("0,-1", "0,-1"));
}

TEST_F(FoldLists, RowsGetBoundScriptsAndTheirData)
{
    const auto data = Parent(2);
    tab->SetData({data});
    const auto script = Row(0)->Bridge().Cast<RowScript>();
    EXPECT_EQ(script->bound, Row(0)->GetComponent<PmrWidgetBehaviour>());
    EXPECT_EQ(script->last, data);
    const auto childScript = Row(0)->items()[1]->Bridge().Cast<RowScript>();
    EXPECT_EQ(childScript->last, data->ChildrenData()[1]);

    tab->RefreshTab(0);
    tab->RefreshAllTab();
    // One for SetData, one for RefreshTab and one for RefreshAllTab: a refresh hands the data over
    // again even if it is the same.
    EXPECT_EQ(script->received, 3);
}

TEST_F(FoldLists, UnfoldingOneCanFoldTheOthersAndChildClicksSelectOneRow)
{
    tab->IsNeedFoldWhileExpend = true;
    tab->SetData({Parent(2), Parent(2)});
    Row(0)->OnClick();
    Row(1)->OnClick();
    EXPECT_FALSE(Row(0)->IsExpand());
    EXPECT_TRUE(Row(1)->IsExpand());

    // Selecting a child unfolds its parent first and reports a single click for the child, none
    // for the parent.
    tab->SetSelected(0, 1);
    EXPECT_TRUE(Row(0)->IsExpand());
    EXPECT_TRUE(Row(0)->items()[1]->Select->activeSelf());
    Row(1)->items()[0]->OnClick();
    EXPECT_FALSE(Row(0)->items()[1]->Select->activeSelf());
    EXPECT_THAT(clicks, testing::ElementsAre("0,-1", "1,-1", "0,1", "1,0"));

    // A row that is not there is an error that changes nothing.
    Row(1)->Fold();
    // Index 2 is just past the two children. Row 1 was folded beforehand, so an unfold made before
    // the range check would show up below.
    EXPECT_THROW(tab->SetSelected(1, 2), RangeError);
    EXPECT_THROW(tab->SetSelected(2, 0), RangeError);
    EXPECT_THROW(tab->SetSelected(-1, 0), RangeError);
    EXPECT_FALSE(Row(1)->IsExpand());
    EXPECT_EQ(clicks.size(), 4u);
}

TEST_F(FoldLists, ScrollingToARowUsesTheGivenSizes)
{
    tab->SetData({Parent(3)});
    scroll->verticalNormalizedPosition = 0.5f;
    // One folded parent of 60 fits into the viewport of 200. There is no distance to scroll, so
    // the position stays untouched and nothing is divided by zero.
    tab->ScrollToIdx(0, 1, 0, false);
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition, 0.5f);

    tab->SetData({Parent(3), Parent(3), Parent(3), Parent(3)});
    Row(1)->Expand();
    // Four parents of 60 and three children of 48 make 384, less a viewport of 200.
    EXPECT_FLOAT_EQ(tab->CalcScrollMaxOffset(), 184);
    // Two parents and the three unfolded children already make 120 + 144 = 264, beyond the maximum
    // of 184, so the position is clamped to 1.
    tab->ScrollToIdx(2, 1, 0, false);
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition, 1);
    // Child 0 of parent 1 lies below two parent rows, 2 * 60 = 120. The last argument of true,
    // used further down, measures from the other end.
    tab->ScrollToIdx(1, 0, 0, false);
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition, 120 / 184.0f);
    tab->ScrollToIdx(1, 0, 0, true);
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition, 1 - 120 / 184.0f);
}

TEST_F(FoldLists, RefreshingGrowsAndShrinksTheRows)
{
    tab->SetData({Parent(1)});
    tab->RefreshData(std::vector{Parent(1), Parent(2), Parent(0)});
    EXPECT_EQ(tab->items().size(), 3u);
    EXPECT_EQ(Row(1)->items().size(), 2u);
    tab->RefreshData(std::vector{Parent(4)});
    EXPECT_EQ(tab->items().size(), 1u);
    EXPECT_EQ(Row(0)->items().size(), 4u);
    // No data at all is accepted and removes the rows.
    tab->RefreshData(std::nullopt);
    EXPECT_THAT(tab->items(), testing::IsEmpty());
}

TEST_F(FoldLists, RowsWithoutAWidgetOrWithAForeignScriptAreLogged)
{
    const LogCapture log;
    const auto bare = SceneObject::CreateTemplate("Bare");
    Rect(bare, {300, 60});
    const auto bareRow = bare->AddComponent<PmrFoldParentItem>();
    tab->pmrFoldParentItem = bareRow;
    // This template has neither a widget nor a child template. The row is still made, but without
    // a script, and both gaps are logged.
    tab->SetData({Parent(0)});
    EXPECT_TRUE(Row(0)->Bridge() == nullptr);

    tab->pmrFoldParentItem = parentTemplate;
    tab->Init(&TypeOf<FoldListSample::NotARowScript>(), &TypeOf<RowScript>(), 60, 0, 40, 8);
    tab->SetData({Parent(0)});
    // The message texts are matched word for word. They say that the child item is not set, that
    // the row has no PmrWidgetBehaviour attached, and that the script type does not implement the
    // interface.
    EXPECT_THAT(log.messages(), testing::Contains(testing::EndsWith("] pmrFoldChildItem没有设置")));
    EXPECT_THAT(log.messages(),
                testing::Contains(testing::EndsWith("] Bare(Clone) 没有挂[PmrWidgetBehaviour]脚本，请检查")));
    EXPECT_THAT(log.messages(), testing::Contains(testing::HasSubstr(
                                    "FoldListSample.NotARowScript] 没有实现 [IFoldLinkWidgetBehivor] 接口")));
}

} // namespace
} // namespace Palomir
