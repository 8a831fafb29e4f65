/*
 * Animates layouts, children or the object itself from a config's curves, with runners that are
 * reused through one shared pool. `Get` takes a runner out of the pool or has the config create
 * one, then binds the config to it. `OnInitialize` finds the components and reports whether there
 * is something to animate, and `OnUpdate` writes the values for a normalised time. The grid and
 * spacing runners save the authored layout value when they find the layout and write it back in
 * `OnDisable`. `Recycle` drops what was found, so the next object is looked up afresh.
 */
#include "GUI/Runtime/Transitions/UITransitionRunner.h"

#include "Base/Objects/Lifetime.h"
#include "Core/Runtime/Logging/PmrDebug.h"
#include "Engine/Application/Application.h"
#include "GUI/Runtime/Transitions/UITransitionBehaviour.h"

#include <algorithm>

namespace Palomir
{

namespace
{

// The index means something different in each runner: curve 1 is the cell height for the grid, the
// fade for the spacing types and the horizontal slide for type 6.
constexpr int k_Curve0 = 0;
constexpr int k_Curve1 = 1;
constexpr int k_Curve2 = 2;
/// The slide of the up-down-left-right type when its config is a plain curve config.
constexpr float k_DefaultSlideOffset = 250.0f;

std::vector<Ref<UITransitionRunner>>& s_Pool()
{
    return Immortal<std::vector<Ref<UITransitionRunner>>, UITransitionRunner>();
}

float Clamp01(float value)
{
    return std::clamp(value, 0.0f, 1.0f);
}

} // namespace

Ref<UITransitionRunner> UITransitionRunner::Get(const Ref<UITransitionConfig>& config)
{
    std::vector<Ref<UITransitionRunner>>& pool = s_Pool();
    Ref<UITransitionRunner> runner;
    // Matches on the type alone, so a pooled runner may have served another config before.
    // `config` is dereferenced here and must not be null.
    const auto idle = std::find_if(pool.begin(), pool.end(), [&](const Ref<UITransitionRunner>& candidate) {
        return candidate->transitionType == config->transitionType;
    });
    if (idle != pool.end())
    {
        // The reference is copied out before the erase, which destroys the pool's own entry and
        // invalidates the iterator.
        runner = *idle;
        pool.erase(idle);
    }
    else
    {
        runner = config->CreateRunner();
    }
    if (runner)
    {
        // Runs for pooled and new runners alike, because a pooled one had its config cleared in
        // `Recycle`.
        runner->OnCreate(config);
    }
    return runner;
}

void UITransitionRunner::Recycle(const Ref<UITransitionRunner>& runner, UITransitionBehaviour& behaviour)
{
    // The runner's own cleanup comes first, while its config is still set, and it joins the pool
    // only once everything is cleared. `transitionType` is left alone because `Get` searches by
    // it.
    runner->OnRecycle(behaviour);
    runner->ClearChildGroups();
    runner->config = nullptr;
    runner->m_CurveConfig = nullptr;
    s_Pool().push_back(runner);
}

std::size_t UITransitionRunner::pooledCount()
{
    return s_Pool().size();
}

float UITransitionRunner::StaggerTime(float u, int index, int count)
{
    // With four children at u = 0.5, the first is at 1 - 0.25 = 0.75 and the last at 1 - 1 = 0. A
    // single child gets 2u - 1, so it waits for the first half of the play. `count` must not be 0,
    // which the callers ensure.
    return Clamp01(2.0f * u - static_cast<float>(index + 1) / static_cast<float>(count));
}

void UITransitionRunner::OnCreate(const Ref<UITransitionConfig>& newConfig)
{
    config = newConfig;
    // `curves()` dereferences this without a check, so it has to be set before the first
    // `OnUpdate`.
    m_CurveConfig = newConfig.Cast<UICurveTransitionConfig>();
}

template <class Apply>
void UITransitionRunner::VisitChildren(UITransitionBehaviour& behaviour, const Ref<Transform>& target, int count,
                                       float u, Apply apply)
{
    // A non-empty affected list replaces the target's children entirely, and `count` is then
    // ignored. Null entries are skipped but keep their place in the stagger, so the others' timing
    // does not shift.
    const std::vector<Ref<Transform>>& affected = behaviour.affectedTransforms();
    if (!affected.empty())
    {
        const int n = static_cast<int>(affected.size());
        for (int i = 0; i < n; ++i)
        {
            if (const Ref<Transform>& child = affected[static_cast<std::size_t>(i)])
            {
                apply(i, StaggerTime(u, i, n), child);
            }
        }
        return;
    }
    if (!target || count <= 0)
    {
        return;
    }
    // Children removed since the count was taken are skipped; the stagger keeps the count.
    const int present = std::min(count, target->childCount());
    // If 5 children were counted and 3 remain, the last of them still gets 2u - 3/5. Children
    // added since the count are not visited.
    for (int i = 0; i < present; ++i)
    {
        if (const Ref<Transform> child = target->GetChild(i))
        {
            apply(i, StaggerTime(u, i, count), child);
        }
    }
}

void UITransitionRunner::FadeChildren(UITransitionBehaviour& behaviour, const Ref<Transform>& target, int count,
                                      float u, int curve)
{
    const AnimationCurve& fade = curves().Curve(curve);
    // Written out rather than through VisitChildren: this runs for every child in every frame of a play, and walks the
    // child list in place.
    const std::vector<Ref<Transform>>& affected = behaviour.affectedTransforms();
    const bool isAffected = !affected.empty();
    if (!isAffected && (!target || count <= 0))
    {
        return;
    }
    const std::vector<Ref<Transform>>& children = isAffected ? affected : target->children();
    const int n = isAffected ? static_cast<int>(affected.size()) : count;
    // Limits the loop to children that exist, while the stagger below still divides by `n`.
    const std::size_t present = std::min(static_cast<std::size_t>(n), children.size());
    if (m_ChildGroups.size() < present)
    {
        m_ChildGroups.resize(present);
    }
    for (std::size_t i = 0; i < present; ++i)
    {
        const Ref<Transform>& child = children[i];
        ChildGroup& cached = m_ChildGroups[i];
        // Slots are matched by position, so a reordered or replaced child fails the identity test
        // and has its group looked up again. A group that is gone is also fetched anew. Otherwise
        // the component lookup is skipped on each frame.
        if (cached.child.identity() != child.identity() || !cached.group)
        {
            if (!child)
            {
                continue;
            }
            cached.child = child;
            cached.group = child->sceneObject()->GetOrAddComponent<CanvasGroup>();
        }
        cached.group->alpha = fade.Evaluate(StaggerTime(u, static_cast<int>(i), n));
    }
}

// Type 1.

bool UICurveTransitionGridLayoutGroupRunner::OnInitialize(UITransitionBehaviour& behaviour)
{
    // The size is saved only when the grid is first found. Reading it on a later call could pick
    // up a size already changed by the animation, and `OnDisable` would then restore the wrong
    // one.
    if (!m_Grid)
    {
        m_Grid = behaviour.GetComponent<GridLayoutGroup>();
        if (!m_Grid)
        {
            return false;
        }
        m_GridTransform = m_Grid->rectTransform();
        m_SavedCellSize = m_Grid->cellSize;
    }
    return m_GridTransform->childCount() > 0;
}

void UICurveTransitionGridLayoutGroupRunner::OnUpdate(UITransitionBehaviour& behaviour, float u)
{
    if (!m_Grid)
    {
        return;
    }
    const float clamped = std::clamp(u, 0.0f, 1.0f);
    // The curves are factors on the saved size, not on the current one, so updates do not
    // compound. A saved 100 by 50 with curve values 0.5 and 1 gives 50 by 50.
    m_Grid->cellSize = {m_SavedCellSize.x * curves().Curve(k_Curve0).Evaluate(clamped),
                        m_SavedCellSize.y * curves().Curve(k_Curve1).Evaluate(clamped)};
    FadeChildren(behaviour, m_GridTransform, m_GridTransform->childCount(), u, k_Curve2);
}

void UICurveTransitionGridLayoutGroupRunner::OnDisable(UITransitionBehaviour&)
{
    if (m_Grid)
    {
        m_Grid->cellSize = m_SavedCellSize;
    }
}

void UICurveTransitionGridLayoutGroupRunner::OnRecycle(UITransitionBehaviour&)
{
    // Clearing the grid is what makes the next `OnInitialize` search the new object and save its
    // cell size.
    m_Grid = nullptr;
    m_GridTransform = nullptr;
    m_SavedCellSize = {};
}

// Types 2 and 4.

bool UICurveLayoutGroupSpaceRunner::OnInitialize(UITransitionBehaviour& behaviour)
{
    // The search runs once until the runner is recycled, even when it finds nothing. This also
    // keeps the saved spacing from being overwritten with an animated one.
    if (!m_HasLookedUp)
    {
        m_HasLookedUp = true;
        if (m_IsHorizontal)
        {
            m_Layout = behaviour.GetComponent<HorizontalLayoutGroup>();
        }
        else
        {
            m_Layout = behaviour.GetComponent<VerticalLayoutGroup>();
        }
        if (m_Layout)
        {
            m_SavedSpacing = m_Layout->spacing;
        }
    }
    if (!m_Layout)
    {
        // A missing row layout is logged and disables the behaviour; a missing column layout only
        // reports not ready.
        if (m_IsHorizontal)
        {
            PmrDebug::LogError("Expected Component HorizontalLayoutGroup");
            behaviour.setEnabled(false);
        }
        return false;
    }
    const Ref<RectTransform> layoutTransform = m_Layout->rectTransform();
    if (layoutTransform->childCount() == 0)
    {
        return false;
    }
    // Measured again on each successful call, unlike the spacing, which is saved once. A first
    // child without a `RectTransform` is measured as a default `Rect`.
    const Ref<RectTransform> first = layoutTransform->GetChild(0).As<RectTransform>();
    const Rect firstRect = first ? first->rect() : Rect();
    m_FirstChildExtent = m_IsHorizontal ? firstRect.width : firstRect.height;
    return true;
}

void UICurveLayoutGroupSpaceRunner::OnUpdate(UITransitionBehaviour& behaviour, float u)
{
    if (!m_Layout)
    {
        return;
    }
    const float clamped = std::clamp(u, 0.0f, 1.0f);
    const float extent = m_FirstChildExtent;
    // With an extent of 100 and a saved spacing of 10, a curve value of 0 gives -100, which stacks
    // the children; 0.5 gives -45, and 1 gives the authored 10.
    m_Layout->spacing = (extent + m_SavedSpacing) * curves().Curve(k_Curve0).Evaluate(clamped) - extent;
    const Ref<RectTransform> layoutTransform = m_Layout->rectTransform();
    FadeChildren(behaviour, layoutTransform, layoutTransform->childCount(), u, k_Curve1);
}

void UICurveLayoutGroupSpaceRunner::OnDisable(UITransitionBehaviour&)
{
    if (m_Layout)
    {
        m_Layout->spacing = m_SavedSpacing;
    }
}

void UICurveLayoutGroupSpaceRunner::OnRecycle(UITransitionBehaviour&)
{
    // The flag must be reset along with the layout, or the runner would never search its next
    // object.
    m_HasLookedUp = false;
    m_Layout = nullptr;
    m_SavedSpacing = 0.0f;
    m_FirstChildExtent = 0.0f;
}

// Types 3, 5 and 8.

bool UICurveChildrenRunner::OnInitialize(UITransitionBehaviour& behaviour)
{
    if (!m_Target)
    {
        m_Target = RectTransform::Of(behaviour);
    }
    // The count is refreshed on each call even when the target is already known; the scaler and
    // the position runner stagger over it.
    m_ChildCount = m_Target->childCount();
    return m_ChildCount > 0;
}

void UICurveChildrenRunner::OnRecycle(UITransitionBehaviour&)
{
    m_Target = nullptr;
    m_ChildCount = 0;
}

void UICurveChildrenFader::OnUpdate(UITransitionBehaviour& behaviour, float u)
{
    if (m_Target)
    {
        FadeChildren(behaviour, m_Target, m_Target->childCount(), u, k_Curve0);
    }
}

void UICurveChildrenScaler::OnUpdate(UITransitionBehaviour& behaviour, float u)
{
    // All three curves are fetched before any child is visited, so a config with too few throws
    // before a scale is changed.
    const AnimationCurve& x = curves().Curve(k_Curve0);
    const AnimationCurve& y = curves().Curve(k_Curve1);
    const AnimationCurve& z = curves().Curve(k_Curve2);
    VisitChildren(behaviour, m_Target, m_ChildCount, u, [&](int, float t, const Ref<Transform>& child) {
        child->setLocalScale({x.Evaluate(t), y.Evaluate(t), z.Evaluate(t)});
    });
}

void UICurveChildrenAnchoredPosition::OnUpdate(UITransitionBehaviour& behaviour, float u)
{
    const AnimationCurve& x = curves().Curve(k_Curve0);
    const AnimationCurve& y = curves().Curve(k_Curve1);
    VisitChildren(behaviour, m_Target, m_ChildCount, u, [&](int, float t, const Ref<Transform>& child) {
        // Children without a `RectTransform` are left alone but still hold their turn. The curve
        // values are used directly as the position, not scaled by a size as in type 6.
        if (const Ref<RectTransform> rect = child.As<RectTransform>())
        {
            rect->anchoredPosition = {x.Evaluate(t), y.Evaluate(t)};
        }
    });
}

// Type 6.

bool UICurveFadeAndTranslation::OnInitialize(UITransitionBehaviour& behaviour)
{
    if (!m_RectTransform)
    {
        m_RectTransform = RectTransform::Of(behaviour);
        // Adds the group if the object has none, so `OnUpdate` can set its alpha whenever the
        // rectangle is set.
        m_CanvasGroup = behaviour.sceneObject()->GetOrAddComponent<CanvasGroup>();
    }
    return true;
}

void UICurveFadeAndTranslation::OnUpdate(UITransitionBehaviour& behaviour, float u)
{
    if (!m_RectTransform)
    {
        return;
    }
    const UICurveTransitionConfig& config = curves();
    const float clamped = std::clamp(u, 0.0f, 1.0f);
    m_CanvasGroup->alpha = config.Curve(k_Curve0).Evaluate(clamped);
    // A runner made new starts from where the element stands, for its first update only.
    const bool isFirstOfNew = std::exchange(m_IsNew, false) && Application::isPlaying();
    // The exchange above is evaluated before the playing check, so the first update uses up the
    // new state even when the application is not playing.
    const Vector2 base = isFirstOfNew ? m_RectTransform->anchoredPosition
                                      : Vector2(behaviour.anchoredPosition.x, behaviour.anchoredPosition.y);
    const Rect rect = m_RectTransform->rect();
    // Starts from the current position so that an axis which is not enabled keeps its value.
    Vector2 position = m_RectTransform->anchoredPosition;
    if (config.enableHorizontal)
    {
        // The curve is a share of the element's own width: base 20, width 200 and a curve value of
        // -0.5 give -80.
        position.x = base.x + config.Curve(k_Curve1).Evaluate(clamped) * rect.width;
    }
    if (config.enableVertical)
    {
        position.y = base.y + config.Curve(k_Curve2).Evaluate(clamped) * rect.height;
    }
    if (config.enableHorizontal || config.enableVertical)
    {
        m_RectTransform->anchoredPosition = position;
    }
}

void UICurveFadeAndTranslation::OnRecycle(UITransitionBehaviour&)
{
    m_RectTransform = nullptr;
    m_CanvasGroup = nullptr;
    // Whether or not it ever updated, a runner that has been in the pool is no longer new: its next behaviour's
    // element may stand anywhere, and only the behaviour's own base position says where the play starts.
    m_IsNew = false;
}

// Type 7.

bool UICurveVerticalLayoutGroupUDLRRunner::OnInitialize(UITransitionBehaviour& behaviour)
{
    m_Layout = behaviour.GetComponent<VerticalLayoutGroup>();
    if (!m_Layout)
    {
        return false;
    }
    m_LayoutTransform = m_Layout->rectTransform();
    m_CanvasGroup = behaviour.sceneObject()->GetOrAddComponent<CanvasGroup>();
    return m_LayoutTransform->childCount() > 0;
}

void UICurveVerticalLayoutGroupUDLRRunner::OnEnable(UITransitionBehaviour&)
{
    // Empty rows are the signal for `OnUpdate` to collect them again, so each enable picks up the
    // current children.
    m_RowGroups.clear();
    m_RowSliders.clear();
    // The group is null until `OnInitialize` has found the layout.
    if (m_CanvasGroup)
    {
        m_CanvasGroup->alpha = 0.0f;
    }
}

void UICurveVerticalLayoutGroupUDLRRunner::OnUpdate(UITransitionBehaviour&, float u)
{
    if (!m_Layout)
    {
        return;
    }
    if (m_RowGroups.empty())
    {
        // Undoes the hiding done in `OnEnable`; an alpha other than 0 is kept as it is.
        if (m_CanvasGroup->alpha == 0.0f)
        {
            m_CanvasGroup->alpha = 1.0f;
        }
        // The rows are captured once per enable, so rows added later are not animated until the
        // next one.
        for (int i = 0; i < m_LayoutTransform->childCount(); ++i)
        {
            const Ref<Transform> row = m_LayoutTransform->GetChild(i);
            m_RowGroups.push_back(row->sceneObject()->GetOrAddComponent<CanvasGroup>());
            Ref<RectTransform> slider = row->childCount() > 0 ? row->GetChild(0).As<RectTransform>() : nullptr;
            if (slider)
            {
                slider->pivot = {0.0f, 0.5f};
            }
            // Pushed even when null, so that both lists share one index per row.
            m_RowSliders.push_back(std::move(slider));
        }
    }
    const UICurveTransitionConfig& config = curves();
    // A plain curve config is accepted too: it slides along x by the default offset.
    const auto* udlr = dynamic_cast<const UICurveTransitionConfig_UDLR*>(&config);
    const float offset = udlr ? udlr->offset : k_DefaultSlideOffset;
    const bool isAlongY = udlr && udlr->LRorUD > 0;
    const AnimationCurve& slide = config.Curve(k_Curve0);
    const AnimationCurve& fade = config.Curve(k_Curve1);
    const float clamped = std::clamp(u, 0.0f, 1.0f);
    const int count = static_cast<int>(m_RowGroups.size());
    for (int i = 0; i < count; ++i)
    {
        const float t = StaggerTime(clamped, i, count);
        if (const Ref<CanvasGroup>& group = m_RowGroups[static_cast<std::size_t>(i)])
        {
            group->alpha = fade.Evaluate(t);
        }
        const Ref<RectTransform>& slider = m_RowSliders[static_cast<std::size_t>(i)];
        if (!slider)
        {
            continue;
        }
        // With an offset of 250, direction 1 and a slide value of 0.2, the child stands at 200,
        // and it reaches 0 when the curve reaches 1. Direction -1 comes from the other side, and 0
        // means no slide.
        const float d = offset * (1.0f - slide.Evaluate(t)) * static_cast<float>(config.direction);
        if (isAlongY)
        {
            slider->anchoredPosition.y = d;
        }
        else
        {
            slider->anchoredPosition.x = d;
        }
    }
}

void UICurveVerticalLayoutGroupUDLRRunner::OnRecycle(UITransitionBehaviour&)
{
    m_Layout = nullptr;
    m_LayoutTransform = nullptr;
    m_CanvasGroup = nullptr;
    // Cleared here as well as in `OnEnable`, so a pooled runner holds no references to the last
    // object's rows.
    m_RowGroups.clear();
    m_RowSliders.clear();
}

} // namespace Palomir
