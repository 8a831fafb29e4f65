/*
 * Drives the two row kinds of the fold list. A parent row gets Init and then SetData, which clones
 * its child rows, places them by local position and works out the unfolded size. Expand and Fold
 * switch the child container on or off and write the matching size to the row's rect. Clicks go
 * the other way, from a row to its PmrFoldTab, which folds or deselects the other rows and runs
 * the click callback.
 */
#include "GUI/Runtime/Controls/FoldLists/PmrFoldParentItem.h"

#include "Base/Reflection/Reflect.h"
#include "Core/Runtime/Logging/PmrDebug.h"
#include "Engine/Scenes/Instantiate.h"

namespace Palomir
{

PMR_REFLECT(PmrFoldParentItem, Behaviour)
{
    PMR_FIELD(Select);
    PMR_FIELD(UnSelect);
    PMR_FIELD(Children);
    PMR_FIELD(PmrFoldChildItem);
    PMR_FIELD(Padding);
}

PMR_REFLECT(PmrFoldChildItem, Behaviour)
{
    PMR_FIELD(UnSelect);
    PMR_FIELD(Select);
}

namespace
{

// Keeps the two objects in opposite states; either may be unset.
void ShowSelect(const Ref<SceneObject>& select, const Ref<SceneObject>& unselect, bool isSelect)
{
    if (select)
    {
        select->SetActive(isSelect);
    }
    if (unselect)
    {
        unselect->SetActive(!isSelect);
    }
}

float Along(Vector2 size, bool vertical)
{
    return vertical ? size.y : size.x;
}

} // namespace

void PmrFoldParentItem::Awake()
{
    if (!PmrFoldChildItem)
    {
        PmrDebug::LogError("pmrFoldChildItem没有设置");
    }
}

// Without a living tab the answer is vertical, which is also the default of
// PmrFoldTab::IsVertical.
bool PmrFoldParentItem::isVertical() const
{
    const Ref<PmrFoldTab> tab = FoldTab.Lock();
    return !tab || tab->IsVertical;
}

// Must run before SetData and while the row is folded: the sizeDelta found here becomes the folded
// size that Fold restores. Once a script is bound, a later call with other types keeps it.
void PmrFoldParentItem::Init(int index, const Type* parentType, const Type* childType)
{
    parentScriptType = parentType;
    childScriptType = childType;
    myRect = GetComponent<RectTransform>();
    Items.clear();
    currSize = Along(myRect->rect().size(), isVertical());
    sourceSizeDelta = myRect->sizeDelta;
    totalSizeDelta = sourceSizeDelta;
    Index = index;
    if (!bridge)
    {
        bridge = Detail::BindFoldRowScript(*this, parentScriptType);
    }
}

float PmrFoldParentItem::SetData(const Ref<PmrFoldParentDataModel>& data)
{
    if (bridge)
    {
        bridge->SetData(data);
    }
    const bool vertical = isVertical();
    totalSize = Along(sourceSizeDelta, vertical);
    float childLength = 0.0f;
    // The callback wins over the template's measured length; with neither, the length is 0 and the
    // rows are spaced by Padding alone.
    if (GetChildrenSizeDelta)
    {
        childLength = GetChildrenSizeDelta();
    }
    else if (PmrFoldChildItem)
    {
        childLength = Along(PmrFoldChildItem->GetComponent<RectTransform>()->rect().size(), vertical);
    }

    float block = 0.0f;
    const std::vector<Ref<PmrFoldChildDataModel>> children =
        data ? data->ChildrenData() : std::vector<Ref<PmrFoldChildDataModel>>();
    if (!children.empty())
    {
        while (Items.size() < children.size())
        {
            // The member PmrFoldChildItem hides the class of the same name in this scope, hence
            // the qualified type.
            const Ref<Palomir::PmrFoldChildItem> row = Instantiate(PmrFoldChildItem, Children);
            row->sceneObject()->SetActive(true);
            row->FoldTab = FoldTab;
            // Weak, because this parent already owns the row through Items and a strong link back
            // would form a cycle.
            row->Parent = Weak<PmrFoldParentItem>(this);
            row->Init(static_cast<int>(Items.size()), childScriptType);
            Items.push_back(row);
        }
        // Surplus rows go from the end, so the remaining ones keep an Index equal to their
        // position.
        while (Items.size() > children.size())
        {
            Destroy(Items.back()->sceneObject());
            Items.pop_back();
        }
        for (std::size_t index = 0; index < children.size(); ++index)
        {
            Items[index]->SetData(children[index]);
            const float offset = static_cast<float>(index) * childLength + static_cast<float>(index) * Padding;
            Items[index]->transform()->setLocalPosition(vertical ? Vector3(0, -offset, 0) : Vector3(offset, 0, 0));
        }
        const auto count = static_cast<float>(children.size());
        // Padding lies between rows only: 3 children of 40 with padding 8 start at 0, 48 and 96
        // and take 136, so a parent of 60 unfolds to 196.
        block = count * childLength + (count - 1.0f) * Padding;
    }
    else
    {
        // The block stays 0 here; the formula above would give minus one Padding for a count of 0.
        ClearAll();
    }

    totalSize += block;
    if (vertical)
    {
        totalSizeDelta = Vector2(sourceSizeDelta.x, totalSize);
        if (Children)
        {
            Children->sizeDelta = Vector2(sourceSizeDelta.x, block);
        }
    }
    else
    {
        totalSizeDelta = Vector2(totalSize, sourceSizeDelta.y);
        if (Children)
        {
            Children->sizeDelta = Vector2(block, sourceSizeDelta.y);
        }
    }
    return totalSize;
}

void PmrFoldParentItem::ClearAll()
{
    if (Children)
    {
        // Counting down keeps the indices still to come valid, whether or not Destroy detaches a
        // child at once.
        for (int child = Children->childCount(); child-- > 0;)
        {
            Destroy(Children->GetChild(child)->sceneObject());
        }
    }
    Items.clear();
}

// The container's active flag is the sole record of the fold state; a row without Children counts
// as folded.
bool PmrFoldParentItem::IsExpand() const
{
    return Children && Children->sceneObject()->activeSelf();
}

void PmrFoldParentItem::Expand()
{
    if (IsExpand())
    {
        return;
    }
    if (Children)
    {
        Children->sceneObject()->SetActive(true);
    }
    myRect->sizeDelta = totalSizeDelta;
    SetSelect(true);
}

void PmrFoldParentItem::Fold()
{
    if (!IsExpand())
    {
        return;
    }
    // Children is set here, since IsExpand is false without it.
    Children->sceneObject()->SetActive(false);
    myRect->sizeDelta = sourceSizeDelta;
    SetSelect(false);
}

void PmrFoldParentItem::SetSelect(bool select)
{
    ShowSelect(Select, UnSelect, select);
}

// The row toggles before the layout is rebuilt, so that the rebuild sees its new size. The
// callback comes last and gets -1 as the child index, which tells a parent click from a child
// click.
void PmrFoldParentItem::OnClick()
{
    if (IsExpand())
    {
        Fold();
    }
    else
    {
        Expand();
    }
    const Ref<PmrFoldTab> tab = FoldTab.Lock();
    if (!tab)
    {
        return;
    }
    if (tab->IsNeedFoldWhileExpend)
    {
        tab->FoldOthers(Index);
    }
    tab->RebuildLayout();
    tab->ChildClick(Index, -1);
}

void PmrFoldChildItem::Init(int index, const Type* childScriptType)
{
    Index = index;
    if (!bridge)
    {
        bridge = Detail::BindFoldRowScript(*this, childScriptType);
    }
}

void PmrFoldChildItem::OnClick()
{
    const Ref<PmrFoldTab> tab = FoldTab.Lock();
    const Ref<PmrFoldParentItem> parent = Parent.Lock();
    const int parentIndex = parent ? parent->Index : -1;
    if (tab)
    {
        // The callback runs before the selection marks change. The two locked references are held
        // until the end of the click.
        tab->ChildClick(parentIndex, Index);
    }
    SetSelect(true);
    if (tab)
    {
        tab->CleanOtherChildrenSelect(parentIndex, Index);
    }
}

void PmrFoldChildItem::SetSelect(bool select)
{
    ShowSelect(Select, UnSelect, select);
}

void PmrFoldChildItem::SetData(const Ref<Object>& data)
{
    if (bridge)
    {
        bridge->SetData(data);
    }
}

} // namespace Palomir
