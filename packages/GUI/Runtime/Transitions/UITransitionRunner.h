#pragma once

#include "Engine/Canvas/CanvasGroup.h"
#include "Engine/Canvas/LayoutGroup.h"
#include "GUI/Runtime/Transitions/UITransitionConfig.h"

#include <vector>

namespace Palomir
{

class UITransitionBehaviour;

/// Applies one config's curves to a transition behaviour's object at a normalised time. Runners are pooled by type in
/// one shared list: a behaviour takes one when it is created and gives it back when destroyed, and what a runner found
/// on its last object is forgotten when it is recycled.
class UITransitionRunner : public virtual Object
{
public:
    /// An idle runner of the config's type from the pool, else a new one; none for a type without a runner.
    static Ref<UITransitionRunner> Get(const Ref<UITransitionConfig>& config);
    /// Forgets the runner's object and puts it in the pool.
    static void Recycle(const Ref<UITransitionRunner>& runner, UITransitionBehaviour& behaviour);
    /// The idle runners, for tests of the pooling.
    static std::size_t pooledCount();

    /// Child i of n's share of the time u: clamp(2u - (i + 1) / n, 0, 1). Child i starts at u = (i + 1) / 2n and ends
    /// half a play later; the last ends at 1.
    static float StaggerTime(float u, int index, int count);

    virtual void OnCreate(const Ref<UITransitionConfig>& config);
    virtual void OnAwake(UITransitionBehaviour& behaviour) {}
    virtual void OnEnable(UITransitionBehaviour& behaviour) {}
    virtual void OnDisable(UITransitionBehaviour& behaviour) {}
    virtual void OnRecycle(UITransitionBehaviour& behaviour) {}
    /// Whether the runner found what it animates; asked again every frame until it has.
    virtual bool OnInitialize(UITransitionBehaviour& behaviour) = 0;
    virtual void OnUpdate(UITransitionBehaviour& behaviour, float u) = 0;

    TransitionType transitionType = TransitionType::None;
    Ref<UITransitionConfig> config;
    float duration = 0.0f; ///< Seconds.

protected:
    /// The config as curves; set by `OnCreate`.
    const UICurveTransitionConfig& curves() const { return *m_CurveConfig; }

    /// Evaluates curve `curve` at each child's stagger time and hands it to `apply` with the child's transform. The
    /// children are the behaviour's affected transforms when it has any, else the target's; `count` of them are
    /// staggered over, and those gone since are skipped.
    template <class Apply>
    void VisitChildren(UITransitionBehaviour& behaviour, const Ref<Transform>& target, int count, float u, Apply apply);

    /// Sets each child's canvas-group alpha (adding a group where it has none) from the curve at its stagger time,
    /// caching the groups by child.
    void FadeChildren(UITransitionBehaviour& behaviour, const Ref<Transform>& target, int count, float u, int curve);
    /// Forgets the cached canvas groups.
    void ClearChildGroups() { m_ChildGroups.clear(); }

private:
    struct ChildGroup
    {
        Ref<Transform> child;
        Ref<CanvasGroup> group;
    };

    Ref<UICurveTransitionConfig> m_CurveConfig;
    std::vector<ChildGroup> m_ChildGroups;
};

/// Type 1: grows the cells of the grid layout on the object; the children fade in one after another.
class UICurveTransitionGridLayoutGroupRunner : public UITransitionRunner
{
public:
    bool OnInitialize(UITransitionBehaviour& behaviour) override;
    void OnUpdate(UITransitionBehaviour& behaviour, float u) override;
    /// Gives the grid back its cell size.
    void OnDisable(UITransitionBehaviour& behaviour) override;
    void OnRecycle(UITransitionBehaviour& behaviour) override;

private:
    Ref<GridLayoutGroup> m_Grid;
    Ref<RectTransform> m_GridTransform;
    Vector2 m_SavedCellSize;
};

/// Types 2 and 4: opens the spacing of the row or column layout on the object from the children stacked on the first
/// to the authored spacing; the children fade in one after another.
class UICurveLayoutGroupSpaceRunner : public UITransitionRunner
{
public:
    bool OnInitialize(UITransitionBehaviour& behaviour) override;
    void OnUpdate(UITransitionBehaviour& behaviour, float u) override;
    /// Gives the layout back its spacing.
    void OnDisable(UITransitionBehaviour& behaviour) override;
    void OnRecycle(UITransitionBehaviour& behaviour) override;

protected:
    explicit UICurveLayoutGroupSpaceRunner(bool isHorizontal) : m_IsHorizontal(isHorizontal) {}

private:
    bool m_IsHorizontal;
    bool m_HasLookedUp = false;
    Ref<HorizontalOrVerticalLayoutGroup> m_Layout;
    float m_SavedSpacing = 0.0f;
    float m_FirstChildExtent = 0.0f; ///< The first child's height, or width across a row.
};

class UICurveVerticalLayoutGroupSpaceRunner : public UICurveLayoutGroupSpaceRunner
{
public:
    UICurveVerticalLayoutGroupSpaceRunner() : UICurveLayoutGroupSpaceRunner(false) {}
};

class UICurveHorizontalLayoutGroupSpaceRunner : public UICurveLayoutGroupSpaceRunner
{
public:
    UICurveHorizontalLayoutGroupSpaceRunner() : UICurveLayoutGroupSpaceRunner(true) {}
};

/// The base of the types that animate every child in turn (3, 5 and 8): their target is the behaviour's own rectangle.
class UICurveChildrenRunner : public UITransitionRunner
{
public:
    bool OnInitialize(UITransitionBehaviour& behaviour) override;
    void OnRecycle(UITransitionBehaviour& behaviour) override;

protected:
    Ref<RectTransform> m_Target;
    int m_ChildCount = 0; ///< Found when the runner became ready.
};

/// Type 3: fades the children in one after another, over however many there are at each update.
class UICurveChildrenFader : public UICurveChildrenRunner
{
public:
    void OnUpdate(UITransitionBehaviour& behaviour, float u) override;
};

/// Type 5: scales the children up one after another.
class UICurveChildrenScaler : public UICurveChildrenRunner
{
public:
    void OnUpdate(UITransitionBehaviour& behaviour, float u) override;
};

/// Type 8: moves the children one after another.
class UICurveChildrenAnchoredPosition : public UICurveChildrenRunner
{
public:
    void OnUpdate(UITransitionBehaviour& behaviour, float u) override;
};

/// Type 6: fades the object itself and slides it by a share of its size.
class UICurveFadeAndTranslation : public UITransitionRunner
{
public:
    bool OnInitialize(UITransitionBehaviour& behaviour) override;
    void OnUpdate(UITransitionBehaviour& behaviour, float u) override;
    void OnRecycle(UITransitionBehaviour& behaviour) override;

private:
    Ref<RectTransform> m_RectTransform;
    Ref<CanvasGroup> m_CanvasGroup;
    /// A runner made new, not taken from the pool, starts its first update from where the object stands.
    bool m_IsNew = true;
};

/// Type 7: fades the rows of the column layout on the object in one after another, sliding the first child of each in.
class UICurveVerticalLayoutGroupUDLRRunner : public UITransitionRunner
{
public:
    bool OnInitialize(UITransitionBehaviour& behaviour) override;
    /// Empties the rows and hides the object until the first update rebuilds them.
    void OnEnable(UITransitionBehaviour& behaviour) override;
    void OnUpdate(UITransitionBehaviour& behaviour, float u) override;
    void OnRecycle(UITransitionBehaviour& behaviour) override;

private:
    Ref<VerticalLayoutGroup> m_Layout;
    Ref<RectTransform> m_LayoutTransform;
    Ref<CanvasGroup> m_CanvasGroup;
    std::vector<Ref<CanvasGroup>> m_RowGroups;
    std::vector<Ref<RectTransform>> m_RowSliders; ///< Each row's first child, or none.
};

} // namespace Palomir
