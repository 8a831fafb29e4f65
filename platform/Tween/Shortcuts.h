#pragma once

#include "Engine/Canvas/CanvasGroup.h"
#include "Engine/Canvas/Image.h"
#include "Engine/Canvas/Slider.h"
#include "Engine/Maths/Gradient.h"
#include "Tween/Tweens.h"

#include <string>

namespace Engine
{
/// How a shake picks its next direction.
enum class ShakeRandomnessMode : std::int32_t
{
    Full = 0,     ///< Anywhere within `randomness` degrees of the way back.
    Harmonic = 1, ///< Like Full, but strength falls off more evenly and directions alternate.
};

/// What a text reveal shows for the characters it has not reached yet.
enum class ScrambleMode : std::int32_t
{
    None = 0,      ///< The rest of the text it started with.
    All = 1,       ///< Random capitals, small letters and digits.
    Uppercase = 2, ///< Random capitals.
    Lowercase = 3, ///< Random small letters.
    Numerals = 4,  ///< Random digits.
    Custom = 5,    ///< Random characters of the given set; none given counts as All.
};

/// The shape of a shake.
struct ShakeSettings
{
    Vector3 strength = Vector3::one; ///< The largest offset along each axis.
    int vibrato = 10;                ///< Shakes per second; at least one shake is made.
    float randomness = 90.0f;        ///< Degrees, 0 to 180, by which a direction may stray from the way back.
    bool fadeOut = true;             ///< Whether the shakes shrink to nothing towards the end.
    ShakeRandomnessMode mode = ShakeRandomnessMode::Full;
};

/// Tweens of shapes other than a straight line, over any getter and setter. The shortcuts below are made of these.
class ShapedTweens
{
public:
    template <class T>
    using Getter = Tweens::Getter<T>;
    template <class T>
    using Setter = Tweens::Setter<T>;

    /// Adds `byValue` to the value over the duration, alongside whatever else changes it.
    template <class T>
    static Tween Blend(Getter<T> getter, Setter<T> setter, T byValue, float duration);
    static Tween BlendRotate(Getter<Quaternion> getter, Setter<Quaternion> setter, Vector3 byDegrees, float duration,
                             RotateMode mode);

    static Tween Punch(Getter<Vector3> getter, Setter<Vector3> setter, Vector3 punch, float duration, int vibrato,
                       float elasticity, bool isBlendable = false);
    static Tween Shake(Getter<Vector3> getter, Setter<Vector3> setter, float duration, ShakeSettings settings);
    /// A sequence that holds the jump, so that it can be placed and controlled as one.
    static Sequence Jump(Getter<Vector3> getter, Setter<Vector3> setter, Vector3 endValue, float power, int jumps,
                         float duration);
    /// Turns the point about `center` by `endDegrees`, anticlockwise; a relative centre is an offset from the start.
    static Tween Circle(Getter<Vector2> getter, Setter<Vector2> setter, Vector2 center, float endDegrees,
                        bool relativeCenter, float duration);
    static Tween LookAt(Getter<Quaternion> getter, Setter<Quaternion> setter, Getter<Vector3> position, Vector3 towards,
                        AxisConstraint axes, Vector3 up, float duration, bool isDynamic);
    static Tween Gradient(Setter<Color> setter, Engine::Gradient gradient, float duration);
    /// Writes the whole numbers between the two, with a comma between thousands when asked.
    static Tween Counter(Setter<std::string> setter, int fromValue, int endValue, bool addThousandsSeparator,
                         float duration);
    /// Reveals `endValue` over the text the getter gives at the start. Rich-text tags come whole and take no time.
    static Tween Text(Getter<std::string> getter, Setter<std::string> setter, std::string endValue,
                      bool richTextEnabled, ScrambleMode scrambleMode, std::string scrambleChars, float duration);

    /// The text of a whole number, with a comma between thousands when asked.
    static std::string CounterText(int value, bool addThousandsSeparator);
};

// Shortcuts on engine components. Each tween's target is the component, and a tween made on none does nothing.

Tween DOMove(const Ref<Transform>& transform, Vector3 endValue, float duration, bool snapping = false);
Tween DOLocalMove(const Ref<Transform>& transform, Vector3 endValue, float duration, bool snapping = false);
Tween DOMoveX(const Ref<Transform>& transform, float endValue, float duration, bool snapping = false);
Tween DOMoveY(const Ref<Transform>& transform, float endValue, float duration, bool snapping = false);
Tween DOMoveZ(const Ref<Transform>& transform, float endValue, float duration, bool snapping = false);
Tween DOLocalMoveX(const Ref<Transform>& transform, float endValue, float duration, bool snapping = false);
Tween DOLocalMoveY(const Ref<Transform>& transform, float endValue, float duration, bool snapping = false);
Tween DOLocalMoveZ(const Ref<Transform>& transform, float endValue, float duration, bool snapping = false);
Tween DORotate(const Ref<Transform>& transform, Vector3 endValue, float duration, RotateMode mode = RotateMode::Fast);
Tween DOLocalRotate(const Ref<Transform>& transform, Vector3 endValue, float duration,
                    RotateMode mode = RotateMode::Fast);
Tween DORotateQuaternion(const Ref<Transform>& transform, Quaternion endValue, float duration);
Tween DOLocalRotateQuaternion(const Ref<Transform>& transform, Quaternion endValue, float duration);
Tween DOScale(const Ref<Transform>& transform, Vector3 endValue, float duration);
Tween DOScale(const Ref<Transform>& transform, float endValue, float duration);
Tween DOScaleX(const Ref<Transform>& transform, float endValue, float duration);
Tween DOScaleY(const Ref<Transform>& transform, float endValue, float duration);
Tween DOScaleZ(const Ref<Transform>& transform, float endValue, float duration);
Tween DOLookAt(const Ref<Transform>& transform, Vector3 towards, float duration,
               AxisConstraint axisConstraint = AxisConstraint::None, Vector3 up = Vector3::up);
Tween DODynamicLookAt(const Ref<Transform>& transform, Vector3 towards, float duration,
                      AxisConstraint axisConstraint = AxisConstraint::None, Vector3 up = Vector3::up);
Sequence DOJump(const Ref<Transform>& transform, Vector3 endValue, float jumpPower, int numJumps, float duration,
                bool snapping = false);
Sequence DOLocalJump(const Ref<Transform>& transform, Vector3 endValue, float jumpPower, int numJumps, float duration,
                     bool snapping = false);
Tween DOPath(const Ref<Transform>& transform, std::span<const Vector3> path, float duration,
             PathType pathType = PathType::Linear, PathMode pathMode = PathMode::Full3D, int resolution = 10,
             Color gizmoColor = Color::white);
Tween DOLocalPath(const Ref<Transform>& transform, std::span<const Vector3> path, float duration,
                  PathType pathType = PathType::Linear, PathMode pathMode = PathMode::Full3D, int resolution = 10,
                  Color gizmoColor = Color::white);
Tween DOPunchPosition(const Ref<Transform>& transform, Vector3 punch, float duration, int vibrato = 10,
                      float elasticity = 1.0f, bool snapping = false);
Tween DOPunchRotation(const Ref<Transform>& transform, Vector3 punch, float duration, int vibrato = 10,
                      float elasticity = 1.0f);
Tween DOPunchScale(const Ref<Transform>& transform, Vector3 punch, float duration, int vibrato = 10,
                   float elasticity = 1.0f);
Tween DOBlendablePunchRotation(const Ref<Transform>& transform, Vector3 punch, float duration, int vibrato = 10,
                               float elasticity = 1.0f);
Tween DOShakePosition(const Ref<Transform>& transform, float duration, ShakeSettings settings, bool snapping = false);
Tween DOShakeRotation(const Ref<Transform>& transform, float duration, ShakeSettings settings);
Tween DOShakeScale(const Ref<Transform>& transform, float duration, ShakeSettings settings);
Tween DOBlendableMoveBy(const Ref<Transform>& transform, Vector3 byValue, float duration, bool snapping = false);
Tween DOBlendableLocalMoveBy(const Ref<Transform>& transform, Vector3 byValue, float duration, bool snapping = false);
Tween DOBlendableRotateBy(const Ref<Transform>& transform, Vector3 byValue, float duration,
                          RotateMode mode = RotateMode::Fast);
Tween DOBlendableLocalRotateBy(const Ref<Transform>& transform, Vector3 byValue, float duration,
                               RotateMode mode = RotateMode::Fast);
Tween DOBlendableScaleBy(const Ref<Transform>& transform, Vector3 byValue, float duration);

Tween DOAnchorPos(const Ref<RectTransform>& transform, Vector2 endValue, float duration, bool snapping = false);
Tween DOAnchorPosX(const Ref<RectTransform>& transform, float endValue, float duration, bool snapping = false);
Tween DOAnchorPosY(const Ref<RectTransform>& transform, float endValue, float duration, bool snapping = false);
Tween DOAnchorPos3D(const Ref<RectTransform>& transform, Vector3 endValue, float duration, bool snapping = false);
Tween DOAnchorPos3DX(const Ref<RectTransform>& transform, float endValue, float duration, bool snapping = false);
Tween DOAnchorPos3DY(const Ref<RectTransform>& transform, float endValue, float duration, bool snapping = false);
Tween DOAnchorPos3DZ(const Ref<RectTransform>& transform, float endValue, float duration, bool snapping = false);
Tween DOAnchorMax(const Ref<RectTransform>& transform, Vector2 endValue, float duration, bool snapping = false);
Tween DOAnchorMin(const Ref<RectTransform>& transform, Vector2 endValue, float duration, bool snapping = false);
Tween DOPivot(const Ref<RectTransform>& transform, Vector2 endValue, float duration);
Tween DOPivotX(const Ref<RectTransform>& transform, float endValue, float duration);
Tween DOPivotY(const Ref<RectTransform>& transform, float endValue, float duration);
Tween DOSizeDelta(const Ref<RectTransform>& transform, Vector2 endValue, float duration, bool snapping = false);
Sequence DOJumpAnchorPos(const Ref<RectTransform>& transform, Vector2 endValue, float jumpPower, int numJumps,
                         float duration, bool snapping = false);
Tween DOPunchAnchorPos(const Ref<RectTransform>& transform, Vector2 punch, float duration, int vibrato = 10,
                       float elasticity = 1.0f, bool snapping = false);
/// The strength's z is ignored.
Tween DOShakeAnchorPos(const Ref<RectTransform>& transform, float duration, ShakeSettings settings,
                       bool snapping = false);
Tween DOShapeCircle(const Ref<RectTransform>& transform, Vector2 center, float endValueDegrees, float duration,
                    bool relativeCenter = false, bool snapping = false);

Tween DOColor(const Ref<Graphic>& graphic, Color endValue, float duration);
Tween DOFade(const Ref<Graphic>& graphic, float endValue, float duration);
Tween DOBlendableColor(const Ref<Graphic>& graphic, Color endValue, float duration);
Tween DOFade(const Ref<CanvasGroup>& group, float endValue, float duration);
Tween DOFillAmount(const Ref<Image>& image, float endValue, float duration);
Tween DOGradientColor(const Ref<Image>& image, Gradient gradient, float duration);
Tween DOValue(const Ref<Slider>& slider, float endValue, float duration, bool snapping = false);
} // namespace Engine
