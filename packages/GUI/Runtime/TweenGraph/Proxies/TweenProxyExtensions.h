/*
 * Declares the static calls by which game code starts a tween on a transform, graphic, canvas
 * group, slider or rect transform, or steers those already on a component. A creating call returns
 * a proxy that the caller can keep, add to a SequenceProxy or put in a TweenProxyCache; without a
 * cache it cannot be found again by id. The default arguments stand only here, so a change to one
 * alters every caller that leaves it out, once that caller is compiled again.
 */
#pragma once

#include "GUI/Runtime/TweenGraph/Proxies/TweenProxy.h"
#include "Tween/Shortcuts.h"

namespace Palomir
{

/// Makes tweens of the tweening library and wraps them. The proxies are in no cache. Shakes use the library's full
/// randomness unless told otherwise.
class TweenProxyExtensions
{
public:
    // Durations are in seconds, here and in the calls below.
    static Ref<TweenerProxy> DOMove(const Ref<Transform>& target, Vector3 endValue, float duration,
                                    bool snapping = false);
    static Ref<TweenerProxy> DOLocalMove(const Ref<Transform>& target, Vector3 endValue, float duration,
                                         bool snapping = false);
    static Ref<TweenerProxy> DOLocalMoveX(const Ref<Transform>& target, float endValue, float duration,
                                          bool snapping = false);
    static Ref<TweenerProxy> DOLocalMoveY(const Ref<Transform>& target, float endValue, float duration,
                                          bool snapping = false);
    static Ref<TweenerProxy> DOLocalMoveZ(const Ref<Transform>& target, float endValue, float duration,
                                          bool snapping = false);
    // A mode can be given without further arguments, since this call has no snapping; the fourth
    // place, which is snapping in DOMove, is the mode here.
    static Ref<TweenerProxy> DORotate(const Ref<Transform>& target, Vector3 endValue, float duration,
                                      RotateMode mode = RotateMode::Fast);
    static Ref<TweenerProxy> DOLocalRotate(const Ref<Transform>& target, Vector3 endValue, float duration,
                                           RotateMode mode = RotateMode::Fast);
    static Ref<TweenerProxy> DOScale(const Ref<Transform>& target, float endValue, float duration);
    static Ref<TweenerProxy> DOScaleX(const Ref<Transform>& target, float endValue, float duration);
    static Ref<TweenerProxy> DOScaleY(const Ref<Transform>& target, float endValue, float duration);
    static Ref<TweenerProxy> DOScaleZ(const Ref<Transform>& target, float endValue, float duration);
    // To give an up vector the axis constraint has to be written out too, as it comes first;
    // AxisConstraint::None keeps its default.
    static Ref<TweenerProxy> DOLookAt(const Ref<Transform>& target, Vector3 towards, float duration,
                                      AxisConstraint axisConstraint = AxisConstraint::None,
                                      std::optional<Vector3> up = std::nullopt);
    // For the calls named By, the vector is a change relative to the target, so zero means no
    // movement and not the origin.
    static Ref<TweenerProxy> DOBlendableMoveBy(const Ref<Transform>& target, Vector3 byValue, float duration,
                                               bool snapping = false);
    static Ref<TweenerProxy> DOBlendableLocalMoveBy(const Ref<Transform>& target, Vector3 byValue, float duration,
                                                    bool snapping = false);
    static Ref<TweenerProxy> DOBlendableRotateBy(const Ref<Transform>& target, Vector3 byValue, float duration,
                                                 RotateMode mode = RotateMode::Fast);
    static Ref<TweenerProxy> DOBlendableLocalRotateBy(const Ref<Transform>& target, Vector3 byValue, float duration,
                                                      RotateMode mode = RotateMode::Fast);
    static Ref<TweenerProxy> DOBlendableScaleBy(const Ref<Transform>& target, Vector3 byValue, float duration);
    // Jump power and number of jumps have no defaults and stand before the duration, so the
    // duration is the fifth argument here and not the third.
    static Ref<SequenceProxy> DOJump(const Ref<Transform>& target, Vector3 endValue, float jumpPower, int numJumps,
                                     float duration, bool snapping = false);
    static Ref<SequenceProxy> DOLocalJump(const Ref<Transform>& target, Vector3 endValue, float jumpPower, int numJumps,
                                          float duration, bool snapping = false);
    // Snapping comes before fadeOut, so a single bool after the randomness sets snapping; to turn
    // the fade off, both must be written.
    static Ref<TweenerProxy> DOShakePosition(const Ref<Transform>& target, float duration, float strength = 1.0f,
                                             int vibrato = 10, float randomness = 90.0f, bool snapping = false,
                                             bool fadeOut = true,
                                             ShakeRandomnessMode randomnessMode = ShakeRandomnessMode::Full);
    // Without snapping in the list, the bool after the randomness is fadeOut, unlike in
    // DOShakePosition. The default strength is 90, against 1 for position and scale, since it is
    // an angle.
    static Ref<TweenerProxy> DOShakeRotation(const Ref<Transform>& target, float duration, float strength = 90.0f,
                                             int vibrato = 10, float randomness = 90.0f, bool fadeOut = true,
                                             ShakeRandomnessMode randomnessMode = ShakeRandomnessMode::Full);
    static Ref<TweenerProxy> DOShakeScale(const Ref<Transform>& target, float duration, float strength = 1.0f,
                                          int vibrato = 10, float randomness = 90.0f, bool fadeOut = true,
                                          ShakeRandomnessMode randomnessMode = ShakeRandomnessMode::Full);
    // The punch vector comes before the duration, whereas the shakes take the duration first and
    // the strength after it.
    static Ref<TweenerProxy> DOPunchPosition(const Ref<Transform>& target, Vector3 punch, float duration,
                                             int vibrato = 10, float elasticity = 1.0f, bool snapping = false);
    static Ref<TweenerProxy> DOPunchRotation(const Ref<Transform>& target, Vector3 punch, float duration,
                                             int vibrato = 10, float elasticity = 1.0f);
    static Ref<TweenerProxy> DOPunchScale(const Ref<Transform>& target, Vector3 punch, float duration, int vibrato = 10,
                                          float elasticity = 1.0f);
    /// On a UI graphic or a text-mesh text, which is one.
    static Ref<TweenerProxy> DOColor(const Ref<Graphic>& target, Color endValue, float duration);
    static Ref<TweenerProxy> DOFade(const Ref<Graphic>& target, float endValue, float duration);
    // Fades through the group's own alpha, so the colours of the graphics under it keep their
    // values.
    static Ref<TweenerProxy> DOFade(const Ref<CanvasGroup>& target, float endValue, float duration);
    // The end value is in the slider's own units: on a slider from 0 to 100, half way is 50 and
    // not 0.5.
    static Ref<TweenerProxy> DOValue(const Ref<Slider>& target, float endValue, float duration, bool snapping = false);
    static Ref<TweenerProxy> DOAnchorPos(const Ref<RectTransform>& target, Vector2 endValue, float duration,
                                         bool snapping = false);
    static Ref<TweenerProxy> DOAnchorPosX(const Ref<RectTransform>& target, float endValue, float duration,
                                          bool snapping = false);
    static Ref<TweenerProxy> DOAnchorPosY(const Ref<RectTransform>& target, float endValue, float duration,
                                          bool snapping = false);
    static Ref<TweenerProxy> DOSizeDelta(const Ref<RectTransform>& target, Vector2 size, float duration,
                                         bool snapping = false);
    // The default strength is 100, against 1 in DOShakePosition, so a strength chosen for one does
    // not suit the other. The bools keep the order of DOShakePosition: snapping, then fadeOut.
    static Ref<TweenerProxy> DOShakeAnchorPos(const Ref<RectTransform>& target, float duration, float strength = 100.0f,
                                              int vibrato = 10, float randomness = 90.0f, bool snapping = false,
                                              bool fadeOut = true,
                                              ShakeRandomnessMode randomnessMode = ShakeRandomnessMode::Full);

    /// Each forwards to the library's control of every tween whose target is the component, and gives their count.
    static int DOPlay(const Ref<Component>& target);
    static int DOPlayForward(const Ref<Component>& target);
    static int DOPlayBackwards(const Ref<Component>& target);
    static int DOPause(const Ref<Component>& target);
    // By default the tweens wait through their delay again; pass false to start them moving at
    // once.
    static int DORestart(const Ref<Component>& target, bool includeDelay = true);
    // By default the target stays where the tween left it; with true the tween is first brought to
    // its end.
    static int DOKill(const Ref<Component>& target, bool complete = false);
    // Takes a Transform where the other controls take any Component, so tweens whose target is a
    // graphic or a canvas group cannot be rewound through this call.
    static int DORewind(const Ref<Transform>& target, bool includeDelay = true);
};

} // namespace Palomir
