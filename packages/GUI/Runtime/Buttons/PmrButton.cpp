/*
 * Turns pointer events into press, release and hold actions, with scale and tint feedback.
 * OnPointerDown sets inCold, which refuses further presses; OnPointerUp starts the release tween,
 * whose completion either clears inCold or starts WaitOutColdTime to clear it later. WatchForHold
 * runs beside this, once a frame, and reads beginHandle, which the pointer handlers switch.
 * Resetting or disabling the button goes through ReturnToRest, because a killed tween or a stopped
 * routine can no longer clear inCold.
 */
#include "GUI/Runtime/Buttons/PmrButton.h"

#include "Base/Objects/Lifetime.h"
#include "Base/Reflection/Reflect.h"
#include "Engine/Frame/Time.h"
#include "GUI/Runtime/Buttons/ScaleTween.h"

#include <cmath>
#include <utility>

namespace Palomir
{

PMR_REFLECT(PmrButton, Behaviour, IPointerDownHandler, IPointerUpHandler, IPointerExitHandler, IPointerEnterHandler)
{
    PMR_FIELD(UseScale);
    PMR_FIELD(UsePunchScale);
    PMR_FIELD(UseGraphic);
    PMR_FIELD(mTargetGraphic);
    PMR_FIELD(targetTrans);
    PMR_FIELD(mButtonScriptable);
    PMR_FIELD(mDesignScale);
    PMR_FIELD(mColdTime);
    PMR_FIELD(UseHandleTime);
    PMR_FIELD(UseLongClickEvent);
    PMR_FIELD(mHandleTime);
    PMR_FIELD(mDispatchTime);
    PMR_FIELD(UseDeselect);
    PMR_FIELD(OnSelectEvent);
    PMR_FIELD(OnDeSelectEvent);
    PMR_FIELD(m_Interactable);
    PMR_FIELD(mPressedColor);
    PMR_FIELD(subPmrButton);
}

namespace
{

constexpr float k_PressTintSeconds = 0.1f;
constexpr float k_PunchExtraSeconds = 0.2f;
constexpr float k_NegligibleColdSeconds = 0.1f;
constexpr float k_SmallestRestScale = 0.1f;
constexpr float k_ZeroScaleSquared = 1e-10f;

struct Fallback
{
    Ref<PmrButtonScriptable> settings = CreateAsset<PmrButtonScriptable>();
};

} // namespace

Ref<RectTransform> PmrButton::RectTransform()
{
    if (targetTrans)
    {
        _rectTransform = targetTrans;
    }
    else if (!_rectTransform)
    {
        _rectTransform = RectTransform::Of(*this);
    }
    return _rectTransform;
}

void PmrButton::setInteractable(bool interactable)
{
    if (!interactable)
    {
        // The reset has to happen here: with the flag off, OnPointerUp returns early and would
        // leave the button shrunk and tinted.
        ResetButton();
    }
    m_Interactable = interactable;
}

void PmrButton::Awake()
{
    RectTransform::Of(*this);
    isReadyGuide = true;
    SetInitialScale();
    if (!mTargetGraphic)
    {
        mTargetGraphic = GetComponent<Graphic>();
    }
}

void PmrButton::OnEnable()
{
    beginHandle = false;
    if (UseHandleTime || UseLongClickEvent)
    {
        RestartHoldRoutine();
    }
}

void PmrButton::OnDisable()
{
    StopAllRoutines();
    deselectCount = 0;
    ReturnToRest();
}

void PmrButton::OnDestroy()
{
    ClearAction();
    OnSelectEvent = {};
    OnDeSelectEvent = {};
}

void PmrButton::OnPointerDown(const PointerEvent&)
{
    if (!m_Interactable || inCold)
    {
        beginHandle = false;
        return;
    }
    DispatchTween(true);
    Tint(mPressedColor, k_PressTintSeconds);
    // The state is complete before the callbacks run, so a callback that calls ResetButton leaves
    // the button at rest.
    inCold = true;
    clickDown = true;
    beginHandle = true;
    isTriggerLongClick = false;
    OnClickAction();
    DispatchReverseEvent();
}

void PmrButton::OnPointerUp(const PointerEvent& event)
{
    beginHandle = false;
    if (!m_Interactable || !clickDown)
    {
        return;
    }
    DispatchTween(false);
    Tint(Color::white, 0);
    clickDown = false;
    if (!isTriggerLongClick && !isPointerOverButton && !event.dragging)
    {
        OnClickUpAction();
    }
}

void PmrButton::OnPointerExit(const PointerEvent&)
{
    // Only the release action depends on this flag; a hold keeps counting while the pointer is
    // outside.
    isPointerOverButton = true;
}

void PmrButton::OnPointerEnter(const PointerEvent&)
{
    isPointerOverButton = false;
}

void PmrButton::ResetButton()
{
    // A wait left running would later clear inCold in the middle of another press.
    StopRoutine(m_ColdRoutine);
    beginHandle = false;
    isTriggerLongClick = false;
    ReturnToRest();
    Tint(Color::white, 0);
}

void PmrButton::ReturnToRest()
{
    inCold = false;
    clickDown = false;
    // DispatchCold starts a wait only from zero, so a remainder from an interrupted wait would
    // block the next one.
    tempTime = 0;
    // The tween goes first, or it would write over the rest scale on its next step.
    Tweens::Kill(RectTransform());
    RectTransform()->setLocalScale(m_StartScale);
}

void PmrButton::ClearAction()
{
    OnClickAction.Clear();
    OnClickUpAction.Clear();
    OnLongClickAction.Clear();
}

void PmrButton::Tint(Color color, float seconds) const
{
    if (UseGraphic && mTargetGraphic)
    {
        mTargetGraphic->FadeTint(color, seconds, /*ignoreTimeScale=*/true, /*useAlpha=*/true);
    }
}

void PmrButton::SetInitialScale()
{
    if (mDesignScale.sqrMagnitude() >= k_ZeroScaleSquared)
    {
        m_StartScale = mDesignScale;
        return;
    }
    const Vector3 scale = transform()->localScale();
    // An object at (0.05, 1, 1) gets a rest scale of one, while a mirrored (-1, 1, 1) is kept, as
    // sizes are compared without sign.
    m_StartScale = IsScaleTooSmall(scale.x, scale.y, scale.z) ? Vector3::one : scale;
}

bool PmrButton::IsScaleTooSmall(float x, float y, float z)
{
    return std::min({std::abs(x), std::abs(y), std::abs(z)}) < k_SmallestRestScale;
}

void PmrButton::DispatchTween(bool isDown)
{
    // The second case: a ring of linked buttons has led back to this one.
    if (!m_Interactable || m_IsTellingSub)
    {
        return;
    }
    if (UseScale)
    {
        PlayScaleTween(isDown);
    }
    else if (!isDown)
    {
        // Without a release tween there is no completion callback, so presses are accepted again
        // here.
        inCold = false;
    }
    DispatchTweenSub(isDown);
}

void PmrButton::DispatchTweenSub(bool isDown)
{
    if (subPmrButton)
    {
        // If A links to B and B back to A, the second call on A finds this flag and returns.
        m_IsTellingSub = true;
        subPmrButton->DispatchTween(isDown);
        m_IsTellingSub = false;
    }
}

void PmrButton::PlayScaleTween(bool isDown)
{
    const Ref<PmrButtonScriptable> settings = mButtonScriptable ? mButtonScriptable : Immortal<Fallback>().settings;
    const Ref<Transform> scaled = RectTransform();
    const Vector3 downScale = m_StartScale * settings->downScale;
    Tweens::Kill(scaled);
    // Each tween starts from its far end, not from the current scale: with a rest scale of 1 and a
    // factor of 0.85, a release halfway through the press jumps to 0.85 and then grows to 1.
    scaled->setLocalScale(isDown ? m_StartScale : downScale);
    if (isDown)
    {
        TweenScale(scaled, downScale, settings->downDuration);
        return;
    }
    TweenScale(scaled, m_StartScale, settings->upDuration + (UsePunchScale ? k_PunchExtraSeconds : 0))
        .SetEase(UsePunchScale ? Ease::OutElastic : DefaultEase)
        .OnComplete(Bind(this, &PmrButton::OnReleaseTweenComplete));
}

void PmrButton::OnReleaseTweenComplete()
{
    // At most one of these acts: with mColdTime at 0.1 the first accepts presses, and at 0.5 the
    // second starts the wait.
    DispatchInternalCold();
    DispatchCold();
}

bool PmrButton::hasColdTime() const
{
    return mColdTime > k_NegligibleColdSeconds;
}

void PmrButton::DispatchCold()
{
    // A linked button is tweened even while its object is inactive, where no routine can run.
    if (hasColdTime() && tempTime == 0 && sceneObject()->activeInHierarchy())
    {
        StopRoutine(m_ColdRoutine);
        m_ColdRoutine = StartRoutine(WaitOutColdTime());
    }
}

void PmrButton::DispatchInternalCold()
{
    if (!hasColdTime())
    {
        inCold = false;
    }
}

Routine PmrButton::WaitOutColdTime()
{
    // With mColdTime 0.25 and frames of 0.1 seconds, the total runs 0.1, 0.2, 0.3, and the wait
    // ends on the third frame after its start.
    while (tempTime < mColdTime)
    {
        tempTime += Time::deltaTime();
        co_await NextFrame();
    }
    inCold = false;
    tempTime = 0;
}

void PmrButton::DispatchReverseEvent()
{
    if (UseDeselect)
    {
        (deselectCount % 2 != 0 ? OnDeSelectEvent : OnSelectEvent)();
        ++deselectCount;
    }
}

void PmrButton::DispatchSelectEvent()
{
    deselectCount = 0;
    DispatchReverseEvent();
    // Set outright, because DispatchReverseEvent leaves the count at 0 when UseDeselect is off.
    deselectCount = 1;
}

void PmrButton::SetClickLongAction()
{
    if (UseHandleTime)
    {
        RestartHoldRoutine();
    }
}

void PmrButton::StopClickLongAction()
{
    StopRoutine(std::exchange(m_LongRoutine, nullptr));
}

void PmrButton::RestartHoldRoutine()
{
    StopClickLongAction();
    m_LongRoutine = StartRoutine(WatchForHold());
}

// With 2 seconds of holding and 0.2 between repeats, the repeating form first raises the action
// after about 2.2 seconds, since sinceRepeat starts at 0; the single form raises it after about 2.
Routine PmrButton::WatchForHold()
{
    float held = 0;
    float sinceRepeat = 0;
    while (true)
    {
        if (!UseHandleTime || !beginHandle)
        {
            held = 0;
            sinceRepeat = 0;
        }
        else if (held < mHandleTime)
        {
            held += Time::deltaTime();
        }
        else if (UseLongClickEvent || sinceRepeat >= mDispatchTime)
        {
            // In the single form this stops the timers until the next press. It precedes the
            // callback, so that a reset made there stands.
            beginHandle = !UseLongClickEvent;
            isTriggerLongClick = true;
            sinceRepeat = Time::deltaTime();
            OnLongClickAction();
        }
        else
        {
            sinceRepeat += Time::deltaTime();
        }
        co_await NextFrame();
    }
}

} // namespace Palomir
