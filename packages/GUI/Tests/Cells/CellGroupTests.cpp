/*
 * Checks how a cell group matches its cells to the data it is given. A refresh clones cells when
 * there are too few, hands each shown cell its item and hides the rest without destroying them.
 * Count is therefore the number of cells ever made, while DataCount is the size of the latest
 * data. The cells hold RewardCell scripts, whose last shown item tells whether a refresh reached
 * them.
 */
#include "Base/Reflection/Reflect.h"
#include "GUI/Runtime/Cells/PmrCellGroupBehaviour.h"
#include "GUI/Tests/Widgets/WidgetStage.h"

#include <gmock/gmock.h>

namespace Palomir::WidgetTests
{

using namespace TestSupport;
using testing::ElementsAre;

/// Remembers the last item it showed.
struct RewardCell : RecordingScript, IPmrCellWidgetItemRefresh
{
    void RefreshItem(const Ref<Object>& item) override { shown = item; }

    Ref<Object> shown;
};

struct CellGroups : testing::Test
{
    CellGroups()
    {
        std::vector<Ref<PmrCellWidgetBehaviour>> cells;
        for (int i = 0; i < 3; ++i)
        {
            cells.push_back(SceneObject::Create("Cell", group->transform())->AddComponent<PmrCellWidgetBehaviour>());
        }
        // Stands in for the cell list a scene author would fill in, so it must be set before the
        // group is initialised.
        SetField(group, "m_cellAry", cells);
    }

    std::vector<bool> ActiveFlags() const
    {
        std::vector<bool> flags;
        for (const Ref<PmrCellWidgetBehaviour>& cell : group->cells())
        {
            flags.push_back(cell->sceneObject()->activeSelf());
        }
        return flags;
    }

    static std::vector<Ref<Object>> Items(int count)
    {
        std::vector<Ref<Object>> items;
        for (int i = 0; i < count; ++i)
        {
            items.push_back(New<Object>());
        }
        return items;
    }

    Ref<PmrCellGroupScriptProviderBehaviour> group =
        SceneObject::Create("Rewards")->AddComponent<PmrCellGroupScriptProviderBehaviour>();
};

TEST_F(CellGroups, GrowByCloningTheFirstCellAndHideCellsBeyondTheData)
{
    group->InitAllCell<RewardCell>();
    EXPECT_EQ(group->Count(), 3);
    EXPECT_EQ(group->DataCount(), 3);

    const std::vector<Ref<Object>> five = Items(5);
    group->RefreshAllCell<RewardCell>(five);
    EXPECT_EQ(group->Count(), 5);
    EXPECT_EQ(group->cells().size(), 5u);
    EXPECT_EQ(group->cells()[4]->transform()->parent(), group->transform());
    EXPECT_THAT(ActiveFlags(), ElementsAre(true, true, true, true, true));
    for (int i = 0; i < 5; ++i)
    {
        EXPECT_EQ(group->GetCell<RewardCell>(i)->shown, five[static_cast<std::size_t>(i)]) << i;
        EXPECT_EQ(group->GetCell<RewardCell>(i)->host, group->cells()[static_cast<std::size_t>(i)]);
    }

    const std::vector<Ref<Object>> two = Items(2);
    group->RefreshAllCell<RewardCell>(two);
    EXPECT_THAT(ActiveFlags(), ElementsAre(true, true, false, false, false));
    EXPECT_EQ(group->GetCell<RewardCell>(1)->shown, two[1]);
    // The hidden cell keeps its old item. Hiding does not clear a script, so its content is stale
    // until a refresh covers that index again.
    EXPECT_EQ(group->GetCell<RewardCell>(2)->shown, five[2]);
    EXPECT_EQ(group->Count(), 5);
    EXPECT_EQ(group->DataCount(), 2);

    std::vector<int> filled;
    group->RefreshAllCell<RewardCell>(5, [&](int i, Ref<RewardCell>) { filled.push_back(i); });
    EXPECT_THAT(filled, ElementsAre(0, 1, 2, 3, 4));
    EXPECT_THAT(ActiveFlags(), ElementsAre(true, true, true, true, true));

    std::vector<Ref<RewardCell>> visible;
    group->RefreshAllCell<RewardCell>(6, visible);
    EXPECT_EQ(visible.size(), 6u);
    EXPECT_EQ(visible[5], group->GetCell<RewardCell>(5));
    // The list passed in is replaced, not appended to: six entries become one.
    group->RefreshAllCell<RewardCell>(1, visible);
    EXPECT_THAT(visible, ElementsAre(group->GetCell<RewardCell>(0)));
    EXPECT_THAT(ActiveFlags(), ElementsAre(true, false, false, false, false, false));
}

TEST_F(CellGroups, InitialiseToACountAndSwitchCellsByIndex)
{
    group->InitAllCell<RewardCell>(4);
    EXPECT_EQ(group->Count(), 4);
    EXPECT_EQ(group->DataCount(), 4);
    // The index is inclusive: 1 leaves cells 0 and 1 on and switches the later ones off.
    group->SetCellActiveBySubIndex(true, 1);
    EXPECT_THAT(ActiveFlags(), ElementsAre(true, true, false, false));
    group->SetAllCellActive(false);
    EXPECT_THAT(ActiveFlags(), ElementsAre(false, false, false, false));
    // An index past the end or below zero gives null instead of throwing, and creates nothing.
    EXPECT_FALSE(group->GetCell<RewardCell>(4));
    EXPECT_FALSE((*group)[-1]);
    EXPECT_EQ((*group)[2], group->GetCell<RewardCell>(2));
    EXPECT_EQ(group->GetOrCreateCell<RewardCell>(4), group->GetCell<RewardCell>(4));
    EXPECT_EQ(group->getCellCount(), 5);
    // The added cell is active although all the others have just been switched off.
    EXPECT_TRUE(group->cells()[4]->sceneObject()->activeSelf());
    EXPECT_THROW(group->RefreshAllCell<RewardCell>(1, Action<int, Ref<RewardCell>>()), ArgumentError);
}

} // namespace Palomir::WidgetTests
