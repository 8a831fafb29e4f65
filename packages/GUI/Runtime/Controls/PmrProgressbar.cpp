/*
 * Implements the progress bars. The base class holds the value, moves it towards an end value in
 * OnUpdate and handles fading and visibility; whenever the value changes it calls
 * UpdateProgressbar, which PmrProgressbar turns into a fill amount, a full or partial look and a
 * text. The multi-layer bar forwards its calls to a second, slower bar, and the sliced bar resizes
 * its image instead of filling it. The transition bar moves the fill alone, leaving the value
 * untouched. The sprite mask bar stands apart and shifts a sprite.
 */
#include "GUI/Runtime/Controls/PmrProgressbar.h"

#include "Base/Reflection/Reflect.h"
#include "Base/Text/Format.h"
#include "Engine/Frame/Time.h"
#include "Engine/Maths/Maths.h"
#include "Tween/Shortcuts.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Palomir
{

PMR_REFLECT_ENUM(PmrProgressbarBase::ProgressTextMode, None, ToString, StringFormat, StringFormatValueAndMax);

PMR_REFLECT(PmrProgressbarBase, Behaviour)
{
    PMR_FIELD(m_Speed);
    PMR_FIELD(speedType);
    PMR_FIELD(m_Max);
    PMR_FIELD(m_Exceed);
    PMR_FIELD(m_ProgressText);
    PMR_FIELD(m_UpdateProgressTextMode);
    PMR_FIELD(m_UpdateProgressTextToStringFormat);
    PMR_FIELD(m_MaxProgressText);
    PMR_FIELD(progressRectTransform);
    PMR_FIELD(AlphaController);
    PMR_FIELD(OnAnimateFinish);
}

PMR_REFLECT(PmrProgressbar, PmrProgressbarBase, IPmrProgressbar)
{
    PMR_FIELD(childAnimationSpeed_);
    PMR_FIELD(progressImage);
    PMR_FIELD(m_ChangeSpriteWhenProgressIsOne);
    PMR_FIELD(progressFullImage);
    PMR_FIELD(m_SpriteMaterial);
}

PMR_REFLECT(PmrProgressbarMultiLayer, PmrProgressbar)
{
    PMR_FIELD(m_SubLayerProgressbar);
    PMR_FIELD(m_SubProgressbarDelay);
}

PMR_REFLECT(PmrProgressbarSliced, PmrProgressbar)
{
    PMR_FIELD(IsHorizontal);
}

PMR_REFLECT(PmrProgressbarTransition, PmrProgressbar)
{
}

PMR_REFLECT_ENUM(PmrSpriteMaskProgressBar::Direction, Horizontal, Vertical);

PMR_REFLECT(PmrSpriteMaskProgressBar, Behaviour)
{
    PMR_FIELD(m_SpriteMask);
    PMR_FIELD(m_SpriteRenderer);
    PMR_FIELD(m_ProgressValue);
    PMR_FIELD(m_Direction);
}

// ---- PmrProgressbarBase

namespace
{

/// The value within [0, max]; NaN, which no comparison places, goes to 0.
float ClampToRange(float value, float max)
{
    // The order of the arguments to std::max matters: it keeps the first when the comparison
    // fails, so a NaN maximum becomes 0, as a negative one does. With a maximum of 100, 150 gives
    // 100.
    return value > 0 ? std::min(value, std::max(0.0f, max)) : 0.0f;
}

} // namespace

void PmrProgressbarBase::Awake()
{
    if (progressRectTransform)
    {
        DefaultProgressRectTransformSize = progressRectTransform->rect().size();
        ProgressRectTransformSize = DefaultProgressRectTransformSize;
    }
    m_CachedTransform = transform();
}

void PmrProgressbarBase::Start()
{
    UpdateProgressbar();
}

void PmrProgressbarBase::OnDestroy()
{
    m_FadeTween.Kill();
}

// Looks the transform up on demand as well, for calls that arrive before Awake has run.
const Ref<Transform>& PmrProgressbarBase::CachedTransform()
{
    if (!m_CachedTransform)
    {
        m_CachedTransform = transform();
    }
    return m_CachedTransform;
}

// Ends a running animation, which would otherwise overwrite the value on its next step.
// m_ActualVal keeps the value as given, while m_Value is clamped.
void PmrProgressbarBase::SetValue(float value, bool updateRenderer, std::int32_t /*index*/)
{
    Stop();
    m_Value = ClampToRange(value, m_Max);
    m_ActualVal = value;
    if (updateRenderer)
    {
        UpdateProgressbar();
    }
}

void PmrProgressbarBase::OnProgressFinish()
{
    OnAnimateFinish();
    if (OnAnimateEnd)
    {
        OnAnimateEnd();
    }
}

void PmrProgressbarBase::SetSlowBarProcessFinishedDelegate(Action<> callback)
{
    onSlowBarProcessFinishedDelegate = std::move(callback);
}

void PmrProgressbarBase::OnSlowBarProcessFinished()
{
    if (onSlowBarProcessFinishedDelegate)
    {
        onSlowBarProcessFinishedDelegate();
    }
}

void PmrProgressbarBase::Animate(float targetValue, float delay, std::int32_t index)
{
    // A negative value lies outside the range, so the bar is set to the target instead of sweeping
    // up from there.
    if (m_Value < 0)
    {
        Stop();
        setValue(targetValue);
    }
    m_ActualVal = targetValue;
    const float end = ClampToRange(targetValue, m_Max);
    if (m_Value == end)
    {
        Stop();
        return;
    }
    // HideSelf and a finished fade-out leave the scale at zero, which would keep the animation out
    // of sight.
    CachedTransform()->setLocalScale(Vector3::one);
    AnimationDelay = delay;
    AnimationDelayDelta = 0;
    AnimationDeltaTime = 0;
    AnimationEndValue = end;
    AnimationValue = m_Value;
    m_IsUpdating = true;
    AnimationDeltaValue = end > m_Value ? m_Speed * m_Max : -m_Speed * m_Max;
    if (!(AnimationDeltaValue > 0 || AnimationDeltaValue < 0))
    {
        // A rate of 0 or NaN would never reach the end, and the bar would report an animation for good.
        FinishAnimation(end < m_Value);
        UpdateProgressbar();
    }
}

// Here the duration fixes the rate, not m_Speed: 0 to 100 in 4 seconds moves 25 a second. Start
// and end are taken as given, without clamping to the maximum.
void PmrProgressbarBase::AnimateDuation(int start, int end, float duration)
{
    CachedTransform()->setLocalScale(Vector3::one);
    m_IsUpdating = true;
    m_Value = AnimationValue = static_cast<float>(start);
    AnimationEndValue = static_cast<float>(end);
    if (start == end || !(duration > 0))
    {
        // Nothing to move through: it ends where it is asked to, drawn and reported as at the end of a frame.
        FinishAnimation(end < start);
        UpdateProgressbar();
        return;
    }
    // In floats: the span between two whole numbers may not fit in one.
    AnimationDeltaValue = (static_cast<float>(end) - static_cast<float>(start)) / duration;
}

void PmrProgressbarBase::OnUpdate()
{
    if (!m_IsUpdating)
    {
        return;
    }
    const float delta = Engine::Time::deltaTime();
    // A delay of 0 or less, such as the -1 that the multi-layer bar passes, starts at once. The
    // frame that completes the delay already moves the bar by its whole delta.
    if (AnimationDelay > 0)
    {
        AnimationDelayDelta += delta;
        if (AnimationDelayDelta < AnimationDelay)
        {
            return;
        }
    }
    AnimationDeltaTime += delta;
    AnimationValue += AnimationDeltaValue * delta;
    // The shown value moves in whole numbers, while AnimationValue keeps the fraction. At 30 a
    // second and 0.02 second frames it goes 0.6, 1.2: the first frame still floors to 0 and draws
    // nothing, the second draws 1.
    const float candidate = std::floor(AnimationValue);
    if (candidate == m_Value)
    {
        return;
    }
    m_Value = candidate;
    const bool rising = AnimationDeltaValue > 0;
    // Compares with >= and <=, because a long frame can step past the end.
    if ((rising && candidate >= AnimationEndValue) || (!rising && candidate <= AnimationEndValue))
    {
        FinishAnimation(!rising);
    }
    UpdateProgressbar();
}

void PmrProgressbarBase::FinishAnimation(bool falling)
{
    // Takes the exact end, not the floored step: a rise to 10.5 ends when the step reaches 11, and
    // the value becomes 10.5.
    m_Value = AnimationEndValue;
    // Cleared before the callbacks run, so that one of them can start the next animation without
    // having it switched off here.
    m_IsUpdating = false;
    OnProgressFinish();
    // The slow bar's callback is kept for falling values; a slow bar that rises runs the general
    // finish callbacks alone.
    if (falling && speedType == eSpeedType::ESlow)
    {
        OnSlowBarProcessFinished();
    }
}

void PmrProgressbarBase::OnTweenUpdate(float t)
{
    m_Value = std::floor(t);
    UpdateProgressbar();
}

void PmrProgressbarBase::Fade(eFading type, float dur, float delay, float targetValue)
{
    // Set before the tween starts, because OnFadeComplete reads it to decide whether to hide the
    // bar. Without an AlphaController no tween runs, and so no completion follows.
    m_IsFading = type;
    if (!AlphaController)
    {
        return;
    }
    if (type == eFading::eOut)
    {
        AlphaController->alpha = 1;
    }
    // Two live tweens would both write the same alpha.
    m_FadeTween.Kill();
    // The tween's callback holds the bar weakly, so a pending fade neither keeps it alive nor
    // calls into a destroyed one.
    const Weak<PmrProgressbarBase> self(this);
    m_FadeTween = DOFade(AlphaController, targetValue, dur).SetDelay(delay).OnComplete([self] {
        if (const Ref<PmrProgressbarBase> bar = self.Lock())
        {
            bar->OnFadeComplete();
        }
    });
}

void PmrProgressbarBase::CancelFadeout()
{
    if (AlphaController)
    {
        m_FadeTween.Kill();
        AlphaController->alpha = 1;
    }
}

void PmrProgressbarBase::ShowSelf()
{
    m_IsVisible = true;
    CachedTransform()->setLocalScale(Vector3::one);
}

// Hides by zero scale and leaves the object active. The fade is cancelled first, and alpha goes
// back to 1, ready for the next ShowSelf.
void PmrProgressbarBase::HideSelf()
{
    m_IsVisible = false;
    CancelFadeout();
    m_IsFading = eFading::eNone;
    CachedTransform()->setLocalScale(Vector3::zero);
}

void PmrProgressbarBase::OnFadeComplete()
{
    m_FadeTween = {};
    if (m_IsFading == eFading::eOut)
    {
        CachedTransform()->setLocalScale(Vector3::zero);
        m_IsVisible = false;
    }
    // Reset before OnFadeoutFinish, so that a fade started in that callback keeps its type. The
    // callback runs after a fade of either direction.
    m_IsFading = eFading::eNone;
    if (OnFadeoutFinish)
    {
        OnFadeoutFinish();
    }
}

void PmrProgressbarBase::SetProgressText(const std::string& text)
{
    if (m_ProgressText)
    {
        m_ProgressText->setText(text);
    }
}

// ---- PmrProgressbar

void PmrProgressbar::Awake()
{
    PmrProgressbarBase::Awake();
    // Decided once: a material assigned after Awake to a bar that had none is not applied.
    m_SupportSpriteMaterial = m_SpriteMaterial != nullptr;
}

float PmrProgressbar::Ratio() const
{
    if (m_Max == 0)
    {
        return 0;
    }
    // A NaN maximum draws empty too.
    const float t = m_Value / m_Max;
    // A value of 30 with a maximum of 120 gives 0.25. Anything not above 0, NaN included, gives 0,
    // and values past the maximum give 1.
    return t > 0 ? std::min(t, 1.0f) : 0.0f;
}

// Leaves room for rounding in the division: 0.9999995 counts as full, 0.99999 does not.
bool PmrProgressbar::IsFull(float t)
{
    return std::abs(1 - t) < std::max(1e-6f, std::numeric_limits<float>::denorm_min() * 8);
}

void PmrProgressbar::UpdateProgressbar()
{
    const float t = Ratio();
    if (progressImage)
    {
        progressImage->setFillAmount(t);
    }
    // Both image changes depend on the full state, so they follow the same ratio as the fill.
    SetFullMode(IsFull(t));
    SetProgressText(t);
}

void PmrProgressbar::SetFullMode(bool isFull)
{
    SetMaterialChange(isFull);
    SetSpriteChange(isFull);
}

// The maximum text takes precedence over every mode, None included. StringFormatValueAndMax fills
// {0} and {1} with value and maximum, StringFormat fills {0} with the ratio, and ToString uses the
// string as the number format of the ratio. OnValueChanged runs on each call, even if the text
// stays the same.
void PmrProgressbar::SetProgressText(float t)
{
    if (!m_MaxProgressText.empty() && m_Max <= m_Value)
    {
        // Qualified to reach the base's string version rather than this float one.
        PmrProgressbarBase::SetProgressText(m_MaxProgressText);
    }
    else
    {
        switch (m_UpdateProgressTextMode)
        {
        case ProgressTextMode::StringFormatValueAndMax:
            PmrProgressbarBase::SetProgressText(Format(m_UpdateProgressTextToStringFormat, value(), m_Max));
            break;
        case ProgressTextMode::StringFormat:
            PmrProgressbarBase::SetProgressText(Format(m_UpdateProgressTextToStringFormat, t));
            break;
        case ProgressTextMode::ToString:
            PmrProgressbarBase::SetProgressText(FormatValue(t, m_UpdateProgressTextToStringFormat));
            break;
        case ProgressTextMode::None:
            break;
        }
    }
    if (OnValueChanged)
    {
        OnValueChanged(this, t);
    }
}

// Changes the drawn fill alone; value, text and full look stay as they were.
void PmrProgressbar::SetProgress(float amount)
{
    if (progressImage)
    {
        progressImage->setFillAmount(amount);
    }
}

// Swaps the ordinary and the full image by scale, so neither object is deactivated. Both settings
// are needed: without a full image, hiding the ordinary one would leave nothing to see.
void PmrProgressbar::SetSpriteChange(bool isFull)
{
    if (!m_ChangeSpriteWhenProgressIsOne || !progressFullImage)
    {
        return;
    }
    progressFullImage->transform()->setLocalScale(isFull ? Vector3(1, 1, 0) : Vector3::zero);
    if (progressImage)
    {
        progressImage->transform()->setLocalScale(isFull ? Vector3::zero : Vector3(1, 1, 0));
    }
}

void PmrProgressbar::SetMaterialChange(bool isFull)
{
    if (m_SupportSpriteMaterial && m_SpriteMaterial && progressImage)
    {
        // Index 0 is the full look, 1 the partial one.
        m_SpriteMaterial->Apply(isFull ? 0 : 1, progressImage);
    }
}

Ref<RectTransform> PmrProgressbar::GetProgressImageRect() const
{
    return progressImage ? progressImage->rectTransform() : nullptr;
}

Engine::ImageType PmrProgressbar::GetProgressImageType() const
{
    return progressImage ? progressImage->type : Engine::ImageType::Simple;
}

void PmrProgressbar::SetProgressImage(const Ref<Sprite>& sprite)
{
    if (progressImage)
    {
        progressImage->setOverrideSprite(sprite);
    }
}

// ---- PmrProgressbarMultiLayer

void PmrProgressbarMultiLayer::Awake()
{
    if (m_SubLayerProgressbar)
    {
        // Marks the second bar as slow, which makes FinishAnimation run its slow-bar callback when
        // it has finished falling.
        m_SubLayerProgressbar->speedType = eSpeedType::ESlow;
    }
    PmrProgressbar::Awake();
}

float PmrProgressbarMultiLayer::childAnimationSpeed() const
{
    return m_SubLayerProgressbar ? m_SubLayerProgressbar->animationSpeed() : 0.0f;
}

void PmrProgressbarMultiLayer::setChildAnimationSpeed(float speed)
{
    if (m_SubLayerProgressbar)
    {
        m_SubLayerProgressbar->setAnimationSpeed(speed);
    }
}

// Sets both layers at once, without the lag that Animate gives the second one.
void PmrProgressbarMultiLayer::setValue(float value)
{
    if (m_SubLayerProgressbar)
    {
        m_SubLayerProgressbar->setValue(value);
    }
    SetValue(value, true, 0);
}

// The main bar gets -1 and moves at once, and the second trails it. A delay of -1 selects
// m_SubProgressbarDelay: if that is 0.5, Animate(40, -1) holds the second bar back for half a
// second, and Animate(40, 2) for two seconds.
void PmrProgressbarMultiLayer::Animate(float target, float delay, std::int32_t index)
{
    if (m_SubLayerProgressbar)
    {
        m_SubLayerProgressbar->Animate(target, delay == -1 ? m_SubProgressbarDelay : delay, index);
    }
    PmrProgressbar::Animate(target, -1, index);
}

void PmrProgressbarMultiLayer::AnimateDuation(int start, int end, float duration)
{
    if (m_SubLayerProgressbar)
    {
        m_SubLayerProgressbar->AnimateDuation(start, end, duration);
    }
    PmrProgressbar::AnimateDuation(start, end, duration);
}

void PmrProgressbarMultiLayer::ReverseProcess()
{
    if (m_SubLayerProgressbar)
    {
        m_SubLayerProgressbar->ReverseProcess();
    }
    // Comes after the second bar's own reversal because it sets both layers; a maximum below 100
    // clamps the value.
    setValue(100);
}

void PmrProgressbarMultiLayer::SetSlowBarProcessFinishedDelegate(Action<> callback)
{
    // This bar gets a copy first, since the move below gives the callback away.
    PmrProgressbar::SetSlowBarProcessFinishedDelegate(callback);
    if (m_SubLayerProgressbar)
    {
        m_SubLayerProgressbar->SetSlowBarProcessFinishedDelegate(std::move(callback));
    }
}

// ---- PmrProgressbarSliced

void PmrProgressbarSliced::Start()
{
    newSizeDelta = Vector2::zero;
    progressImageRect = GetProgressImageRect();
    if (progressImageRect)
    {
        const Rect area = progressImageRect->rect();
        maxSizeDeltaValue = IsHorizontal ? area.width : area.height;
    }
    hasInitStart = true;
    UpdateProgressbar();
}

void PmrProgressbarSliced::UpdateProgressbar()
{
    // A draw before Start would use a full length not yet measured, and the size it set would then
    // be taken as the full one.
    if (!hasInitStart)
    {
        return;
    }
    // A Filled image shows its progress by fill amount, so it keeps its size and uses the base
    // drawing.
    if (GetProgressImageType() == Engine::ImageType::Filled || !progressImageRect)
    {
        PmrProgressbar::UpdateProgressbar();
        return;
    }
    // A maximum of 0 draws the bar empty.
    const float a = Ratio();
    const Vector2 size = progressImageRect->rect().size();
    // Just the bar's own axis changes: a ratio of 0.25 on a full width of 200 gives 50, with the
    // present height kept.
    newSizeDelta = IsHorizontal ? Vector2(a * maxSizeDeltaValue, size.y) : Vector2(size.x, a * maxSizeDeltaValue);
    progressImageRect->SetSize(newSizeDelta);
    SetFullMode(IsFull(a));
    SetProgressText(a);
}

// ---- PmrProgressbarTransition

void PmrProgressbarTransition::Update()
{
    if (!isTransitioning)
    {
        return;
    }
    elapsedTime += Engine::Time::deltaTime();
    // Linear in time: from 0.2 to 0.8 over 2 seconds, u is 0.25 after half a second and the fill
    // 0.35. Clamping u makes the last frame land on the target.
    const float u = transitionTime <= 0 ? 1.0f : std::clamp(elapsedTime / transitionTime, 0.0f, 1.0f);
    SetProgress(currentValue + (targetValue - currentValue) * u);
    if (u >= 1)
    {
        isTransitioning = false;
    }
}

void PmrProgressbarTransition::SetSmoothTransition(float cur, float target, float t)
{
    // NaN goes this way too: a transition over it would never end.
    if (!(t > 0))
    {
        SetProgressAndStop(target);
        return;
    }
    // A call during a running transition replaces it and starts from the given value, not from the
    // fill now shown.
    transitionTime = t;
    elapsedTime = 0;
    currentValue = std::clamp(cur, 0.0f, 1.0f);
    targetValue = std::clamp(target, 0.0f, 1.0f);
    isTransitioning = true;
}

void PmrProgressbarTransition::SetProgressAndStop(float value)
{
    SetProgress(value);
    isTransitioning = false;
}

// ---- PmrSpriteMaskProgressBar

void PmrSpriteMaskProgressBar::setProgressValue(float value)
{
    // Stored unclamped, and even when there is no sprite to move; the clamping below affects the
    // drawing alone.
    m_ProgressValue = value;
    if (!m_SpriteRenderer || !m_SpriteRenderer->sprite)
    {
        return;
    }
    const float v = std::clamp(value, 0.0f, 1.0f);
    const Rect area = m_SpriteRenderer->sprite->rect;
    // The sprite slides in from the negative side: with a width of 200, 0 puts it at -200, 0.25 at
    // -150 and 1 at 0.
    m_SpriteRenderer->transform()->setLocalPosition(m_Direction == Direction::Horizontal
                                                        ? Vector3(v * area.width - area.width, 0, 0)
                                                        : Vector3(0, v * area.height - area.height, 0));
}

} // namespace Palomir
