/*
 * Runs the clips that animate UI objects: skeleton playback, fades, moves and scales, some
 * staggered over child objects. The value clips share one path: a running OnUpdate turns
 * normalized time into a share through a curve or an ease, blends from CurrentFrom to the end
 * value and writes the result to the target. The child clips first cache the children in a list,
 * whose order sets each child's delay. The skeleton clips switch their object active before they
 * start an animation. The panel clip works out both ends of its slide from the anchors, using the
 * utilities at the end.
 */
#include "GUI/Runtime/ClipAnimator/ClipAnimatorClips.h"

#include "Base/Reflection/Reflect.h"
#include "Engine/Maths/Maths.h"

namespace Palomir
{

PMR_REFLECT_ENUM(AnchorPosition, TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight);

// AnimatorClip is named as the base, not the PlayableClip template in between, so each clip built
// on that template lists its target and active flags again.
PMR_REFLECT(RenderPlayableClip, AnimatorClip)
{
    PMR_FIELD(target);
    PMR_FIELD(m_InitialActive);
    PMR_FIELD(m_EnterActive);
    PMR_FIELD(m_ExitActive);
}

PMR_REFLECT(SkeletonPlaybackClip, AnimatorClip)
{
    PMR_FIELD(target);
    PMR_FIELD(m_InitialActive);
    PMR_FIELD(m_EnterActive);
    PMR_FIELD(m_ExitActive);
    PMR_FIELD(m_AnimatorName);
    PMR_FIELD(loop);
}

// m_IsPlaySuccess is not listed: it is state of the present run, which OnExit resets.
PMR_REFLECT(ChildSkeletonPlaybackClip, AnimatorClip)
{
    PMR_FIELD(target);
    PMR_FIELD(m_InitialActive);
    PMR_FIELD(m_EnterActive);
    PMR_FIELD(m_ExitActive);
    PMR_FIELD(m_AnimatorName);
    PMR_FIELD(loop);
}

PMR_REFLECT(ScrollListItemTweenClip, AnimatorClip)
{
    PMR_FIELD(target);
    PMR_FIELD(tweenType);
}

// CurrentFrom is not listed because OnEnter sets it afresh from the start type and start value.
PMR_REFLECT(ClipCanvasGroupAnimationCurve, AnimatorClip)
{
    PMR_FIELD(target);
    PMR_FIELD(fromType);
    PMR_FIELD(from);
    PMR_FIELD(to);
    PMR_FIELD(m_AnimationCurve);
}

PMR_REFLECT(ClipRectTransformAnchorPositionAnimationCurve, AnimatorClip)
{
    PMR_FIELD(target);
    PMR_FIELD(fromType);
    PMR_FIELD(from);
    PMR_FIELD(to);
    PMR_FIELD(m_AnimationCurve);
}

PMR_REFLECT(ClipGraphicAlpha, AnimatorClip)
{
    PMR_FIELD(target);
    PMR_FIELD(ease);
    PMR_FIELD(fromType);
    PMR_FIELD(from);
    PMR_FIELD(to);
}

// The cached groups and their flag are not listed; CacheComponents builds them from the target.
PMR_REFLECT(ClipChildrenFader, AnimatorClip)
{
    PMR_FIELD(target);
    PMR_FIELD(fromType);
    PMR_FIELD(from);
    PMR_FIELD(to);
    PMR_FIELD(m_AnimationCurve);
    PMR_FIELD(m_Ease);
    PMR_FIELD(m_ChildDepth);
}

PMR_REFLECT(ClipChildrenScale, AnimatorClip)
{
    PMR_FIELD(target);
    PMR_FIELD(fromType);
    PMR_FIELD(from);
    PMR_FIELD(to);
    PMR_FIELD(m_ChildDepth);
    PMR_FIELD(m_CurveX);
    PMR_FIELD(m_CurveY);
    PMR_FIELD(m_CurveZ);
}

PMR_REFLECT(PanelSmartAnchorAnimationClip, AnimatorClip)
{
    PMR_FIELD(target);
    PMR_FIELD(fromType);
    PMR_FIELD(from);
    PMR_FIELD(to);
    PMR_FIELD(m_AnimationCurve);
    PMR_FIELD(m_PlanelAnchor);
    PMR_FIELD(m_Ease);
    PMR_FIELD(m_ReversePlay);
}

namespace
{

Vector3 AnchoredPosition3D(const RectTransform& rect)
{
    return Vector3(rect.anchoredPosition, rect.localPosition().z);
}

// The local position is read only after the anchored one is written, so the x and y handed back
// with the new z are not those from before the move.
void SetAnchoredPosition3D(RectTransform& rect, Vector3 value)
{
    rect.anchoredPosition = value.xy();
    Vector3 local = rect.localPosition();
    local.z = value.z;
    rect.setLocalPosition(local);
}

// The share is not limited, so 1.2 between 0 and 10 gives 12. Callers that must stay between the
// ends clamp the share first.
template <class V>
V CurveValue(V from, V to, float share)
{
    return from + (to - from) * share;
}

} // namespace

// Skeleton clips.

void SkeletonPlaybackClip::SetTarget(const Ref<SceneObject>& sceneObject)
{
    target = sceneObject ? sceneObject->GetComponent<SkeletonGraphic>() : nullptr;
}

Ref<SceneObject> SkeletonPlaybackClip::GetSceneObject()
{
    return target ? target->sceneObject() : nullptr;
}

// The base call comes first because it switches the object active, so the animation starts on an
// object that is already in its entered state.
void SkeletonPlaybackClip::OnEnter()
{
    PlayableClip::OnEnter();
    const Ref<SceneObject> sceneObject = target ? target->sceneObject() : nullptr;
    if (const Ref<SkeletonGraphic> graphic = sceneObject ? sceneObject->GetComponent<SkeletonGraphic>() : nullptr)
    {
        PlayAnimation(graphic);
    }
}

void SkeletonPlaybackClip::PlayAnimation(const Ref<SkeletonGraphic>& graphic) const
{
    if (const Ref<SkeletonTracks>& tracks = graphic->animationState())
    {
        tracks->SetAnimation(0, m_AnimatorName, loop);
    }
}

void ChildSkeletonPlaybackClip::OnEnter()
{
    PlayableClip::OnEnter();
    PlayAnimation();
}

// Passing false leaves out inactive graphics, so nothing may be found at the enter. The flag then
// stays false and OnUpdate calls this again; finding a graphic ends the retries.
void ChildSkeletonPlaybackClip::PlayAnimation()
{
    const Ref<SkeletonGraphic> graphic = target ? target->GetComponentInChildren<SkeletonGraphic>(false) : nullptr;
    if (!graphic)
    {
        return;
    }
    m_IsPlaySuccess = true;
    if (const Ref<SkeletonTracks>& tracks = graphic->animationState())
    {
        tracks->SetAnimation(0, m_AnimatorName, loop);
    }
}

void ChildSkeletonPlaybackClip::OnUpdate(ClipState, float, float, float, bool)
{
    // In and out of the preview: a graphic that was inactive at the enter is played once it shows.
    if (!m_IsPlaySuccess)
    {
        PlayAnimation();
    }
}

// Clearing the flag lets the next run search again if its enter finds no active graphic.
void ChildSkeletonPlaybackClip::OnExit()
{
    m_IsPlaySuccess = false;
    PlayableClip::OnExit();
}

void ScrollListItemTweenClip::OnEnter()
{
    if (target)
    {
        target->PlayItemTween(tweenType);
    }
}

// Curve value clips.

float ClipCanvasGroupAnimationCurve::GetCurrentValue()
{
    return target ? target->alpha : 0.0f;
}

void ClipCanvasGroupAnimationCurve::SetValue(float value)
{
    if (target)
    {
        target->alpha = value;
    }
}

// Blends from the start taken at the enter, not from the present alpha, so the result depends on
// the time alone and not on how many updates ran. From 0.2 to 1, a curve value of 0.5 gives 0.6.
void ClipCanvasGroupAnimationCurve::OnUpdate(ClipState state, float, float, float normalizedTime, bool)
{
    if (state == ClipState::Running)
    {
        // Not clamped: a curve beyond 0..1 overshoots.
        SetValue(CurveValue(CurrentFrom, to, m_AnimationCurve.Evaluate(normalizedTime)));
    }
}

Vector3 ClipRectTransformAnchorPositionAnimationCurve::GetCurrentValue()
{
    return target ? AnchoredPosition3D(*target) : Vector3::zero;
}

void ClipRectTransformAnchorPositionAnimationCurve::SetValue(Vector3 value)
{
    if (target)
    {
        SetAnchoredPosition3D(*target, value);
    }
}

void ClipRectTransformAnchorPositionAnimationCurve::OnUpdate(ClipState state, float, float, float normalizedTime, bool)
{
    if (state == ClipState::Running)
    {
        SetValue(CurveValue(CurrentFrom, to, m_AnimationCurve.Evaluate(normalizedTime)));
    }
}

// This clip derives from TweenClip and not from AnimationClipBase, so it looks up its own target
// here and in SetTarget. A target that is already set is kept.
void ClipGraphicAlpha::OnAddedToAnimator(ClipAnimator& animator)
{
    if (!target)
    {
        target = animator.GetComponent<Graphic>();
    }
}

void ClipGraphicAlpha::SetTarget(const Ref<SceneObject>& sceneObject)
{
    target = sceneObject ? sceneObject->GetComponent<Graphic>() : nullptr;
}

float ClipGraphicAlpha::GetCurrentValue()
{
    return target ? target->color.a : 0.0f;
}

void ClipGraphicAlpha::SetValue(float value)
{
    if (target)
    {
        target->color.a = value;
    }
}

void ClipGraphicAlpha::OnUpdate(ClipState state, float, float, float normalizedTime, bool)
{
    if (state == ClipState::Running)
    {
        SetValue(CurveValue(CurrentFrom, to, Eased(normalizedTime)));
    }
}

// Staggered children.

void ClipChildrenFader::Collect(const Ref<Transform>& parent, int depth)
{
    for (std::size_t i = 0; i < parent->children().size(); ++i)
    {
        const Ref<Transform> child = parent->children()[i];
        m_CachedCanvasGroups.push_back(child->GetOrAddComponent<CanvasGroup>());
        if (depth + 1 < m_ChildDepth)
        {
            Collect(child, depth + 1);
        }
    }
}

// Keeps the list only if it was built here before and is not empty. A kept list does not notice
// children added later; an empty one is collected again at the next call.
void ClipChildrenFader::CacheComponents()
{
    if (m_CacheComponents && !m_CachedCanvasGroups.empty())
    {
        return;
    }
    m_CachedCanvasGroups.clear();
    if (target)
    {
        Collect(target, 0);
    }
    m_CacheComponents = true;
}

// The list is filled before the base step because GetCurrentValue and SetValue reach only cached
// children.
void ClipChildrenFader::OnTimelineStart()
{
    CacheComponents();
    AnimationCurveClip::OnTimelineStart();
}

// The first child stands for all: with a CurrentValue start, every child fades from this one
// alpha, whatever its own was. An empty list counts as fully visible.
float ClipChildrenFader::GetCurrentValue()
{
    return !m_CachedCanvasGroups.empty() && m_CachedCanvasGroups.front() ? m_CachedCanvasGroups.front()->alpha : 1.0f;
}

// Sets all children at once, without the stagger that OnUpdate applies.
void ClipChildrenFader::SetValue(float value)
{
    for (const Ref<CanvasGroup>& group : m_CachedCanvasGroups)
    {
        if (group)
        {
            group->alpha = value;
        }
    }
}

void ClipChildrenFader::OnUpdate(ClipState state, float, float, float normalizedTime, bool isPreview)
{
    // The preview rebuilds the list on every update, even when not running, so edits to the
    // hierarchy show at once.
    if (isPreview)
    {
        m_CachedCanvasGroups.clear();
        m_CacheComponents = false;
        CacheComponents();
    }
    if (state != ClipState::Running)
    {
        return;
    }
    const int count = static_cast<int>(m_CachedCanvasGroups.size());
    for (int i = 0; i < count; ++i)
    {
        // With four children at time 0.5 the shares are 0.75, 0.5, 0.25 and 0, so the fade runs
        // down the list.
        const float share = AnimationCurveClipUtils::StaggeredTime(normalizedTime, i, count);
        // A set ease wins over the curve, which is read only when the ease is Unset.
        const float alpha = m_Ease != Ease::Unset ? EasedValue(CurrentFrom, to, share, m_Ease)
                                                  : CurveValue(CurrentFrom, to, m_AnimationCurve.Evaluate(share));
        if (const Ref<CanvasGroup>& group = m_CachedCanvasGroups[static_cast<std::size_t>(i)])
        {
            group->alpha = alpha;
        }
    }
}

void ClipChildrenTransform::Collect(const Ref<Transform>& parent, int depth)
{
    for (std::size_t i = 0; i < parent->children().size(); ++i)
    {
        const Ref<Transform> child = parent->children()[i];
        m_ChildTransforms.push_back(child);
        if (depth + 1 < m_ChildDepth)
        {
            Collect(child, depth + 1);
        }
    }
}

// Fills the list only while it is empty. Unlike the fader, the preview does not rebuild it, so
// children added after the first fill are not animated.
void ClipChildrenTransform::CacheComponents()
{
    if (m_ChildTransforms.empty() && target)
    {
        Collect(target, 0);
    }
}

void ClipChildrenTransform::OnTimelineStart()
{
    CacheComponents();
    AnimationClipBase::OnTimelineStart();
}

// This and SetValue work on the local scale, while OnUpdate writes through OnValueChanged. A
// subclass that drives another value must override these two as well.
Vector3 ClipChildrenTransform::GetCurrentValue()
{
    return !m_ChildTransforms.empty() && m_ChildTransforms.front() ? m_ChildTransforms.front()->localScale()
                                                                   : Vector3::one;
}

void ClipChildrenTransform::SetValue(Vector3 value)
{
    for (const Ref<Transform>& child : m_ChildTransforms)
    {
        if (child)
        {
            child->setLocalScale(value);
        }
    }
}

void ClipChildrenTransform::OnUpdate(ClipState state, float, float, float normalizedTime, bool isPreview)
{
    if (isPreview)
    {
        CacheComponents();
    }
    if (state != ClipState::Running)
    {
        return;
    }
    const int count = static_cast<int>(m_ChildTransforms.size());
    for (int i = 0; i < count; ++i)
    {
        const Ref<Transform> child = m_ChildTransforms[static_cast<std::size_t>(i)];
        // A null entry is skipped but still counts, so the other children keep their delays.
        if (!child)
        {
            continue;
        }
        const float s = AnimationCurveClipUtils::StaggeredTime(normalizedTime, i, count);
        // Each axis is clamped after its curve, so a curve value of 1.2 stops at the end value
        // instead of overshooting as the fader's curve can.
        const Vector3 value(CurveValue(CurrentFrom.x, to.x, Maths::Clamp01(m_CurveX.Evaluate(s))),
                            CurveValue(CurrentFrom.y, to.y, Maths::Clamp01(m_CurveY.Evaluate(s))),
                            CurveValue(CurrentFrom.z, to.z, Maths::Clamp01(m_CurveZ.Evaluate(s))));
        OnValueChanged(child, value);
    }
}

void ClipChildrenScale::OnValueChanged(const Ref<Transform>& child, Vector3 value)
{
    child->setLocalScale(value);
}

// The smart panel.

void PanelSmartAnchorAnimationClip::AutoDetect_4()
{
    m_PlanelAnchor = PmrClipAnimatorUtils::GetAnchorPosition_4(target);
    IntializeSmartProp();
}

void PanelSmartAnchorAnimationClip::AutoDetect_9()
{
    m_PlanelAnchor = PmrClipAnimatorUtils::GetAnchorPosition_9(target);
    IntializeSmartProp();
}

// Takes the panel's present position as the end, so it must run while the panel rests in its final
// place. A panel 200 wide at (0, 0) anchored Left gets the start (-200, 0). With Center both ends
// are equal and nothing moves. Both ends have z 0.
void PanelSmartAnchorAnimationClip::IntializeSmartProp()
{
    if (!target)
    {
        return;
    }
    to = Vector3(target->anchoredPosition, 0.0f);
    from = Vector3(PmrClipAnimatorUtils::GetAnimationPosition(target, m_PlanelAnchor), 0.0f);
    initializer.value = from;
}

// Overwrites the anchor and both ends, including values set by hand, using the four-side rule.
// Without a target they stay as they were.
bool PanelSmartAnchorAnimationClip::OnTargetChanged()
{
    if (!target)
    {
        return false;
    }
    m_PlanelAnchor = PmrClipAnimatorUtils::GetAnchorPosition_4(target);
    IntializeSmartProp();
    return true;
}

Vector3 PanelSmartAnchorAnimationClip::GetCurrentValue()
{
    return target ? AnchoredPosition3D(*target) : Vector3::zero;
}

void PanelSmartAnchorAnimationClip::SetValue(Vector3 value)
{
    if (target)
    {
        SetAnchoredPosition3D(*target, value);
    }
}

void PanelSmartAnchorAnimationClip::OnUpdate(ClipState state, float, float, float normalizedTime, bool)
{
    if (state != ClipState::Running)
    {
        return;
    }
    // Reversing mirrors the time, not the ends: 0.25 becomes 0.75, so the panel travels from its
    // place back towards the start.
    const float t = m_ReversePlay ? 1.0f - normalizedTime : normalizedTime;
    if (m_Ease != Ease::Unset)
    {
        SetValue(Vector3(EasedValue(CurrentFrom.x, to.x, t, m_Ease), EasedValue(CurrentFrom.y, to.y, t, m_Ease),
                         EasedValue(CurrentFrom.z, to.z, t, m_Ease)));
        return;
    }
    SetValue(CurveValue(CurrentFrom, to, m_AnimationCurve.Evaluate(t)));
}

// Utilities.

float AnimationCurveClipUtils::StaggeredTime(float t, int index, int count)
{
    if (count <= 0)
    {
        return Maths::Clamp01(2.0f * t);
    }
    return Maths::Clamp01(2.0f * t - static_cast<float>(index + 1) / static_cast<float>(count));
}

// Curves map to x, y and z in order. Missing ones leave the axis at Vector3's default, and any
// past the third are ignored.
Vector3 AnimationCurveClipUtils::EvaluateAnimationCurve(std::span<const AnimationCurve> curves, float t)
{
    Vector3 value;
    for (std::size_t axis = 0; axis < 3 && axis < curves.size(); ++axis)
    {
        value[static_cast<int>(axis)] = curves[axis].Evaluate(t);
    }
    return value;
}

Vector3 AnimationCurveClipUtils::EvaluateAnimationCurve(std::span<const AnimationCurve> curves, float t, int index,
                                                        int count)
{
    return EvaluateAnimationCurve(curves, StaggeredTime(t, index, count));
}

float AnimationCurveClipUtils::EvaluateAnimationCurve(const AnimationCurve& curve, float t, int index, int count)
{
    return curve.Evaluate(StaggeredTime(t, index, count));
}

// Visits no more children than exist, yet passes on the requested count, so a stagger keeps its
// spacing: with 3 children and childCount 5, indices 0 to 2 are visited, each with count 5. A null
// target visits nothing.
void AnimationCurveClipUtils::VisitChildren(const Ref<Transform>& target, const AnimationCurve& curve, float u,
                                            int childCount, Visitor visitor)
{
    const int count = std::min(childCount, target ? target->childCount() : 0);
    for (int i = 0; i < count; ++i)
    {
        visitor(target->GetChild(i), curve, u, i, childCount);
    }
}

// Null entries are passed on too, so the visitor has to test each transform.
void AnimationCurveClipUtils::VisitChildren(const std::vector<Ref<Transform>>& transforms, const AnimationCurve& curve,
                                            float u, Visitor visitor)
{
    const int count = static_cast<int>(transforms.size());
    for (int i = 0; i < count; ++i)
    {
        visitor(transforms[static_cast<std::size_t>(i)], curve, u, i, count);
    }
}

namespace
{

// True for a panel stretched on either axis, which has no single anchor point to classify. The
// limit equals a distance of 0.00001.
bool AnchorsDiffer(const RectTransform& rect)
{
    // The engine's vector equality: a squared distance below 1e-10 is equal.
    return (rect.anchorMin - rect.anchorMax).sqrMagnitude() >= 1e-10f;
}

} // namespace

// Splits the parent into thirds, with y growing upwards, so a high y is row 0. The result relies
// on the enum being numbered row by row: anchor (1, 0.5) gives column 2 and row 1, hence 5, Right.
// Exactly 0.33 or 0.66 falls in the middle.
AnchorPosition PmrClipAnimatorUtils::GetAnchorPosition_9(const Ref<RectTransform>& rect)
{
    if (!rect || AnchorsDiffer(*rect))
    {
        return AnchorPosition::Center;
    }
    const Vector2 point = rect->anchorMin;
    const int column = point.x < 0.33f ? 0 : point.x > 0.66f ? 2 : 1;
    const int row = point.y > 0.66f ? 0 : point.y < 0.33f ? 2 : 1;
    return static_cast<AnchorPosition>(row * 3 + column);
}

// Horizontal wins over vertical: a top left corner (0, 1) gives Left, and Top or Bottom need x to
// be exactly 0.5.
AnchorPosition PmrClipAnimatorUtils::GetAnchorPosition_4(const Ref<RectTransform>& rect)
{
    if (!rect || AnchorsDiffer(*rect))
    {
        return AnchorPosition::Center;
    }
    const Vector2 point = rect->anchorMin;
    if (point.x < 0.5f)
    {
        return AnchorPosition::Left;
    }
    if (point.x > 0.5f)
    {
        return AnchorPosition::Right;
    }
    if (point.y < 0.5f)
    {
        return AnchorPosition::Bottom;
    }
    return point.y > 0.5f ? AnchorPosition::Top : AnchorPosition::Center;
}

// Shifts by one full panel width or height: a 200 by 100 panel at (10, 20) anchored BottomRight
// starts at (210, 120). Center leaves the position unchanged.
Vector2 PmrClipAnimatorUtils::GetAnimationPosition(const Ref<RectTransform>& rect, AnchorPosition anchor)
{
    if (!rect)
    {
        return Vector2();
    }
    const Vector2 p = rect->anchoredPosition;
    const Vector2 size = rect->rect().size();
    const float w = size.x;
    const float h = size.y;
    // Horizontally the start lies outside the panel's side; vertically it lies inward, as the content was made.
    switch (anchor)
    {
    case AnchorPosition::TopLeft:
        return {p.x - w, p.y - h};
    case AnchorPosition::Top:
        return {p.x, p.y - h};
    case AnchorPosition::TopRight:
        return {p.x + w, p.y - h};
    case AnchorPosition::Left:
        return {p.x - w, p.y};
    case AnchorPosition::Right:
        return {p.x + w, p.y};
    case AnchorPosition::BottomLeft:
        return {p.x - w, p.y + h};
    case AnchorPosition::Bottom:
        return {p.x, p.y + h};
    case AnchorPosition::BottomRight:
        return {p.x + w, p.y + h};
    default:
        return p;
    }
}

} // namespace Palomir
