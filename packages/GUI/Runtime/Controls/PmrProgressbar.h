#pragma once

#include "Core/Runtime/UI/IPmrProgressbar.h"
#include "Engine/Canvas/CanvasGroup.h"
#include "Engine/Canvas/Image.h"
#include "Engine/Canvas/SpriteMask.h"
#include "Engine/Objects/EngineEvent.h"
#include "Engine/Rendering/SpriteRenderer.h"
#include "Engine/Routines/Routine.h"
#include "GUI/Runtime/Sprites/PmrSpriteMaterial.h"
#include "TextMesh/MeshText.h"
#include "Tween/Tween.h"

#include <string>

namespace Palomir
{

using Engine::CanvasGroup;
using Engine::Image;
using Engine::MeshText;

using PmrProgressbarEndEvent = Engine::EngineEvent<>;

class PmrProgressbarBase;
/// Told of the bar and its fill ratio after each label update.
using OnValueChangeDelegate = Action<PmrProgressbarBase*, float>;

/// A value between 0 and a maximum, animated towards a target in whole units. The animation moves only in `OnUpdate`,
/// which the game calls once a frame for the bars it animates. The bar hides by scale, never by deactivation.
class PmrProgressbarBase : public Behaviour
{
    PMR_DESCRIBED;

public:
    enum class ProgressTextMode : std::int32_t
    {
        None = 0,
        ToString = 1,
        StringFormat = 2,
        StringFormatValueAndMax = 3,
    };

    float m_Speed = 1.0f; ///< In maxima per second.
    eSpeedType speedType = eSpeedType::eFast;
    float m_Max = 100.0f;
    float m_Value = -1.0f;     ///< −1 until first set.
    float m_ActualVal = -1.0f; ///< The last value asked for, before clamping.
    bool m_Exceed = false;     ///< `value` reports the value asked for rather than the one shown.
    Ref<MeshText> m_ProgressText;
    ProgressTextMode m_UpdateProgressTextMode = ProgressTextMode::None;
    std::string m_UpdateProgressTextToStringFormat = "P0";
    std::string m_MaxProgressText; ///< Shown once the value reaches the maximum, when not empty.
    Ref<RectTransform> progressRectTransform;
    Tween m_FadeTween;
    eFading m_IsFading = eFading::eNone;
    Ref<CanvasGroup> AlphaController;
    Vector2 DefaultProgressRectTransformSize;
    Vector2 ProgressRectTransformSize;
    float AnimationEndValue = 0;
    float AnimationValue = 0;
    float AnimationDeltaValue = 0; ///< Per second; negative when falling.
    float AnimationDeltaTime = 0;
    float AnimationDelay = 0;
    float AnimationDelayDelta = 0;
    PmrProgressbarEndEvent OnAnimateFinish;
    Action<> OnAnimateEnd;
    Action<> OnFadeoutFinish;
    OnValueChangeDelegate OnValueChanged;
    bool m_IsVisible = false;
    bool m_IsUpdating = false;
    /// Free for the game code to keep a routine that drives the bar; the bar itself never starts or stops it.
    RoutineHandle currentAnimation;
    Action<> onSlowBarProcessFinishedDelegate;
    Ref<Transform> m_CachedTransform;

    virtual bool isVisible() const { return m_IsVisible; }
    virtual float value() const { return m_Exceed ? m_ActualVal : m_Value; }
    virtual void setValue(float value) { SetValue(value, true, 0); }
    virtual float max() const { return m_Max; }
    virtual void setMax(float max) { m_Max = max; }
    virtual const std::string& maxProgressText() const { return m_MaxProgressText; }
    virtual void setMaxProgressText(std::string text) { m_MaxProgressText = std::move(text); }
    bool IsUpdating() const { return m_IsUpdating; }
    const Ref<MeshText>& progressText() const { return m_ProgressText; }

    /// Stops any animation and shows the value clamped to the range; NaN counts as 0.
    virtual void SetValue(float value, bool updateRenderer, std::int32_t index);
    virtual void OnProgressFinish();
    virtual void SetSlowBarProcessFinishedDelegate(Action<> callback);
    virtual void UpdateProgressbar() {}
    virtual void SetMixedProgressPercent(std::int32_t index, float rate) {}
    /// Moves towards the target at `m_Speed` maxima per second once `delay` seconds have passed; a bar never set shows
    /// it at once. A NaN target counts as 0. With no rate to move by (a maximum or speed of 0, or NaN) it ends there at
    /// once, drawn and reported.
    virtual void Animate(float targetValue, float delay, std::int32_t index);
    virtual void ReverseProcess() { setValue(100); }
    /// Moves from `start` to `end` in `duration` seconds; with no distance or no time it ends at `end` at once.
    virtual void AnimateDuation(int start, int end, float duration);
    /// Fades the canvas group's alpha to `targetValue` over `dur` seconds after `delay`; a fade-out starts from 1.
    virtual void Fade(eFading type, float dur, float delay, float targetValue);
    virtual void CancelFadeout();
    virtual void ShowSelf();
    virtual void HideSelf();
    virtual void OnFadeComplete();
    virtual void SetOnFadeoutFinish(Action<> callback) { OnFadeoutFinish = std::move(callback); }

    /// One frame of the value animation.
    void OnUpdate();
    void Stop() { m_IsUpdating = false; }
    void Reset() { m_IsFading = eFading::eNone; }
    void OnTweenUpdate(float t);
    void OnSlowBarProcessFinished();
    /// Sets the label when there is one.
    void SetProgressText(const std::string& text);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    /// The bar's own transform, also before it wakes (on an object that has never been active).
    const Ref<Transform>& CachedTransform();

private:
    /// Ends the running animation at its end value and reports it; `falling` tells a slow bar's trailing end.
    void FinishAnimation(bool falling);
};

/// Draws the value as the fill amount of an image, and switches material and sprite when full.
class PmrProgressbar : public PmrProgressbarBase, public IPmrProgressbar
{
    PMR_DESCRIBED;

public:
    float childAnimationSpeed_ = 0; ///< `childAnimationSpeed` of a bar without a child bar.
    Ref<Image> progressImage;
    bool m_ChangeSpriteWhenProgressIsOne = false;
    Ref<Image> progressFullImage;
    Ref<PmrSpriteMaterial> m_SpriteMaterial;
    bool m_SupportSpriteMaterial = false;

    bool hasChildProgress() const override { return false; }
    bool isVisible() const override { return PmrProgressbarBase::isVisible(); }
    float value() const override { return PmrProgressbarBase::value(); }
    void setValue(float value) override { PmrProgressbarBase::setValue(value); }
    float max() const override { return PmrProgressbarBase::max(); }
    void setMax(float max) override { PmrProgressbarBase::setMax(max); }
    float animationSpeed() const override { return m_Speed; }
    void setAnimationSpeed(float speed) override { m_Speed = speed; }
    virtual float childAnimationSpeed() const { return childAnimationSpeed_; }
    virtual void setChildAnimationSpeed(float speed) { childAnimationSpeed_ = speed; }
    void SetValue(float value, bool updateRenderer, std::int32_t index) override
    {
        PmrProgressbarBase::SetValue(value, updateRenderer, index);
    }
    void SetOnFadeoutFinish(Action<> onFinish) override { PmrProgressbarBase::SetOnFadeoutFinish(std::move(onFinish)); }
    void SetProgressImage(const Ref<Sprite>& sprite) override;
    void ShowSelf() override { PmrProgressbarBase::ShowSelf(); }
    void HideSelf() override { PmrProgressbarBase::HideSelf(); }
    void CancelFadeout() override { PmrProgressbarBase::CancelFadeout(); }
    void Animate(float value, float delay, std::int32_t index) override
    {
        PmrProgressbarBase::Animate(value, delay, index);
    }
    void Fade(eFading fade, float fadout_delay, float delay, float display) override
    {
        PmrProgressbarBase::Fade(fade, fadout_delay, delay, display);
    }

    void UpdateProgressbar() override;
    void SetFullMode(bool isFull);
    using PmrProgressbarBase::SetProgressText;
    void SetProgressText(float t);
    /// Sets the fill amount directly.
    void SetProgress(float amount);
    void SetSpriteChange(bool isFull);
    virtual void SetMaterialChange(bool isFull);
    Ref<RectTransform> GetProgressImageRect() const;
    Engine::ImageType GetProgressImageType() const;

protected:
    void Awake() override;
    /// The fill ratio: 0 with a maximum of 0 or NaN.
    float Ratio() const;
    /// Whether the ratio is 1, within rounding.
    static bool IsFull(float t);
};

/// The main bar with a slower layer that trails behind it.
class PmrProgressbarMultiLayer : public PmrProgressbar
{
    PMR_DESCRIBED;

public:
    Ref<PmrProgressbar> m_SubLayerProgressbar;
    float m_SubProgressbarDelay = 0; ///< Seconds the trailing layer waits when `Animate` is given the delay −1.

    bool hasChildProgress() const override { return true; }
    float childAnimationSpeed() const override;
    void setChildAnimationSpeed(float speed) override;
    float value() const override { return m_Value; }
    void setValue(float value) override;
    void Animate(float target, float delay, std::int32_t index) override;
    void AnimateDuation(int start, int end, float duration) override;
    void ReverseProcess() override;
    void SetSlowBarProcessFinishedDelegate(Action<> callback) override;

protected:
    void Awake() override;
};

/// Resizes a sliced image along its axis instead of filling it.
class PmrProgressbarSliced : public PmrProgressbar
{
    PMR_DESCRIBED;

public:
    Vector2 newSizeDelta;
    float maxSizeDeltaValue = 0;
    Ref<RectTransform> progressImageRect;
    bool IsHorizontal = true;
    bool hasInitStart = false;

    void UpdateProgressbar() override;

protected:
    void Start() override;
};

/// Fills linearly from one amount to another over a time, by itself.
class PmrProgressbarTransition : public PmrProgressbar
{
    PMR_DESCRIBED;

public:
    float currentValue = 0;
    float elapsedTime = 0;
    bool isTransitioning = false;
    float targetValue = 0;
    float transitionTime = 0;

    /// With no time (0 or less, or NaN), the target at once.
    void SetSmoothTransition(float cur, float target, float t);
    /// The fill amount as given, and the transition stopped.
    void SetProgressAndStop(float value);

protected:
    void Update() override;
};

/// A world-space bar: a sprite under a sprite mask, slid so that the part of it under the mask shows the value.
class PmrSpriteMaskProgressBar : public Behaviour
{
    PMR_DESCRIBED;

public:
    enum class Direction : std::int32_t
    {
        Horizontal = 0,
        Vertical = 1,
    };

    Ref<Engine::SpriteMask> m_SpriteMask;
    Ref<Engine::SpriteRenderer> m_SpriteRenderer;
    Direction m_Direction = Direction::Horizontal;

    float progressValue() const { return m_ProgressValue; }
    void setProgressValue(float value);

private:
    float m_ProgressValue = 1.0f;
};

} // namespace Palomir
