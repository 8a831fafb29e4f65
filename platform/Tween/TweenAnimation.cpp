/*
 * Builds one tween from the values authored on a component and keeps its handle. CreateTween, also
 * run by Start, kills the previous tween, has MakeTween pick the shortcut for the animation type,
 * applies the timing and options, and stores the result. OnDestroy ends the tween through the same
 * DOKill.
 */
#include "Tween/TweenAnimation.h"

#include "Base/Reflection/Reflect.h"
#include "Engine/Canvas/Graphic.h"
#include "Engine/Canvas/RectTransform.h"
#include "Tween/Shortcuts.h"

#include <utility>

namespace Engine
{

PMR_REFLECT_ENUM(TweenAnimation::AnimationType, None, Move, LocalMove, Rotate, LocalRotate, Scale, Color, Fade,
                 AnchorPos, UIWidthHeight);

PMR_REFLECT(TweenAnimation, Behaviour)
{
    PMR_FIELD(animationType);
    PMR_FIELD(duration);
    PMR_FIELD(delay);
    PMR_FIELD(easeType);
    PMR_FIELD(loops);
    PMR_FIELD(loopType);
    PMR_FIELD(autoPlay);
    PMR_FIELD(autoKill);
    PMR_FIELD(isRelative);
    PMR_FIELD(id);
    PMR_FIELD(endValueV3);
    PMR_FIELD(endValueV2);
    PMR_FIELD(endValueFloat);
    PMR_FIELD(endValueColor);
}

void TweenAnimation::Start()
{
    CreateTween();
}

void TweenAnimation::OnDestroy()
{
    DOKill();
    Behaviour::OnDestroy();
}

void TweenAnimation::DOKill()
{
    // The member is emptied before Kill runs, so a kill callback that calls CreateTween does not
    // get its new handle wiped afterwards.
    std::exchange(m_Tween, Tween()).Kill();
}

// Kinds that need a graphic or a rectangle test for it and otherwise return an empty handle, which
// CreateTween takes to mean that nothing was made.
Tween TweenAnimation::MakeTween() const
{
    const Ref<Transform> own = transform();
    const Ref<RectTransform> rect = own.As<RectTransform>();
    const Ref<Graphic> graphic = GetComponent<Graphic>();
    switch (animationType)
    {
    case AnimationType::Move:
        return DOMove(own, endValueV3, duration);
    case AnimationType::LocalMove:
        return DOLocalMove(own, endValueV3, duration);
    case AnimationType::Rotate:
        return DORotate(own, endValueV3, duration);
    case AnimationType::LocalRotate:
        return DOLocalRotate(own, endValueV3, duration);
    case AnimationType::Scale:
        return DOScale(own, endValueV3, duration);
    case AnimationType::Color:
        return graphic ? DOColor(graphic, endValueColor, duration) : Tween();
    case AnimationType::Fade:
        return graphic ? DOFade(graphic, endValueFloat, duration) : Tween();
    case AnimationType::AnchorPos:
        return rect ? DOAnchorPos(rect, endValueV2, duration) : Tween();
    case AnimationType::UIWidthHeight:
        return rect ? DOSizeDelta(rect, endValueV2, duration) : Tween();
    case AnimationType::None:
        break;
    }
    return Tween();
}

void TweenAnimation::CreateTween()
{
    DOKill();
    const Tween made = MakeTween();
    if (made == Tween())
    {
        return;
    }
    made.SetEase(easeType).SetDelay(delay).SetLoops(loops, loopType).SetRelative(isRelative).SetAutoKill(autoKill);
    if (!id.empty())
    {
        made.SetId(id);
    }
    if (!autoPlay)
    {
        // A new tween first plays at the next update, so pausing it here holds it before it has
        // moved anything.
        made.Pause();
    }
    m_Tween = made;
}

} // namespace Engine
