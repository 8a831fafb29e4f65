/*
 * Keeps a list's row count and first shown row within range, and passes tween types on to the
 * installed action.
 */
#include "RecyclingListView/RecyclingListView.h"

#include "Base/Reflection/Reflect.h"

#include <algorithm>

namespace Engine
{
PMR_REFLECT(RecyclingListView, Behaviour)
{
    PMR_FIELD(content);
    PMR_FIELD(itemTemplate);
    PMR_FIELD(isVertical);
    PMR_FIELD(itemSpacing);
}

void RecyclingListView::PlayItemTween(int tweenType) const
{
    // A copy: the action may replace itself.
    const Action<int> action = itemTweenAction;
    action.InvokeIfSet(tweenType);
}

void RecyclingListView::SetListItemCount(int count)
{
    m_ItemCount = std::max(count, 0);
    // Clamps the place again, since a smaller count may leave it past the last row.
    MovePanelToItemIndex(m_FirstShownIndex);
}

void RecyclingListView::MovePanelToItemIndex(int index)
{
    // The inner max keeps the upper bound at 0 when there are no rows; std::clamp is undefined for
    // an upper bound of -1 below 0.
    m_FirstShownIndex = std::clamp(index, 0, std::max(m_ItemCount - 1, 0));
}
} // namespace Engine
