#pragma once

#include "Base/Callbacks/FunctionRef.h"
#include "Engine/Application/Application.h"
#include "Engine/Canvas/CanvasGroup.h"
#include "Engine/Canvas/Graphic.h"
#include "Engine/Maths/AnimationCurve.h"
#include "RecyclingListView/RecyclingListView.h"
#include "Skeletal/SkeletonGraphic.h"
#include "Tween/Ease.h"
#include "UIAnimation/ClipAnimator.h"

#include <span>

namespace Palomir
{

/// Which side of its parent a panel's anchors point to.
enum class AnchorPosition : std::int32_t
{
    TopLeft = 0,
    Top = 1,
    TopRight = 2,
    Left = 3,
    Center = 4,
    Right = 5,
    BottomLeft = 6,
    Bottom = 7,
    BottomRight = 8,
};

/// A clip that drives a value of a target component of type `C` from a start value to `to`. Added to an animator
/// without a target, it takes the animator object's own component.
template <class V, class C>
class AnimationClipBase : public ValueClip<V>
{
public:
    Ref<C> target;
    ClipFromType fromType = ClipFromType::CustomValue;
    V from{};
    V to{};
    V CurrentFrom{}; ///< The start of the present run, taken at the enter.

    void OnAddedToAnimator(ClipAnimator& animator) override
    {
        m_Animator = &animator;
        if (!target)
        {
            target = animator.template GetComponent<C>();
        }
    }

    void OnEnter() override { CurrentFrom = fromType == ClipFromType::CurrentValue ? this->GetCurrentValue() : from; }
    bool IsValid() const override { return static_cast<bool>(target); }
    Ref<Object> GetTarget() const override { return target; }
    void SetTarget(const Ref<SceneObject>& sceneObject) override
    {
        target = sceneObject ? sceneObject->template GetComponent<C>() : nullptr;
    }

protected:
    Weak<ClipAnimator> m_Animator;
};

/// A value clip whose course an animation curve gives.
template <class V, class C>
class AnimationCurveClip : public AnimationClipBase<V, C>
{
public:
    AnimationCurve m_AnimationCurve = AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);

    /// Whether authoring tools show the curve.
    virtual bool ShowIfAnimationCurve() const { return true; }
};

/// A clip that acts on a target component, taken from the animator's object when none is set.
template <class C>
class TargetClip : public AnimatorClip
{
public:
    Ref<C> target;

    void OnAddedToAnimator(ClipAnimator& animator) override
    {
        if (!target)
        {
            target = animator.template GetComponent<C>();
        }
    }
    bool IsValid() const override { return static_cast<bool>(target); }
    Ref<Object> GetTarget() const override { return target; }
    void SetTarget(const Ref<SceneObject>& sceneObject) override
    {
        target = sceneObject ? sceneObject->template GetComponent<C>() : nullptr;
    }
    void OnPreviewModeChanged(bool) override {}
    bool IsPlayableInPreview() const override { return true; }
};

/// A clip that switches a scene object active at timeline start, at its enter and at its exit.
template <class C>
class PlayableClip : public AnimatorClip
{
public:
    Ref<C> target;
    bool m_InitialActive = false;
    bool m_EnterActive = true;
    bool m_ExitActive = false;

    virtual Ref<SceneObject> GetSceneObject() = 0;
    /// The authoring preview's step while running.
    virtual void OnPreviewMode(ClipState state, float timelineTime, float clipTime, float normalizedTime,
                               bool isPreview) = 0;

    /// The object it switches: the cached one while the game plays, else asked again.
    Ref<SceneObject> cachedSceneObject()
    {
        if (!m_CachedSceneObject || !Application::isPlaying())
        {
            m_CachedSceneObject = GetSceneObject();
        }
        return m_CachedSceneObject.Lock();
    }

    void OnTimelineStart() override { SetActive(m_InitialActive); }
    /// What the authoring tools call when they check the clip.
    void OnValidate() { SetActive(m_InitialActive); }
    void OnEnter() override { SetActive(m_EnterActive); }
    void OnExit() override { SetActive(m_ExitActive); }
    void OnUpdate(ClipState state, float timelineTime, float clipTime, float normalizedTime, bool isPreview) override
    {
        if (!isPreview)
        {
            return;
        }
        if (state == ClipState::Running)
        {
            SetActive(m_EnterActive);
        }
        OnPreviewMode(state, timelineTime, clipTime, normalizedTime, isPreview);
    }
    bool IsPlayableInPreview() const override { return true; }
    void OnPreviewModeChanged(bool) override {}
    Ref<Object> GetTarget() const override { return target; }
    bool IsValid() const override { return static_cast<bool>(target); }

protected:
    void SetActive(bool active)
    {
        if (const Ref<SceneObject> sceneObject = cachedSceneObject())
        {
            sceneObject->SetActive(active);
        }
    }

private:
    Weak<SceneObject> m_CachedSceneObject;
};

/// Only switches its object active and inactive.
class RenderPlayableClip : public PlayableClip<SceneObject>
{
    PMR_DESCRIBED;

public:
    void SetTarget(const Ref<SceneObject>& sceneObject) override { target = sceneObject; }
    Ref<SceneObject> GetSceneObject() override { return target; }
    void OnPreviewMode(ClipState, float, float, float, bool) override {}
};

/// Plays an animation of a skeleton graphic on track 0 when entered.
class SkeletonPlaybackClip : public PlayableClip<SkeletonGraphic>
{
    PMR_DESCRIBED;

public:
    void SetTarget(const Ref<SceneObject>& sceneObject) override;
    Ref<SceneObject> GetSceneObject() override;
    void OnPreviewMode(ClipState, float, float, float, bool) override {}
    void OnEnter() override;
    void PlayAnimation(const Ref<SkeletonGraphic>& graphic) const;

    std::string m_AnimatorName = "idle";
    bool loop = false;
};

/// Plays an animation on the first active skeleton graphic at or below its object, and keeps trying on every update
/// until one is found, so that a graphic that becomes active later still plays once.
class ChildSkeletonPlaybackClip : public PlayableClip<SceneObject>
{
    PMR_DESCRIBED;

public:
    void SetTarget(const Ref<SceneObject>& sceneObject) override { target = sceneObject; }
    Ref<SceneObject> GetSceneObject() override { return target; }
    void OnPreviewMode(ClipState, float, float, float, bool) override {}
    void OnEnter() override;
    void OnUpdate(ClipState state, float timelineTime, float clipTime, float normalizedTime, bool isPreview) override;
    void OnExit() override;
    void PlayAnimation();

    std::string m_AnimatorName = "idle";
    bool loop = false;
    bool m_IsPlaySuccess = false;
};

/// Asks a recycling list view to play an item tween when entered.
class ScrollListItemTweenClip : public TargetClip<RecyclingListView>
{
    PMR_DESCRIBED;

public:
    void OnEnter() override;

    std::int32_t tweenType = 0;
};

/// A canvas group's alpha along a curve.
class ClipCanvasGroupAnimationCurve : public AnimationCurveClip<float, CanvasGroup>
{
    PMR_DESCRIBED;

public:
    float GetCurrentValue() override;
    void SetValue(float value) override;
    void OnUpdate(ClipState state, float timelineTime, float clipTime, float normalizedTime, bool isPreview) override;
};

/// A rectangle's anchored 3D position along a curve.
class ClipRectTransformAnchorPositionAnimationCurve : public AnimationCurveClip<Vector3, RectTransform>
{
    PMR_DESCRIBED;

public:
    Vector3 GetCurrentValue() override;
    void SetValue(Vector3 value) override;
    void OnUpdate(ClipState state, float timelineTime, float clipTime, float normalizedTime, bool isPreview) override;
};

/// A graphic's alpha along the package's ease; setting it keeps red, green and blue.
class ClipGraphicAlpha : public TweenClip<float>
{
    PMR_DESCRIBED;

public:
    Ref<Graphic> target;

    void OnAddedToAnimator(ClipAnimator& animator) override;
    bool IsValid() const override { return static_cast<bool>(target); }
    Ref<Object> GetTarget() const override { return target; }
    void SetTarget(const Ref<SceneObject>& sceneObject) override;
    float GetCurrentValue() override;
    void SetValue(float value) override;
    void OnUpdate(ClipState state, float timelineTime, float clipTime, float normalizedTime, bool isPreview) override;
};

/// Fades the children of its target one after another, adding canvas groups to those that lack one.
class ClipChildrenFader : public AnimationCurveClip<float, Transform>
{
    PMR_DESCRIBED;

public:
    bool ShowIfAnimationCurve() const override { return m_Ease == Ease::Unset; }
    void CacheComponents();
    void OnTimelineStart() override;
    float GetCurrentValue() override;
    void SetValue(float value) override;
    void OnUpdate(ClipState state, float timelineTime, float clipTime, float normalizedTime, bool isPreview) override;

    std::vector<Ref<CanvasGroup>> m_CachedCanvasGroups;
    Ease m_Ease = Ease::Linear; ///< Unset (0) follows the curve instead.
    std::int32_t m_ChildDepth = 1;
    bool m_CacheComponents = false;

private:
    void Collect(const Ref<Transform>& parent, int depth);
};

/// Drives a value of the children of its target one after another, each axis along a curve of its own.
class ClipChildrenTransform : public AnimationClipBase<Vector3, Transform>
{
public:
    void CacheComponents();
    void OnTimelineStart() override;
    Vector3 GetCurrentValue() override;
    void SetValue(Vector3 value) override;
    void OnUpdate(ClipState state, float timelineTime, float clipTime, float normalizedTime, bool isPreview) override;
    virtual void OnValueChanged(const Ref<Transform>& child, Vector3 value) = 0;

    std::vector<Ref<Transform>> m_ChildTransforms;
    std::int32_t m_ChildDepth = 1;
    AnimationCurve m_CurveX = AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    AnimationCurve m_CurveY = AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    AnimationCurve m_CurveZ = AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);

private:
    void Collect(const Ref<Transform>& parent, int depth);
};

class ClipChildrenScale : public ClipChildrenTransform
{
    PMR_DESCRIBED;

public:
    void OnValueChanged(const Ref<Transform>& child, Vector3 value) override;
};

/// Slides a panel in from the side its anchors point to.
class PanelSmartAnchorAnimationClip : public AnimationCurveClip<Vector3, RectTransform>
{
    PMR_DESCRIBED;

public:
    bool ShowIfAnimationCurve() const override { return m_Ease == Ease::Unset; }
    /// Authoring buttons: classify the anchors, then place the ends.
    void AutoDetect_4();
    void AutoDetect_9();
    /// `to` is the panel's place, `from` and the initialiser the start beside it.
    void IntializeSmartProp();
    /// What the authoring tools call when the target changes; whether there is a target.
    bool OnTargetChanged();

    Vector3 GetCurrentValue() override;
    void SetValue(Vector3 value) override;
    void OnUpdate(ClipState state, float timelineTime, float clipTime, float normalizedTime, bool isPreview) override;

    AnchorPosition m_PlanelAnchor = AnchorPosition::Center;
    Ease m_Ease = Ease::Linear; ///< Unset (0) follows the curve instead.
    bool m_ReversePlay = false;
};

/// Staggered evaluation of curves over children.
class AnimationCurveClipUtils
{
public:
    /// s(t, i, n) = clamp01(2t - (i + 1) / n).
    static float StaggeredTime(float t, int index, int count);
    static Vector3 EvaluateAnimationCurve(std::span<const AnimationCurve> curves, float t);
    static Vector3 EvaluateAnimationCurve(std::span<const AnimationCurve> curves, float t, int index, int count);
    static float EvaluateAnimationCurve(const AnimationCurve& curve, float t, int index, int count);

    using Visitor = FunctionRef<void(const Ref<Transform>&, const AnimationCurve&, float, int, int)>;
    static void VisitChildren(const Ref<Transform>& target, const AnimationCurve& curve, float u, int childCount,
                              Visitor visitor);
    static void VisitChildren(const std::vector<Ref<Transform>>& transforms, const AnimationCurve& curve, float u,
                              Visitor visitor);
};

class PmrClipAnimatorUtils
{
public:
    static AnchorPosition GetAnchorPosition_9(const Ref<RectTransform>& rect);
    static AnchorPosition GetAnchorPosition_4(const Ref<RectTransform>& rect);
    /// The start beside the panel: outside it horizontally, inside it vertically.
    static Vector2 GetAnimationPosition(const Ref<RectTransform>& rect, AnchorPosition anchor);
};

} // namespace Palomir
