/*
 * Checks where layout groups put their children and when a change makes them lay out again. Groups
 * hang directly under the canvas, rows get a fixed preferred height, and positions are read after
 * Canvas::ForceUpdateCanvases has worked through the layout queue. Several tests also step a
 * frame, because some changes mark the group only then. The order of marking, updating and
 * stepping is therefore part of what is tested.
 */
#include "Base/Reflection/Reflect.h"
#include "Engine/Canvas/CanvasGroup.h"
#include "Engine/Canvas/LayoutRebuilder.h"
#include "Engine/Canvas/Text.h"
#include "Engine/Documents/Documents.h"
#include "Engine/Scenes/Instantiate.h"
#include "GUI/Runtime/Layout/PmrLayoutGroup.h"
#include "TestSupport/CanvasStage.h"
#include "TestSupport/Frames.h"

#include <gtest/gtest.h>

namespace Palomir
{
namespace
{

using namespace TestSupport;
using Engine::CanvasUpdateRegistry;
using Engine::LayoutElement;
using Engine::RectTransform;

struct PmrLayoutGroups : testing::Test, CanvasStage
{
    template <class Group>
    Ref<Group> AddGroup(Vector2 size)
    {
        const Ref<SceneObject> object = SceneObject::Create("Group");
        object->transform()->SetParent(canvas->transform(), false);
        const Ref<Group> group = object->AddComponent<Group>();
        group->rectTransform()->sizeDelta = size;
        // Otherwise the spare height would be shared out: three rows of 48 in a group of 400 would
        // not lie 48 apart.
        group->childForceExpandHeight = false;
        return group;
    }

    /// A row of that height, pivoted at its top-left corner.
    static Ref<RectTransform> AddRow(const Component& group, float height)
    {
        const Ref<SceneObject> object = SceneObject::Create("Row");
        object->transform()->SetParent(group.transform(), false);
        const Ref<RectTransform> rect = RectTransform::Of(*object->transform());
        // With this pivot anchoredPosition is the row's top-left corner, so y is minus the height
        // above it. With a centred pivot the first row of 48 would read -24 instead of 0.
        rect->pivot = {0, 1};
        object->AddComponent<LayoutElement>()->setPreferredHeight(height);
        return rect;
    }
};

TEST_F(PmrLayoutGroups, RowsStackDownFromTheTop)
{
    const Ref<PmrVerticalLayoutGroup> group = AddGroup<PmrVerticalLayoutGroup>({300, 400});
    const Ref<RectTransform> rows[] = {AddRow(*group, 48), AddRow(*group, 48), AddRow(*group, 48)};
    Canvas::ForceUpdateCanvases();
    EXPECT_FLOAT_EQ(rows[0]->anchoredPosition.y, 0);
    EXPECT_FLOAT_EQ(rows[1]->anchoredPosition.y, -48);
    EXPECT_FLOAT_EQ(rows[2]->anchoredPosition.y, -96);
    // Rows state no preferred width; the 300 comes from the group and the 48 from the row.
    EXPECT_EQ(rows[2]->sizeDelta, Vector2(300, 48));
}

TEST_F(PmrLayoutGroups, ANewSizeOfTheOutermostGroupLaysItOutAgain)
{
    const Ref<PmrVerticalLayoutGroup> group = AddGroup<PmrVerticalLayoutGroup>({300, 400});
    const Ref<RectTransform> row = AddRow(*group, 48);
    // Lays the row out at the old width first, so that the later 200 can only come from the
    // resize.
    StepFrame();
    EXPECT_EQ(row->sizeDelta, Vector2(300, 48));
    group->rectTransform()->sizeDelta = {200, 400};
    // The new size is followed by a frame and then a forced update before the row is read.
    StepFrame();
    Canvas::ForceUpdateCanvases();
    EXPECT_EQ(row->sizeDelta, Vector2(200, 48));
}

TEST_F(PmrLayoutGroups, EnablingLaysOutAgainOnlyInTheDefaultMode)
{
    // Both modes run on a fresh group, so nothing marked in the first round carries over to the
    // second.
    for (const LayoutGroupSetDirtyMode mode : {LayoutGroupSetDirtyMode::SkipOnEnable, LayoutGroupSetDirtyMode::Default})
    {
        const Ref<PmrVerticalLayoutGroup> group = AddGroup<PmrVerticalLayoutGroup>({300, 400});
        EXPECT_EQ(group->layoutGroupDirtyMode(), LayoutGroupSetDirtyMode::SkipOnEnable) << "the default";
        group->setLayoutGroupDirtyMode(mode);
        AddRow(*group, 48);
        // Works off the marks left by building the group; otherwise the late row could be placed
        // by them and not by enabling.
        Canvas::ForceUpdateCanvases();

        group->setEnabled(false);
        // Added while the group is off, so its arrival does not lay out the group and enabling is
        // the one cause under test.
        const Ref<RectTransform> late = AddRow(*group, 30);
        group->setEnabled(true);
        Canvas::ForceUpdateCanvases();
        // Directly below the first row of 48; in the skipping mode the late row has not been moved
        // there.
        const bool isLaidOut = late->anchoredPosition.y == -48;
        EXPECT_EQ(isLaidOut, mode == LayoutGroupSetDirtyMode::Default) << static_cast<int>(mode);

        // Anything else that marks it lays the new child out in either mode.
        group->setSpacing(2);
        Canvas::ForceUpdateCanvases();
        // 48 for the first row plus the new spacing of 2.
        EXPECT_FLOAT_EQ(late->anchoredPosition.y, -50);
    }
}

/// Changes the spacing of a group while the layout queue is worked through.
class SpacingChanger : public Behaviour, public Engine::ILayoutController
{
    PMR_DESCRIBED;

public:
    // The change is made in the vertical pass, so the horizontal one has nothing to do.
    void SetLayoutHorizontal() override {}
    /// After its parent group has placed it.
    void SetLayoutVertical() override { group->setSpacing(10); }

    // To be set before the object is next laid out, since SetLayoutVertical uses it directly.
    Ref<PmrVerticalLayoutGroup> group;
};

PMR_REFLECT(SpacingChanger, Behaviour, Engine::ILayoutController)
{
}

TEST_F(PmrLayoutGroups, ASettingChangedDuringTheRebuildTakesEffectAFrameLater)
{
    const Ref<PmrVerticalLayoutGroup> group = AddGroup<PmrVerticalLayoutGroup>({300, 400});
    AddRow(*group, 20);
    const Ref<RectTransform> second = AddRow(*group, 20);
    // Sits on a child of the group, so its own layout step comes after the group has placed that
    // child.
    const Ref<SpacingChanger> changer = second->sceneObject()->AddComponent<SpacingChanger>();
    changer->group = group;
    group->SetDirty();
    Canvas::ForceUpdateCanvases();
    // The second row lies under a first row of 20 with no spacing; the 10 is set after this
    // placement.
    EXPECT_FLOAT_EQ(second->anchoredPosition.y, -20) << "laid out with the spacing it began with";
    // Switched off so that it does not set the spacing again during the following updates.
    changer->setEnabled(false);
    Canvas::ForceUpdateCanvases();
    EXPECT_FLOAT_EQ(second->anchoredPosition.y, -20) << "not yet marked";
    // The change made during the rebuild marks the group in the next frame, and the update after
    // it gives 20 + 10 = 30 downwards.
    StepFrame();
    Canvas::ForceUpdateCanvases();
    EXPECT_FLOAT_EQ(second->anchoredPosition.y, -30);
}

TEST_F(PmrLayoutGroups, AStoredGridKeepsItsDirtyModeAndPlacesItsCells)
{
    const Ref<SceneObject> stored = Engine::Documents::ReadAsset(
                                        R"({"m_Name": "Grid", "$components": [{"$type": "Palomir.PmrGridLayoutGroup",
                                            "m_LayoutGroupDirtyMode": "Default", "m_CellSize": {"x": 40, "y": 30},
                                            "m_Constraint": "FixedColumnCount", "m_ConstraintCount": 2,
                                            "m_Padding": {"left": 0}}]})",
                                        "Grid.prefab")
                                        .Cast<SceneObject>();
    // The test works on a copy, so the values must survive both reading the document and
    // instantiating.
    const Ref<SceneObject> object = Instantiate(stored, canvas->transform());
    Destroy(stored);
    const Ref<PmrGridLayoutGroup> grid = object->GetComponent<PmrGridLayoutGroup>();
    ASSERT_TRUE(grid);
    // Differs from the mode a new group starts with, so it must have come from the document.
    EXPECT_EQ(grid->layoutGroupDirtyMode(), LayoutGroupSetDirtyMode::Default);
    // Five columns of 40 would fit in 200; that the third cell wraps is due to the fixed count of
    // 2.
    grid->rectTransform()->sizeDelta = {200, 200};
    // The preferred height of 0 has no effect here: the grid gives its cells 40 by 30.
    const Ref<RectTransform> cells[] = {AddRow(*grid, 0), AddRow(*grid, 0), AddRow(*grid, 0)};
    Canvas::ForceUpdateCanvases();
    EXPECT_EQ(cells[1]->anchoredPosition, Vector2(40, 0));
    EXPECT_EQ(cells[2]->anchoredPosition, Vector2(0, -30));
    EXPECT_EQ(cells[2]->sizeDelta, Vector2(40, 30));
}

TEST_F(PmrLayoutGroups, ALegacyTextPrefersTheSizeTheTextMeshMeasures)
{
    const Ref<PmrVerticalLayoutGroup> group = AddGroup<PmrVerticalLayoutGroup>({50, 400});
    const Ref<SceneObject> label = SceneObject::Create("Label");
    label->transform()->SetParent(group->transform(), false);
    const Ref<Engine::Text> text = label->AddComponent<Engine::Text>();
    text->text = "ab cd ef";
    text->fontSize = 20;
    // Has to run before the preferred height is read, because the height depends on the width the
    // group assigns.
    Canvas::ForceUpdateCanvases();
    // Unwrapped, "ab cd ef" is 80 wide; wrapped in the 50 the group gives it, two lines of 20.
    EXPECT_FLOAT_EQ(group->preferredWidth(), 80);
    EXPECT_FLOAT_EQ(text->preferredHeight(), 40);
    // The label prefers 80 but gets the group's 50, together with the height measured for that
    // width.
    EXPECT_EQ(text->rectTransform()->sizeDelta, Vector2(50, 40));
}

} // namespace
} // namespace Palomir
