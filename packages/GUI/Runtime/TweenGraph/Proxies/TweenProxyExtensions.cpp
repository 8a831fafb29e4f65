/*
 * Starts library tweens for game code and returns each in a fresh proxy. Every creating method
 * takes the same path: it hands its arguments to the library function of the same name, and the
 * matching Wrap overload builds a TweenerProxy or a SequenceProxy, whose constructor takes an id
 * and becomes the tween's kill callback. The shakes first pack their numbers into one settings
 * value. The methods at the end make no proxy: they steer tweens by target, and a proxy whose
 * tween is killed that way hears of it through its callback. The class keeps no state of its own.
 */
#include "GUI/Runtime/TweenGraph/Proxies/TweenProxyExtensions.h"

namespace Palomir
{

namespace
{

// Calling this twice on one tween would leave two proxies for it, of which only the second hears
// the kill, because each constructor replaces the kill callback.
Ref<TweenerProxy> Wrap(Tween tween)
{
    return New<TweenerProxy>(tween);
}

// A Sequence also converts to a plain Tween, so without this overload the jumps would come back as
// tweener proxies, without Append, Join or Insert.
Ref<SequenceProxy> Wrap(Sequence sequence)
{
    return New<SequenceProxy>(sequence);
}

// Designated initialisers must follow the order in which ShakeSettings declares its fields, so a
// reordering there has to be repeated here.
ShakeSettings Shake(Vector3 strength, int vibrato, float randomness, bool fadeOut, ShakeRandomnessMode mode)
{
    return {.strength = strength, .vibrato = vibrato, .randomness = randomness, .fadeOut = fadeOut, .mode = mode};
}

// Turns the single strength of a shake into the vector that the settings take: 90 becomes {90, 90,
// 90}.
Vector3 All(float value)
{
    return {value, value, value};
}

} // namespace

// The Engine qualifier is needed here and below: inside this class a bare DOMove names this static
// method, not the library's function.
Ref<TweenerProxy> TweenProxyExtensions::DOMove(const Ref<Transform>& target, Vector3 endValue, float duration,
                                               bool snapping)
{
    return Wrap(Engine::DOMove(target, endValue, duration, snapping));
}

Ref<TweenerProxy> TweenProxyExtensions::DOLocalMove(const Ref<Transform>& target, Vector3 endValue, float duration,
                                                    bool snapping)
{
    return Wrap(Engine::DOLocalMove(target, endValue, duration, snapping));
}

// Moves one axis by a single float, so X, Y and Z can run as three tweens with different
// durations, each with its own proxy, id and kill.
Ref<TweenerProxy> TweenProxyExtensions::DOLocalMoveX(const Ref<Transform>& target, float endValue, float duration,
                                                     bool snapping)
{
    return Wrap(Engine::DOLocalMoveX(target, endValue, duration, snapping));
}

Ref<TweenerProxy> TweenProxyExtensions::DOLocalMoveY(const Ref<Transform>& target, float endValue, float duration,
                                                     bool snapping)
{
    return Wrap(Engine::DOLocalMoveY(target, endValue, duration, snapping));
}

Ref<TweenerProxy> TweenProxyExtensions::DOLocalMoveZ(const Ref<Transform>& target, float endValue, float duration,
                                                     bool snapping)
{
    return Wrap(Engine::DOLocalMoveZ(target, endValue, duration, snapping));
}

// The angles go on as they came, with no wrapping or conversion here; how they are turned through
// is left to mode.
Ref<TweenerProxy> TweenProxyExtensions::DORotate(const Ref<Transform>& target, Vector3 endValue, float duration,
                                                 RotateMode mode)
{
    return Wrap(Engine::DORotate(target, endValue, duration, mode));
}

Ref<TweenerProxy> TweenProxyExtensions::DOLocalRotate(const Ref<Transform>& target, Vector3 endValue, float duration,
                                                      RotateMode mode)
{
    return Wrap(Engine::DOLocalRotate(target, endValue, duration, mode));
}

// Takes one float, while the library's DOScale also accepts a vector, as the scale transition uses
// it. For a scale that differs by axis, combine DOScaleX, DOScaleY and DOScaleZ.
Ref<TweenerProxy> TweenProxyExtensions::DOScale(const Ref<Transform>& target, float endValue, float duration)
{
    return Wrap(Engine::DOScale(target, endValue, duration));
}

Ref<TweenerProxy> TweenProxyExtensions::DOScaleX(const Ref<Transform>& target, float endValue, float duration)
{
    return Wrap(Engine::DOScaleX(target, endValue, duration));
}

Ref<TweenerProxy> TweenProxyExtensions::DOScaleY(const Ref<Transform>& target, float endValue, float duration)
{
    return Wrap(Engine::DOScaleY(target, endValue, duration));
}

Ref<TweenerProxy> TweenProxyExtensions::DOScaleZ(const Ref<Transform>& target, float endValue, float duration)
{
    return Wrap(Engine::DOScaleZ(target, endValue, duration));
}

Ref<TweenerProxy> TweenProxyExtensions::DOLookAt(const Ref<Transform>& target, Vector3 towards, float duration,
                                                 AxisConstraint axisConstraint, std::optional<Vector3> up)
{
    // An up vector that was not given becomes Vector3::up here, so the library receives a definite
    // vector in either case.
    return Wrap(Engine::DOLookAt(target, towards, duration, axisConstraint, up.value_or(Vector3::up)));
}

// The value is an amount to move by, not a place to reach: from x = 2 with byValue.x = 3 the
// target ends at 5 if nothing else moves it.
Ref<TweenerProxy> TweenProxyExtensions::DOBlendableMoveBy(const Ref<Transform>& target, Vector3 byValue, float duration,
                                                          bool snapping)
{
    return Wrap(Engine::DOBlendableMoveBy(target, byValue, duration, snapping));
}

Ref<TweenerProxy> TweenProxyExtensions::DOBlendableLocalMoveBy(const Ref<Transform>& target, Vector3 byValue,
                                                               float duration, bool snapping)
{
    return Wrap(Engine::DOBlendableLocalMoveBy(target, byValue, duration, snapping));
}

Ref<TweenerProxy> TweenProxyExtensions::DOBlendableRotateBy(const Ref<Transform>& target, Vector3 byValue,
                                                            float duration, RotateMode mode)
{
    return Wrap(Engine::DOBlendableRotateBy(target, byValue, duration, mode));
}

Ref<TweenerProxy> TweenProxyExtensions::DOBlendableLocalRotateBy(const Ref<Transform>& target, Vector3 byValue,
                                                                 float duration, RotateMode mode)
{
    return Wrap(Engine::DOBlendableLocalRotateBy(target, byValue, duration, mode));
}

Ref<TweenerProxy> TweenProxyExtensions::DOBlendableScaleBy(const Ref<Transform>& target, Vector3 byValue,
                                                           float duration)
{
    return Wrap(Engine::DOBlendableScaleBy(target, byValue, duration));
}

// The library builds a jump as a sequence, hence the other proxy type. In a cache such a proxy
// does not leave when the jump ends; it has to be killed by id or with all others.
Ref<SequenceProxy> TweenProxyExtensions::DOJump(const Ref<Transform>& target, Vector3 endValue, float jumpPower,
                                                int numJumps, float duration, bool snapping)
{
    return Wrap(Engine::DOJump(target, endValue, jumpPower, numJumps, duration, snapping));
}

Ref<SequenceProxy> TweenProxyExtensions::DOLocalJump(const Ref<Transform>& target, Vector3 endValue, float jumpPower,
                                                     int numJumps, float duration, bool snapping)
{
    return Wrap(Engine::DOLocalJump(target, endValue, jumpPower, numJumps, duration, snapping));
}

Ref<TweenerProxy> TweenProxyExtensions::DOShakePosition(const Ref<Transform>& target, float duration, float strength,
                                                        int vibrato, float randomness, bool snapping, bool fadeOut,
                                                        ShakeRandomnessMode randomnessMode)
{
    // Snapping stays outside the shake settings and travels as the last argument. A strength of 1
    // reaches the library as {1, 1, 1}, so a shake limited to one axis cannot be asked for through
    // this method.
    return Wrap(Engine::DOShakePosition(target, duration,
                                        Shake(All(strength), vibrato, randomness, fadeOut, randomnessMode), snapping));
}

Ref<TweenerProxy> TweenProxyExtensions::DOShakeRotation(const Ref<Transform>& target, float duration, float strength,
                                                        int vibrato, float randomness, bool fadeOut,
                                                        ShakeRandomnessMode randomnessMode)
{
    // A rotation shake has no snapping, so the settings are the last argument.
    return Wrap(
        Engine::DOShakeRotation(target, duration, Shake(All(strength), vibrato, randomness, fadeOut, randomnessMode)));
}

Ref<TweenerProxy> TweenProxyExtensions::DOShakeScale(const Ref<Transform>& target, float duration, float strength,
                                                     int vibrato, float randomness, bool fadeOut,
                                                     ShakeRandomnessMode randomnessMode)
{
    return Wrap(
        Engine::DOShakeScale(target, duration, Shake(All(strength), vibrato, randomness, fadeOut, randomnessMode)));
}

// Unlike the shakes, a punch takes a vector from the caller, so it can act on one axis, such as
// {0, 10, 0}. Vibrato and elasticity are passed singly, without ShakeSettings.
Ref<TweenerProxy> TweenProxyExtensions::DOPunchPosition(const Ref<Transform>& target, Vector3 punch, float duration,
                                                        int vibrato, float elasticity, bool snapping)
{
    return Wrap(Engine::DOPunchPosition(target, punch, duration, vibrato, elasticity, snapping));
}

Ref<TweenerProxy> TweenProxyExtensions::DOPunchRotation(const Ref<Transform>& target, Vector3 punch, float duration,
                                                        int vibrato, float elasticity)
{
    return Wrap(Engine::DOPunchRotation(target, punch, duration, vibrato, elasticity));
}

Ref<TweenerProxy> TweenProxyExtensions::DOPunchScale(const Ref<Transform>& target, Vector3 punch, float duration,
                                                     int vibrato, float elasticity)
{
    return Wrap(Engine::DOPunchScale(target, punch, duration, vibrato, elasticity));
}

Ref<TweenerProxy> TweenProxyExtensions::DOColor(const Ref<Graphic>& target, Color endValue, float duration)
{
    return Wrap(Engine::DOColor(target, endValue, duration));
}

// The type of the target chooses between this overload and the one for canvas groups. A bare
// nullptr fits both and does not compile; a typed null reference does.
Ref<TweenerProxy> TweenProxyExtensions::DOFade(const Ref<Graphic>& target, float endValue, float duration)
{
    return Wrap(Engine::DOFade(target, endValue, duration));
}

Ref<TweenerProxy> TweenProxyExtensions::DOFade(const Ref<CanvasGroup>& target, float endValue, float duration)
{
    return Wrap(Engine::DOFade(target, endValue, duration));
}

Ref<TweenerProxy> TweenProxyExtensions::DOValue(const Ref<Slider>& target, float endValue, float duration,
                                                bool snapping)
{
    // The end value is not compared with the slider's range here.
    return Wrap(Engine::DOValue(target, endValue, duration, snapping));
}

Ref<TweenerProxy> TweenProxyExtensions::DOAnchorPos(const Ref<RectTransform>& target, Vector2 endValue, float duration,
                                                    bool snapping)
{
    return Wrap(Engine::DOAnchorPos(target, endValue, duration, snapping));
}

// Drives the x of the anchored position alone, so it can run beside DOAnchorPosY with another
// duration.
Ref<TweenerProxy> TweenProxyExtensions::DOAnchorPosX(const Ref<RectTransform>& target, float endValue, float duration,
                                                     bool snapping)
{
    return Wrap(Engine::DOAnchorPosX(target, endValue, duration, snapping));
}

Ref<TweenerProxy> TweenProxyExtensions::DOAnchorPosY(const Ref<RectTransform>& target, float endValue, float duration,
                                                     bool snapping)
{
    return Wrap(Engine::DOAnchorPosY(target, endValue, duration, snapping));
}

Ref<TweenerProxy> TweenProxyExtensions::DOSizeDelta(const Ref<RectTransform>& target, Vector2 size, float duration,
                                                    bool snapping)
{
    return Wrap(Engine::DOSizeDelta(target, size, duration, snapping));
}

Ref<TweenerProxy> TweenProxyExtensions::DOShakeAnchorPos(const Ref<RectTransform>& target, float duration,
                                                         float strength, int vibrato, float randomness, bool snapping,
                                                         bool fadeOut, ShakeRandomnessMode randomnessMode)
{
    // The target lies in a plane, yet the strength is still spread over three axes, because the
    // settings hold a Vector3: 100 gives {100, 100, 100}.
    return Wrap(Engine::DOShakeAnchorPos(target, duration,
                                         Shake(All(strength), vibrato, randomness, fadeOut, randomnessMode), snapping));
}

// Works by target and not by proxy, so it also reaches tweens on that target which were started
// without this class.
int TweenProxyExtensions::DOPlay(const Ref<Component>& target)
{
    return Tweens::Play(target);
}

int TweenProxyExtensions::DOPlayForward(const Ref<Component>& target)
{
    return Tweens::PlayForward(target);
}

int TweenProxyExtensions::DOPlayBackwards(const Ref<Component>& target)
{
    return Tweens::PlayBackwards(target);
}

// Pausing does not kill, so proxies keep their handles and DOPlay can resume the same tweens.
int TweenProxyExtensions::DOPause(const Ref<Component>& target)
{
    return Tweens::Pause(target);
}

int TweenProxyExtensions::DORestart(const Ref<Component>& target, bool includeDelay)
{
    return Tweens::Restart(target, includeDelay);
}

// Proxies of the killed tweens are emptied by their kill callback: a cached tweener proxy then
// leaves its cache, a cached sequence proxy stays. A sequence made by the default SequenceProxy
// constructor has no target and is not reached through this call.
int TweenProxyExtensions::DOKill(const Ref<Component>& target, bool complete)
{
    return Tweens::Kill(target, complete);
}

int TweenProxyExtensions::DORewind(const Ref<Transform>& target, bool includeDelay)
{
    return Tweens::Rewind(target, includeDelay);
}

} // namespace Palomir
