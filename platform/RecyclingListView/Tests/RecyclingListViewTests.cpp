/*
 * Checks that tween types reach an action once it is installed, and that row count and first row
 * are clamped.
 */
#include "Engine/Scenes/SceneObject.h"
#include "RecyclingListView/RecyclingListView.h"

#include <gtest/gtest.h>

namespace Engine
{

TEST(RecyclingListView, ItemTweensReachTheInstalledActionOnly)
{
    const auto list = SceneObject::Create()->AddComponent<RecyclingListView>();
    // Nothing is installed yet, so this call must pass without effect.
    list->PlayItemTween(3);
    int played = -1;
    list->itemTweenAction = [&](int type) { played = type; };
    list->PlayItemTween(3);
    EXPECT_EQ(played, 3);

    list->SetListItemCount(5);
    list->MovePanelToItemIndex(9);
    // Five rows have the indices 0 to 4, so 9 becomes 4.
    EXPECT_EQ(list->firstShownIndex(), 4);
    list->SetListItemCount(-2);
    EXPECT_EQ(list->itemCount(), 0);
    EXPECT_EQ(list->firstShownIndex(), 0);
}

} // namespace Engine
