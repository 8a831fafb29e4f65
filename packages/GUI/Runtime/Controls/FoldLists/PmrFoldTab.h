#pragma once

#include "Base/Callbacks/Delegate.h"
#include "Engine/Canvas/RectTransform.h"
#include "Engine/Canvas/ScrollRect.h"
#include "Engine/Scenes/Behaviour.h"

#include <cstdint>
#include <vector>

namespace Palomir
{

class PmrFoldParentItem;
class PmrFoldChildItem;

/// The datum of one child row, derived by the game code.
class PmrFoldChildDataModel : public virtual Object
{
    PMR_DESCRIBED;
};

/// The datum of one parent row, derived by the game code.
class PmrFoldParentDataModel : public virtual Object
{
    PMR_DESCRIBED;

public:
    virtual const std::vector<Ref<PmrFoldChildDataModel>>& ChildrenData() const { return m_ChildrenData; }
    virtual void setChildrenData(std::vector<Ref<PmrFoldChildDataModel>> data) { m_ChildrenData = std::move(data); }

private:
    std::vector<Ref<PmrFoldChildDataModel>> m_ChildrenData;
};

/// The game code's script of a row, which draws the row's datum.
class IFoldLinkWidgetBehivor : public virtual Object
{
public:
    virtual void SetData(const Ref<Object>& inputData) = 0;
};

namespace Detail
{

/// Makes a row's script: an instance of the type, bound through its public "Bind" to the row's widget behaviour.
/// Logs and gives null without a widget behaviour on the row, or when the instance is no row script.
Ref<IFoldLinkWidgetBehivor> BindFoldRowScript(const Component& row, const Type* scriptType);

} // namespace Detail

/// A scrollable two-level list: parent rows that unfold blocks of child rows beneath them.
class PmrFoldTab : public Behaviour
{
    PMR_DESCRIBED;

public:
    using ClickCallback = Action<std::int32_t, std::int32_t>;

    void Init(const Type* parentScriptType, const Type* childScriptType, float parentHeight, float parentPadding,
              float childHeight, float childPadding);
    void SetData(std::vector<Ref<PmrFoldParentDataModel>> data);
    void RefreshData(std::optional<std::vector<Ref<PmrFoldParentDataModel>>> data);
    void RefreshAllTab();
    void RefreshTab(int index);
    void ClearAll();
    /// Unfolds parent `index` and clicks its child `subIndex`.
    void SetSelected(int index, int subIndex);
    void ScrollToIdx(int index, int subIndex, float needOffset, bool reverse);
    /// How far the content scrolls at most, from the row sizes given to `Init`.
    float CalcScrollMaxOffset() const;
    void FoldAll();
    void FoldOthers(int exceptIndex);
    /// Lays out the content now.
    void RebuildLayout();
    void SetClickCallback(ClickCallback callback) { clickCallback = std::move(callback); }
    void ChildClick(int pIndex, int cIndex);
    /// Deselects every child row of every parent but that one.
    void CleanOtherChildrenSelect(int pIndex, int cIndex);
    void OnScriptShow();
    void OnScriptHide();

    const std::vector<Ref<PmrFoldParentItem>>& items() const { return Items; }

    Ref<RectTransform> Content;
    Ref<PmrFoldParentItem> pmrFoldParentItem;
    bool IsVertical = true;
    bool IsNeedFoldWhileExpend = false;
    std::optional<std::vector<Ref<PmrFoldParentDataModel>>> FoldData;

protected:
    void Awake() override;

private:
    Ref<PmrFoldParentItem> CreateParent(int index);

    float m_parentHeight = 0.0f;
    float m_parentPadding = 0.0f;
    float m_childHeight = 0.0f;
    float m_childPadding = 0.0f;
    Ref<ScrollRect> scrollview;
    const Type* parentScriptType = nullptr;
    const Type* childScriptType = nullptr;
    ClickCallback clickCallback;
    std::vector<Ref<PmrFoldParentItem>> Items;
};

} // namespace Palomir
