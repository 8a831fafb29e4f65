#pragma once

#include "GUI/Runtime/Controls/FoldLists/PmrFoldTab.h"

namespace Palomir
{

/// A parent row: folded it has its authored size, unfolded it also holds its block of child rows.
class PmrFoldParentItem : public Behaviour
{
    PMR_DESCRIBED;

public:
    virtual void Init(int index, const Type* parentScriptType, const Type* childScriptType);
    /// Builds the child rows and answers the unfolded length along the stacking axis.
    virtual float SetData(const Ref<PmrFoldParentDataModel>& data);
    void ClearAll();
    void OnClick();
    bool IsExpand() const;
    void Fold();
    void Expand();
    void SetSelect(bool select);

    const std::vector<Ref<Palomir::PmrFoldChildItem>>& items() const { return Items; }
    Vector2 foldedSize() const { return sourceSizeDelta; }
    const Ref<IFoldLinkWidgetBehivor>& Bridge() const { return bridge; }
    Vector2 unfoldedSize() const { return totalSizeDelta; }

    Ref<SceneObject> Select;
    Ref<SceneObject> UnSelect;
    Ref<RectTransform> Children;
    Weak<PmrFoldTab> FoldTab;
    Ref<Palomir::PmrFoldChildItem> PmrFoldChildItem;
    float Padding = 8.0f;
    int Index = 0;
    /// The child row length; none means the child template's.
    Func<float()> GetChildrenSizeDelta;

protected:
    void Awake() override;

private:
    bool isVertical() const;

    Ref<IFoldLinkWidgetBehivor> bridge;
    const Type* parentScriptType = nullptr;
    const Type* childScriptType = nullptr;
    Ref<RectTransform> myRect;
    float currSize = 0.0f;
    Vector2 sourceSizeDelta;
    float totalSize = 0.0f;
    Vector2 totalSizeDelta;
    std::vector<Ref<Palomir::PmrFoldChildItem>> Items;
};

/// A child row.
class PmrFoldChildItem : public Behaviour
{
    PMR_DESCRIBED;

public:
    virtual void Init(int index, const Type* childScriptType);
    void OnClick();
    void SetSelect(bool select);
    void SetData(const Ref<Object>& data);
    const Ref<IFoldLinkWidgetBehivor>& Bridge() const { return bridge; }

    Weak<PmrFoldTab> FoldTab;
    Weak<PmrFoldParentItem> Parent;
    int Index = 0;
    Ref<SceneObject> UnSelect;
    Ref<SceneObject> Select;

private:
    Ref<IFoldLinkWidgetBehivor> bridge;
};

} // namespace Palomir
