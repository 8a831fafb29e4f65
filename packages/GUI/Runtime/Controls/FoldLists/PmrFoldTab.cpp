/*
 * Builds and runs a two-level fold list. Init stores the script types and row sizes and has to
 * come before SetData or RefreshData, which create the parent rows; each parent then builds its
 * own children. Items runs parallel to FoldData, so a row's index finds its datum. Rows report
 * clicks back through ChildClick and ask for the folding, deselecting and layout that concern
 * their neighbours. The scroll methods work from the sizes given to Init and the fold state, not
 * from the measured rows.
 */
#include "GUI/Runtime/Controls/FoldLists/PmrFoldTab.h"

#include "Base/Errors.h"
#include "Base/Reflection/Reflect.h"
#include "Base/Text/Format.h"
#include "Core/Runtime/Logging/PmrDebug.h"
#include "Engine/Canvas/LayoutRebuilder.h"
#include "Engine/Maths/Maths.h"
#include "Engine/Scenes/Instantiate.h"
#include "GUI/Runtime/Controls/FoldLists/PmrFoldParentItem.h"
#include "GUI/Runtime/Widgets/PmrWidgetBase.h"

namespace Palomir
{

PMR_REFLECT(PmrFoldChildDataModel)
{
}

PMR_REFLECT(PmrFoldParentDataModel)
{
}

PMR_REFLECT(PmrFoldTab, Behaviour)
{
    PMR_FIELD(Content);
    PMR_FIELD(pmrFoldParentItem);
    PMR_FIELD(IsVertical);
    PMR_FIELD(IsNeedFoldWhileExpend);
}

namespace Detail
{

// A null script type gives null without a log entry, and rows accept that: their SetData skips a
// missing script. A type without a public "Bind" is created but not bound.
Ref<IFoldLinkWidgetBehivor> BindFoldRowScript(const Component& row, const Type* scriptType)
{
    const auto widget = row.GetComponent<PmrWidgetBehaviour>();
    if (!widget)
    {
        PmrDebug::LogError(row.sceneObject()->name() + " 没有挂[PmrWidgetBehaviour]脚本，请检查");
        return nullptr;
    }
    if (scriptType == nullptr)
    {
        return nullptr;
    }
    const Ref<Object> script = scriptType->CreateObject();
    if (const Method* bind = scriptType->GetMethod("Bind", BindingFlags::Instance | BindingFlags::Public))
    {
        const std::array<Value, 1> arguments{Value::From(Ref<Object>(widget))};
        bind->Invoke(Value::From(script), arguments);
    }
    // The cast comes after Bind, so an instance that is no row script has already been bound when
    // it is turned down.
    const auto bridge = script.As<IFoldLinkWidgetBehivor>();
    if (!bridge)
    {
        PmrDebug::LogFatal("[{0}] 没有实现 [IFoldLinkWidgetBehivor] 接口。出错了！！！", scriptType->fullName());
    }
    return bridge;
}

} // namespace Detail

void PmrFoldTab::Awake()
{
    if (!pmrFoldParentItem)
    {
        PmrDebug::LogError("pmrFoldParentItem为空，是不是还没设置");
    }
    Items.clear();
    scrollview = GetComponent<ScrollRect>();
}

void PmrFoldTab::Init(const Type* parentType, const Type* childType, float parentHeight, float parentPadding,
                      float childHeight, float childPadding)
{
    parentScriptType = parentType;
    childScriptType = childType;
    m_parentHeight = parentHeight;
    m_parentPadding = parentPadding;
    m_childHeight = childHeight;
    m_childPadding = childPadding;
}

// The tab is linked before the row gets its data, because the row reads the stacking direction
// through it. The link is weak, as the tab owns the row through Items.
Ref<PmrFoldParentItem> PmrFoldTab::CreateParent(int index)
{
    const Ref<PmrFoldParentItem> row = Instantiate(pmrFoldParentItem, Content);
    row->sceneObject()->SetActive(true);
    row->FoldTab = Weak<PmrFoldTab>(this);
    row->Init(index, parentScriptType, childScriptType);
    return row;
}

// Throws the old rows away and builds new ones, so fold and selection states are lost; RefreshData
// reuses rows instead.
void PmrFoldTab::SetData(std::vector<Ref<PmrFoldParentDataModel>> data)
{
    FoldData = std::move(data);
    ClearAll();
    for (std::size_t index = 0; index < FoldData->size(); ++index)
    {
        const Ref<PmrFoldParentItem> row = CreateParent(static_cast<int>(index));
        row->SetData((*FoldData)[index]);
        Items.push_back(row);
    }
}

// No value clears the list. Otherwise the row count is adjusted at the end and each row gets its
// datum again: going from 5 to 3 data destroys rows 4 and 3 and refills 0 to 2.
void PmrFoldTab::RefreshData(std::optional<std::vector<Ref<PmrFoldParentDataModel>>> data)
{
    FoldData = std::move(data);
    if (!FoldData)
    {
        ClearAll();
        return;
    }
    while (Items.size() < FoldData->size())
    {
        Items.push_back(CreateParent(static_cast<int>(Items.size())));
    }
    while (Items.size() > FoldData->size())
    {
        Destroy(Items.back()->sceneObject());
        Items.pop_back();
    }
    for (std::size_t index = 0; index < Items.size(); ++index)
    {
        Items[index]->SetData((*FoldData)[index]);
    }
    RebuildLayout();
}

void PmrFoldTab::RefreshAllTab()
{
    if (!FoldData)
    {
        return;
    }
    // Bounded by both lists, since FoldData is public and can be changed without the rows
    // following.
    for (std::size_t index = 0; index < Items.size() && index < FoldData->size(); ++index)
    {
        Items[index]->SetData((*FoldData)[index]);
    }
}

// An index outside the rows or the data is ignored, whereas SetSelected throws for a bad one.
void PmrFoldTab::RefreshTab(int index)
{
    if (FoldData && index >= 0 && index < static_cast<int>(Items.size()) && index < static_cast<int>(FoldData->size()))
    {
        Items[static_cast<std::size_t>(index)]->SetData((*FoldData)[static_cast<std::size_t>(index)]);
    }
}

// Destroys everything under Content, not just the rows in Items, and returns the content to its
// origin. FoldData is kept.
void PmrFoldTab::ClearAll()
{
    if (Content)
    {
        for (int child = Content->childCount(); child-- > 0;)
        {
            Destroy(Content->GetChild(child)->sceneObject());
        }
        Content->anchoredPosition = Vector2(0, 0);
    }
    Items.clear();
}

void PmrFoldTab::SetSelected(int index, int subIndex)
{
    // Both rows are checked first, so that a bad one unfolds nothing.
    if (index < 0 || index >= static_cast<int>(Items.size()))
    {
        throw RangeError(Format("No parent row {0} of {1}", index, Items.size()));
    }
    // Held by value, so the row outlives a click callback that rebuilds the list.
    const Ref<PmrFoldParentItem> parent = Items[static_cast<std::size_t>(index)];
    if (subIndex < 0 || subIndex >= static_cast<int>(parent->items().size()))
    {
        throw RangeError(
            Format("No child row {0} of {1} under parent row {2}", subIndex, parent->items().size(), index));
    }
    const Ref<PmrFoldChildItem> child = parent->items()[static_cast<std::size_t>(subIndex)];
    // Expand rather than OnClick: a click would fold a parent that is already open, and would
    // report a parent click as well.
    parent->Expand();
    child->OnClick();
}

// With parents of 50 + 10 and children of 30 + 5, ten parents, one of them open with 4 children,
// take 600 + 140 = 740; a viewport of 540 leaves 200. Content shorter than the viewport gives 0.
float PmrFoldTab::CalcScrollMaxOffset() const
{
    float total = 0.0f;
    for (const Ref<PmrFoldParentItem>& row : Items)
    {
        total += m_parentHeight + m_parentPadding;
        if (row->IsExpand())
        {
            total += (m_childHeight + m_childPadding) * static_cast<float>(row->items().size());
        }
    }
    const Ref<RectTransform> viewport = scrollview ? scrollview->viewRect() : nullptr;
    const float viewHeight = viewport ? viewport->rect().height : 0.0f;
    return std::max(total - viewHeight, 0.0f);
}

void PmrFoldTab::ScrollToIdx(int index, int subIndex, float needOffset, bool reverse)
{
    const float max = CalcScrollMaxOffset();
    // A maximum of 0 means there is nothing to scroll, and it would be the divisor below.
    if (max == 0.0f || !scrollview)
    {
        return;
    }
    for (int before = 0; before < index && before < static_cast<int>(Items.size()); ++before)
    {
        const Ref<PmrFoldParentItem>& row = Items[static_cast<std::size_t>(before)];
        needOffset += m_parentHeight + m_parentPadding;
        if (row->IsExpand())
        {
            needOffset += (m_childHeight + m_childPadding) * static_cast<float>(row->items().size());
        }
    }
    // The target parent's own height is added without its padding. With a maximum of 200, parent 0
    // of height 50 and needOffset 0 give 50 / 200 = 0.25, or 0.75 when reversed.
    needOffset += m_parentHeight;
    if (subIndex > 0)
    {
        needOffset += static_cast<float>(subIndex) * (m_childHeight + m_childPadding);
    }
    if (reverse)
    {
        scrollview->setVerticalNormalizedPosition(Maths::Clamp01(1.0f - needOffset / max));
    }
    else
    {
        scrollview->setVerticalNormalizedPosition(needOffset > max ? 1.0f : needOffset / max);
    }
}

void PmrFoldTab::FoldAll()
{
    for (const Ref<PmrFoldParentItem>& row : Items)
    {
        row->Fold();
    }
}

// An index that matches no row, such as -1, folds them all.
void PmrFoldTab::FoldOthers(int exceptIndex)
{
    for (std::size_t index = 0; index < Items.size(); ++index)
    {
        if (static_cast<int>(index) != exceptIndex)
        {
            Items[index]->Fold();
        }
    }
}

void PmrFoldTab::RebuildLayout()
{
    if (Content)
    {
        CanvasUpdateRegistry::ForceRebuildLayoutImmediate(Content);
    }
}

void PmrFoldTab::ChildClick(int pIndex, int cIndex)
{
    // Calls a copy, so a callback that replaces clickCallback does not destroy itself while
    // running.
    if (const ClickCallback held = clickCallback)
    {
        held(pIndex, cIndex);
    }
}

void PmrFoldTab::CleanOtherChildrenSelect(int pIndex, int cIndex)
{
    for (std::size_t parent = 0; parent < Items.size(); ++parent)
    {
        const auto& children = Items[parent]->items();
        for (std::size_t child = 0; child < children.size(); ++child)
        {
            // A row is spared only if both indices match: for (1, 2), rows (1, 0) and (0, 2) are
            // deselected.
            if (static_cast<int>(parent) != pIndex || static_cast<int>(child) != cIndex)
            {
                children[child]->SetSelect(false);
            }
        }
    }
}

// Switches just the ScrollRect; the rows stay as they are.
void PmrFoldTab::OnScriptShow()
{
    if (scrollview)
    {
        scrollview->setEnabled(true);
    }
}

void PmrFoldTab::OnScriptHide()
{
    if (scrollview)
    {
        scrollview->setEnabled(false);
    }
}

} // namespace Palomir
