#pragma once

#include "Base/Callbacks/Delegate.h"
#include "Engine/Canvas/RectTransform.h"
#include "Engine/Scenes/Behaviour.h"

namespace Engine
{
/// A list view that reuses a few item objects for many rows. Kept as state: the rows, the scroll place and the item
/// template are what the game code sets and reads; nothing is laid out. Its items animate through an item-tween action
/// that the game code installs.
class RecyclingListView : public Behaviour
{
    PMR_DESCRIBED;

public:
    /// Called with the item-tween type that a clip or the game code asks for.
    Action<int> itemTweenAction;

    /// Hands the type to the installed action; nothing when none is installed.
    void PlayItemTween(int tweenType) const;

    int itemCount() const { return m_ItemCount; }
    /// Negative counts are taken as 0.
    void SetListItemCount(int count);

    /// The row shown first, clamped to the rows there are.
    int firstShownIndex() const { return m_FirstShownIndex; }
    void MovePanelToItemIndex(int index);

    Ref<RectTransform> content;
    Ref<SceneObject> itemTemplate;
    bool isVertical = true;
    float itemSpacing = 0.0f;

private:
    int m_ItemCount = 0;
    int m_FirstShownIndex = 0;
};
} // namespace Engine
