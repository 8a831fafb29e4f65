/*
 * Eases the object's scale on press and release, one tween at a time, with factors applied to the
 * scale stored in `Awake`.
 */
#include "GUI/Runtime/Buttons/ButtonScaleEffect.h"

#include "Base/Reflection/Reflect.h"
#include "GUI/Runtime/Buttons/ScaleTween.h"

namespace Palomir
{

PMR_REFLECT(ButtonScaleEffect, Behaviour, IPointerDownHandler, IPointerUpHandler)
{
    PMR_FIELD(pressedScale);
    PMR_FIELD(animationDuration);
    PMR_FIELD(mButtonScriptable);
}

void ButtonScaleEffect::Awake()
{
    _originalScale = transform()->localScale();
}

void ButtonScaleEffect::OnDisable()
{
    // Stopped first, or the tween could go on writing the scale after the reset.
    _currentTween.Kill();
    transform()->setLocalScale(_originalScale);
}

void ButtonScaleEffect::OnPointerDown(const PointerEvent&)
{
    if (mButtonScriptable)
    {
        ScaleTo(mButtonScriptable->downScale, mButtonScriptable->downDuration);
    }
    else
    {
        ScaleTo(pressedScale, animationDuration);
    }
}

void ButtonScaleEffect::OnPointerUp(const PointerEvent&)
{
    ScaleTo(1, mButtonScriptable ? mButtonScriptable->upDuration : animationDuration);
}

void ButtonScaleEffect::ScaleTo(float factor, float seconds)
{
    _currentTween.Kill();
    // Multiplies the rest scale, not the current one, so quick presses don't add up: rest 2 and
    // factor 0.95 give 1.9 each time.
    _currentTween = TweenScale(transform(), _originalScale * factor, seconds).SetEase(Ease::OutQuad);
}

} // namespace Palomir
