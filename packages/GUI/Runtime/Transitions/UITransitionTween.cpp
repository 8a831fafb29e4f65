/*
 * Plays a configured fade or scale each time its component is enabled. OnEnable stops the tween
 * left from before, puts the target at the start value, then starts a tween towards the end value
 * and keeps its handle in m_Tween. Disabling and destroying stop that same handle, which is empty
 * from then on.
 */
#include "GUI/Runtime/Transitions/UITransitionTween.h"

#include "Base/Reflection/Reflect.h"
#include "Tween/Shortcuts.h"

namespace Palomir
{

PMR_REFLECT(UITransitionTweenConfig, Asset)
{
    PMR_FIELD(fromValue);
    PMR_FIELD(duration);
    PMR_FIELD(delay);
    PMR_FIELD(easeFunc);
    PMR_FIELD(toValue);
    PMR_FIELD(desc);
}

PMR_REFLECT(UITransitionTweenCanvasGroupAlpha, Behaviour)
{
    PMR_FIELD(config);
    PMR_FIELD(target);
}

PMR_REFLECT(UITransitionTweenScale, Behaviour)
{
    PMR_FIELD(config);
}

namespace
{

/// Kills the tween without completing it, and forgets it.
void Stop(Tween& tween)
{
    // The member is emptied before the kill, so a callback run by the kill finds no tween here.
    std::exchange(tween, Tween()).Kill(false);
}

Tween Shape(const Tween& tween, const UITransitionTweenConfig& config)
{
    tween.SetEase(config.easeFunc);
    if (config.delay > 0.0f)
    {
        tween.SetDelay(config.delay);
    }
    return tween;
}

} // namespace

void UITransitionTweenCanvasGroupAlpha::OnEnable()
{
    Stop(m_Tween);
    if (!config || !target)
    {
        return;
    }
    // The fade call takes only an end value, so the start must be set first; with a delay of 0.5
    // the group also shows it for that half second.
    target->alpha = config->fromValue.x;
    m_Tween = Shape(DOFade(target, config->toValue.x, config->duration), *config);
}

void UITransitionTweenCanvasGroupAlpha::OnDisable()
{
    Stop(m_Tween);
}

void UITransitionTweenCanvasGroupAlpha::OnDestroy()
{
    Stop(m_Tween);
}

void UITransitionTweenCanvasGroupAlpha::OnValidate()
{
    target = GetComponent<CanvasGroup>();
}

void UITransitionTweenScale::OnEnable()
{
    Stop(m_Tween);
    if (!config)
    {
        return;
    }
    transform()->setLocalScale(config->fromValue);
    m_Tween = Shape(DOScale(transform(), config->toValue, config->duration), *config);
}

void UITransitionTweenScale::OnDisable()
{
    Stop(m_Tween);
}

void UITransitionTweenScale::OnDestroy()
{
    Stop(m_Tween);
}

} // namespace Palomir
