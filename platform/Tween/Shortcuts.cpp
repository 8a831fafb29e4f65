/*
 * Makes tweens for the properties of transforms and UI components. Most functions follow one path:
 * Over wraps a read and a write function into a getter and a setter, a factory builds the tween
 * from them, and Targeted ties it to the component. The property's start value is not read at the
 * call but when the tween first needs it; DOBlendableColor is the exception, as it measures its
 * change at once. Tweens of the ShapedTweens factories pass through Start into TweenRegistry,
 * which owns them, so callers hold only handles.
 */
#include "Tween/Shortcuts.h"

#include "Base/Reflection/Reflect.h"
#include "Tween/Internal/ShapedTweens.h"
#include "Tween/Internal/TweenRegistry.h"

namespace Engine
{
PMR_REFLECT_ENUM(ShakeRandomnessMode, Full, Harmonic);
PMR_REFLECT_ENUM(ScrambleMode, None, All, Uppercase, Lowercase, Numerals, Custom);

namespace
{
// The new tween counts as playing from birth, so it moves with a coming update without a call to
// Play. Its constructor arguments are forwarded, which lets getters and setters be moved in.
template <class Core, class... Arguments>
Tween Start(Arguments&&... arguments)
{
    return TweenRegistry::Instance().Add(std::make_unique<Core>(std::forward<Arguments>(arguments)...));
}

/// A getter and a setter over one value of a component, which hold it only weakly. The tween ends with the component.
template <class C, class T>
struct Access
{
    Func<T()> getter;
    Action<T> setter;
};

// T comes first because callers have to name it: it cannot be deduced from the generic read and
// write functions, while C follows from the component. Once the component is gone the getter
// answers T{} and the setter does nothing.
template <class T, class C>
Access<C, T> Over(const Ref<C>& component, auto read, auto write)
{
    const Weak<C> weak = component;
    return {[weak, read]() { return weak ? read(*weak.Lock()) : T{}; },
            [weak, write](T value) {
                // Locked once and held for the whole write, so the test and the use see the same
                // component.
                if (const Ref<C> held = weak.Lock())
                {
                    write(*held, value);
                }
            }};
}

/// Gives the tween its target, or kills it at once when made on none.
template <class Handle>
Handle Targeted(Handle tween, const Ref<Object>& target)
{
    // Handle is a template parameter so that a Sequence comes back as a Sequence. A tween made on
    // a null component is killed before any update, and the handle returned for it no longer finds
    // a tween.
    if (!target)
    {
        tween.Kill();
        return tween;
    }
    tween.SetTarget(target);
    return tween;
}

// T follows from endValue, so the end value must have the very type the property is read as: a
// Vector2 for an anchor, a Color for a graphic. Snapping rounds the values written and leaves the
// progress of the tween as it is.
template <class T, class C>
Tween Linear(const Ref<C>& component, auto read, auto write, T endValue, float duration, bool snapping = false)
{
    auto access = Over<T>(component, read, write);
    return Targeted(
        Tweens::To<T>(std::move(access.getter), std::move(access.setter), endValue, duration).SetSnapping(snapping),
        component);
}

/// One axis of a vector value; the others are read again at every update, so other tweens may move them.
template <class C>
Tween Axis(const Ref<C>& component, auto read, auto write, int axis, float endValue, float duration, bool snapping)
{
    auto access = Over<float>(
        component, [read, axis](C& c) { return read(c)[axis]; },
        [read, write, axis](C& c, float value) {
            // The property can be written only as a whole. With axis 0 and value 5, a present (1,
            // 2, 3) becomes (5, 2, 3).
            auto whole = read(c);
            whole[axis] = value;
            write(c, whole);
        });
    return Targeted(
        Tweens::To<float>(std::move(access.getter), std::move(access.setter), endValue, duration).SetSnapping(snapping),
        component);
}

// Each getter below must be paired with the setter of the same space. Axis writes back what it
// read for the axes it does not move, so reading position and writing localPosition would shift a
// child of a displaced parent on the other axes too.
const auto k_Position = [](Transform& t) { return t.position(); };
const auto k_SetPosition = [](Transform& t, Vector3 v) { t.setPosition(v); };
const auto k_LocalPosition = [](Transform& t) { return t.localPosition(); };
const auto k_SetLocalPosition = [](Transform& t, Vector3 v) { t.setLocalPosition(v); };
const auto k_Rotation = [](Transform& t) { return t.rotation(); };
const auto k_SetRotation = [](Transform& t, Quaternion q) { t.setRotation(q); };
const auto k_LocalRotation = [](Transform& t) { return t.localRotation(); };
const auto k_SetLocalRotation = [](Transform& t, Quaternion q) { t.setLocalRotation(q); };
// Lets tweens that work on a Vector3, such as punches and shakes, drive a rotation through its
// angles in degrees.
const auto k_LocalEuler = [](Transform& t) { return t.localEulerAngles(); };
const auto k_SetLocalEuler = [](Transform& t, Vector3 v) { t.setLocalEulerAngles(v); };
const auto k_Scale = [](Transform& t) { return t.localScale(); };
const auto k_SetScale = [](Transform& t, Vector3 v) { t.setLocalScale(v); };
const auto k_AnchorPos = [](RectTransform& t) { return t.anchoredPosition; };
const auto k_SetAnchorPos = [](RectTransform& t, Vector2 v) { t.anchoredPosition = v; };
// Joins two properties into one value: x and y are the anchored position, z is that of the local
// position.
const auto k_AnchorPos3D = [](RectTransform& t) { return Vector3(t.anchoredPosition, t.localPosition().z); };
const auto k_SetAnchorPos3D = [](RectTransform& t, Vector3 v) {
    t.anchoredPosition = v.xy();
    // Read only after the anchored position is set, so that writing the local position back keeps
    // the x and y that go with the new anchor and replaces z alone. Read earlier, it could put the
    // old x and y back.
    Vector3 local = t.localPosition();
    local.z = v.z;
    t.setLocalPosition(local);
};
const auto k_Color = [](Graphic& g) { return g.color; };
const auto k_SetColor = [](Graphic& g, Color c) { g.color = c; };

// Serves world and local jumps alike, since read and write decide the space; endValue has to be
// given in that same space. The result is a Sequence because Jump wraps its tween in one.
Sequence JumpOn(const Ref<Transform>& transform, auto read, auto write, Vector3 endValue, float power, int jumps,
                float duration, bool snapping)
{
    auto access = Over<Vector3>(transform, read, write);
    Sequence jump =
        ShapedTweens::Jump(std::move(access.getter), std::move(access.setter), endValue, power, jumps, duration);
    if (snapping)
    {
        // The sequence's only step is the jump, which writes the values.
        jump.SetSnapping(true);
    }
    return Targeted(jump, transform);
}

// Takes no end value: the size and character of the movement come from the settings alone.
Tween ShakeOn(const Ref<Transform>& transform, auto read, auto write, float duration, ShakeSettings settings,
              bool snapping)
{
    auto access = Over<Vector3>(transform, read, write);
    return Targeted(ShapedTweens::Shake(std::move(access.getter), std::move(access.setter), duration, settings)
                        .SetSnapping(snapping),
                    transform);
}

// isBlendable comes last with a default of false, so only DOBlendablePunchRotation has to mention
// it.
Tween PunchOn(const Ref<Transform>& transform, auto read, auto write, Vector3 punch, float duration, int vibrato,
              float elasticity, bool snapping, bool isBlendable = false)
{
    auto access = Over<Vector3>(transform, read, write);
    return Targeted(ShapedTweens::Punch(std::move(access.getter), std::move(access.setter), punch, duration, vibrato,
                                        elasticity, isBlendable)
                        .SetSnapping(snapping),
                    transform);
}
} // namespace

template <class T>
Tween ShapedTweens::Blend(Getter<T> getter, Setter<T> setter, T byValue, float duration)
{
    return Start<BlendTween<T>>(std::move(getter), std::move(setter), byValue, duration);
}

// The body of Blend is visible in this file alone, so each value type that other files use needs a
// line here. A type left out still compiles at the call and fails only when linking.
template Tween ShapedTweens::Blend(Getter<float>, Setter<float>, float, float);
template Tween ShapedTweens::Blend(Getter<Vector2>, Setter<Vector2>, Vector2, float);
template Tween ShapedTweens::Blend(Getter<Vector3>, Setter<Vector3>, Vector3, float);
template Tween ShapedTweens::Blend(Getter<Color>, Setter<Color>, Color, float);

// The change of a rotation is given in degrees for each axis, not as a Quaternion, which is why it
// has its own function and is not one more instance of Blend.
Tween ShapedTweens::BlendRotate(Getter<Quaternion> getter, Setter<Quaternion> setter, Vector3 byDegrees, float duration,
                                RotateMode mode)
{
    return Start<BlendRotateTween>(std::move(getter), std::move(setter), byDegrees, duration, mode);
}

Tween ShapedTweens::Punch(Getter<Vector3> getter, Setter<Vector3> setter, Vector3 punch, float duration, int vibrato,
                          float elasticity, bool isBlendable)
{
    return Start<PunchTween>(std::move(getter), std::move(setter), punch, duration, vibrato, elasticity, isBlendable);
}

Tween ShapedTweens::Shake(Getter<Vector3> getter, Setter<Vector3> setter, float duration, ShakeSettings settings)
{
    return Start<ShakeTween>(std::move(getter), std::move(setter), duration, settings);
}

Sequence ShapedTweens::Jump(Getter<Vector3> getter, Setter<Vector3> setter, Vector3 endValue, float power, int jumps,
                            float duration)
{
    // Start hands the hops to the registry as a tween of its own. Appending it straight away, with
    // no update in between, puts it under the sequence before it could move by itself.
    const Tween hops = Start<JumpTween>(std::move(getter), std::move(setter), endValue, power, jumps, duration);
    return Tweens::NewSequence().Append(hops);
}

Tween ShapedTweens::Circle(Getter<Vector2> getter, Setter<Vector2> setter, Vector2 center, float endDegrees,
                           bool relativeCenter, float duration)
{
    return Start<CircleTween>(std::move(getter), std::move(setter), center, endDegrees, relativeCenter, duration);
}

// Besides the rotation it drives, the tween needs a getter for the position, as the direction to a
// point depends on where one stands. The position has no setter here, so it cannot be changed by
// this tween.
Tween ShapedTweens::LookAt(Getter<Quaternion> getter, Setter<Quaternion> setter, Getter<Vector3> position,
                           Vector3 towards, AxisConstraint axes, Vector3 up, float duration, bool isDynamic)
{
    return Start<LookAtTween>(std::move(getter), std::move(setter), std::move(position), towards, axes, up, duration,
                              isDynamic);
}

// There is no getter, since the gradient supplies the first colour as well as the last. The type
// is written Engine::Gradient because inside a member of ShapedTweens the plain name means this
// function.
Tween ShapedTweens::Gradient(Setter<Color> setter, Engine::Gradient gradient, float duration)
{
    return Start<GradientTween>(std::move(setter), std::move(gradient), duration);
}

// Without a getter the count cannot start from the text on show, so the caller gives fromValue.
Tween ShapedTweens::Counter(Setter<std::string> setter, int fromValue, int endValue, bool addThousandsSeparator,
                            float duration)
{
    return Start<CounterTween>(std::move(setter), fromValue, endValue, addThousandsSeparator, duration);
}

Tween ShapedTweens::Text(Getter<std::string> getter, Setter<std::string> setter, std::string endValue,
                         bool richTextEnabled, ScrambleMode scrambleMode, std::string scrambleChars, float duration)
{
    return Start<TextTween>(std::move(getter), std::move(setter), std::move(endValue), richTextEnabled, scrambleMode,
                            std::move(scrambleChars), duration);
}

// Puts a comma before a digit when the number of digits from there to the end is a multiple of
// three. 1234567 has 7 digits, so commas go before index 1, with 6 left, and index 4, with 3 left:
// 1,234,567. The test i > 0 keeps 123456 from starting with a comma. The sign is copied first and
// not counted, so -1234 gives -1,234 and -123 stays as it is. Working on the text avoids negating
// the value, which would overflow for the smallest int.
std::string ShapedTweens::CounterText(int value, bool addThousandsSeparator)
{
    const std::string digits = std::to_string(value);
    if (!addThousandsSeparator)
    {
        return digits;
    }
    const std::size_t sign = value < 0 ? 1 : 0;
    std::string text = digits.substr(0, sign);
    const std::size_t count = digits.size() - sign;
    for (std::size_t i = 0; i < count; ++i)
    {
        if (i > 0 && (count - i) % 3 == 0)
        {
            text += ',';
        }
        text += digits[sign + i];
    }
    return text;
}

// Writes all three axes at each update, so a second tween on the position of the same transform
// competes with it. The tween created later writes last in a frame and wins.
Tween DOMove(const Ref<Transform>& transform, Vector3 endValue, float duration, bool snapping)
{
    return Linear(transform, k_Position, k_SetPosition, endValue, duration, snapping);
}

Tween DOLocalMove(const Ref<Transform>& transform, Vector3 endValue, float duration, bool snapping)
{
    return Linear(transform, k_LocalPosition, k_SetLocalPosition, endValue, duration, snapping);
}

// Aims at x alone, so it can run beside DOMoveY and DOMoveZ on the same transform, each with its
// own duration and ease.
Tween DOMoveX(const Ref<Transform>& transform, float endValue, float duration, bool snapping)
{
    return Axis(transform, k_Position, k_SetPosition, 0, endValue, duration, snapping);
}

Tween DOMoveY(const Ref<Transform>& transform, float endValue, float duration, bool snapping)
{
    return Axis(transform, k_Position, k_SetPosition, 1, endValue, duration, snapping);
}

Tween DOMoveZ(const Ref<Transform>& transform, float endValue, float duration, bool snapping)
{
    return Axis(transform, k_Position, k_SetPosition, 2, endValue, duration, snapping);
}

// The axis is that of the parent's space, so under a turned parent the object moves along a
// slanted line in the world.
Tween DOLocalMoveX(const Ref<Transform>& transform, float endValue, float duration, bool snapping)
{
    return Axis(transform, k_LocalPosition, k_SetLocalPosition, 0, endValue, duration, snapping);
}

Tween DOLocalMoveY(const Ref<Transform>& transform, float endValue, float duration, bool snapping)
{
    return Axis(transform, k_LocalPosition, k_SetLocalPosition, 1, endValue, duration, snapping);
}

Tween DOLocalMoveZ(const Ref<Transform>& transform, float endValue, float duration, bool snapping)
{
    return Axis(transform, k_LocalPosition, k_SetLocalPosition, 2, endValue, duration, snapping);
}

// The end value is in degrees, and mode decides how it is reached. From angles of zero, an end of
// (0, 720, 0) turns round twice under FastBeyond360, while Fast sees no difference to cover and
// stays put.
Tween DORotate(const Ref<Transform>& transform, Vector3 endValue, float duration, RotateMode mode)
{
    auto access = Over<Quaternion>(transform, k_Rotation, k_SetRotation);
    return Targeted(Tweens::ToEuler(std::move(access.getter), std::move(access.setter), endValue, duration, mode),
                    transform);
}

// The turn is worked out on the local rotation. WorldAxisAdd puts it in front of that rotation, so
// here it goes about the axes of the parent.
Tween DOLocalRotate(const Ref<Transform>& transform, Vector3 endValue, float duration, RotateMode mode)
{
    auto access = Over<Quaternion>(transform, k_LocalRotation, k_SetLocalRotation);
    return Targeted(Tweens::ToEuler(std::move(access.getter), std::move(access.setter), endValue, duration, mode),
                    transform);
}

// A quaternion holds only the final orientation: 370 degrees about an axis is the same end as 10.
// Where whole turns matter, DORotate with its angles is the one to use.
Tween DORotateQuaternion(const Ref<Transform>& transform, Quaternion endValue, float duration)
{
    return Linear(transform, k_Rotation, k_SetRotation, endValue, duration);
}

Tween DOLocalRotateQuaternion(const Ref<Transform>& transform, Quaternion endValue, float duration)
{
    return Linear(transform, k_LocalRotation, k_SetLocalRotation, endValue, duration);
}

Tween DOScale(const Ref<Transform>& transform, Vector3 endValue, float duration)
{
    return Linear(transform, k_Scale, k_SetScale, endValue, duration);
}

// One number for all axes, yet each axis starts from its own value: a scale of (1, 2, 3) going to
// 2 is (1.5, 2, 2.5) at half the progress and becomes even only at the end.
Tween DOScale(const Ref<Transform>& transform, float endValue, float duration)
{
    return DOScale(transform, Vector3(endValue, endValue, endValue), duration);
}

// Snapping is switched off for scales, as whole numbers are too coarse: 0.4 would be written as 0
// and the object would vanish.
Tween DOScaleX(const Ref<Transform>& transform, float endValue, float duration)
{
    return Axis(transform, k_Scale, k_SetScale, 0, endValue, duration, false);
}

Tween DOScaleY(const Ref<Transform>& transform, float endValue, float duration)
{
    return Axis(transform, k_Scale, k_SetScale, 1, endValue, duration, false);
}

Tween DOScaleZ(const Ref<Transform>& transform, float endValue, float duration)
{
    return Axis(transform, k_Scale, k_SetScale, 2, endValue, duration, false);
}

namespace
{
Tween LookAtOn(const Ref<Transform>& transform, Vector3 towards, float duration, AxisConstraint axes, Vector3 up,
               bool isDynamic)
{
    auto access = Over<Quaternion>(transform, k_Rotation, k_SetRotation);
    // Only the getter of this pair is used. It tells the tween where the transform stands, and its
    // setter is dropped with the local variable.
    auto place = Over<Vector3>(transform, k_Position, k_SetPosition);
    return Targeted(ShapedTweens::LookAt(std::move(access.getter), std::move(access.setter), std::move(place.getter),
                                         towards, axes, up, duration, isDynamic),
                    transform);
}
} // namespace

// The point is passed by value, so an object that stood there and moves away later is not
// followed.
Tween DOLookAt(const Ref<Transform>& transform, Vector3 towards, float duration, AxisConstraint axisConstraint,
               Vector3 up)
{
    return LookAtOn(transform, towards, duration, axisConstraint, up, false);
}

// Differs from DOLookAt in the last flag alone. Here too towards is a fixed point; what can change
// during the tween is the position read through the getter.
Tween DODynamicLookAt(const Ref<Transform>& transform, Vector3 towards, float duration, AxisConstraint axisConstraint,
                      Vector3 up)
{
    return LookAtOn(transform, towards, duration, axisConstraint, up, true);
}

// Settings made on the returned Sequence, such as loops or a delay, apply to the jump as a whole
// and not to a single hop.
Sequence DOJump(const Ref<Transform>& transform, Vector3 endValue, float jumpPower, int numJumps, float duration,
                bool snapping)
{
    return JumpOn(transform, k_Position, k_SetPosition, endValue, jumpPower, numJumps, duration, snapping);
}

Sequence DOLocalJump(const Ref<Transform>& transform, Vector3 endValue, float jumpPower, int numJumps, float duration,
                     bool snapping)
{
    return JumpOn(transform, k_LocalPosition, k_SetLocalPosition, endValue, jumpPower, numJumps, duration, snapping);
}

namespace
{
Tween PathOn(const Ref<Transform>& transform, auto read, auto write, std::span<const Vector3> path, float duration,
             PathType pathType, PathMode pathMode, int resolution, Color gizmoColor)
{
    auto access = Over<Vector3>(transform, read, write);
    // Points, type and resolution go in at creation. Mode and colour are settings of the finished
    // tween and are chained on before the target is given.
    return Targeted(
        Tweens::ToPath(std::move(access.getter), std::move(access.setter), path, duration, pathType, resolution)
            .SetPathMode(pathMode)
            .SetPathColor(gizmoColor),
        transform);
}
} // namespace

// The points are world positions; DOLocalPath takes them in the space of the parent, as the two
// differ only in the pair of functions they pass.
Tween DOPath(const Ref<Transform>& transform, std::span<const Vector3> path, float duration, PathType pathType,
             PathMode pathMode, int resolution, Color gizmoColor)
{
    return PathOn(transform, k_Position, k_SetPosition, path, duration, pathType, pathMode, resolution, gizmoColor);
}

Tween DOLocalPath(const Ref<Transform>& transform, std::span<const Vector3> path, float duration, PathType pathType,
                  PathMode pathMode, int resolution, Color gizmoColor)
{
    return PathOn(transform, k_LocalPosition, k_SetLocalPosition, path, duration, pathType, pathMode, resolution,
                  gizmoColor);
}

// Works on the local position, so the punch is a direction in the parent's space, and an object
// under a moving parent is still carried along while it swings.
Tween DOPunchPosition(const Ref<Transform>& transform, Vector3 punch, float duration, int vibrato, float elasticity,
                      bool snapping)
{
    return PunchOn(transform, k_LocalPosition, k_SetLocalPosition, punch, duration, vibrato, elasticity, snapping);
}

// The punch is in degrees for each axis and acts on the local Euler angles, each treated as a
// plain number.
Tween DOPunchRotation(const Ref<Transform>& transform, Vector3 punch, float duration, int vibrato, float elasticity)
{
    return PunchOn(transform, k_LocalEuler, k_SetLocalEuler, punch, duration, vibrato, elasticity, false);
}

Tween DOPunchScale(const Ref<Transform>& transform, Vector3 punch, float duration, int vibrato, float elasticity)
{
    return PunchOn(transform, k_Scale, k_SetScale, punch, duration, vibrato, elasticity, false);
}

Tween DOBlendablePunchRotation(const Ref<Transform>& transform, Vector3 punch, float duration, int vibrato,
                               float elasticity)
{
    // The false stands for snapping and has to be written out to reach the flag behind it, which
    // makes the punch blendable.
    return PunchOn(transform, k_LocalEuler, k_SetLocalEuler, punch, duration, vibrato, elasticity, false, true);
}

// Shakes the local position, so a camera under a moving rig can shake while the rig travels, with
// neither overwriting the other.
Tween DOShakePosition(const Ref<Transform>& transform, float duration, ShakeSettings settings, bool snapping)
{
    return ShakeOn(transform, k_LocalPosition, k_SetLocalPosition, duration, settings, snapping);
}

// Strength is in degrees here, since the values shaken are the local Euler angles.
Tween DOShakeRotation(const Ref<Transform>& transform, float duration, ShakeSettings settings)
{
    return ShakeOn(transform, k_LocalEuler, k_SetLocalEuler, duration, settings, false);
}

Tween DOShakeScale(const Ref<Transform>& transform, float duration, ShakeSettings settings)
{
    return ShakeOn(transform, k_Scale, k_SetScale, duration, settings, false);
}

// Takes a change, not a destination. Two of these may overlap on one transform: one by 3 and one
// by 2 along x end 5 further on, where two DOMove tweens would each write their own position.
Tween DOBlendableMoveBy(const Ref<Transform>& transform, Vector3 byValue, float duration, bool snapping)
{
    auto access = Over<Vector3>(transform, k_Position, k_SetPosition);
    return Targeted(ShapedTweens::Blend<Vector3>(std::move(access.getter), std::move(access.setter), byValue, duration)
                        .SetSnapping(snapping),
                    transform);
}

Tween DOBlendableLocalMoveBy(const Ref<Transform>& transform, Vector3 byValue, float duration, bool snapping)
{
    auto access = Over<Vector3>(transform, k_LocalPosition, k_SetLocalPosition);
    return Targeted(ShapedTweens::Blend<Vector3>(std::move(access.getter), std::move(access.setter), byValue, duration)
                        .SetSnapping(snapping),
                    transform);
}

// byValue is a turn in degrees added to whatever the rotation is, so it can share the transform
// with other blendable turns.
Tween DOBlendableRotateBy(const Ref<Transform>& transform, Vector3 byValue, float duration, RotateMode mode)
{
    auto access = Over<Quaternion>(transform, k_Rotation, k_SetRotation);
    return Targeted(
        ShapedTweens::BlendRotate(std::move(access.getter), std::move(access.setter), byValue, duration, mode),
        transform);
}

// Both the value read and the value written are the local rotation, so a turning parent does not
// count as part of the change.
Tween DOBlendableLocalRotateBy(const Ref<Transform>& transform, Vector3 byValue, float duration, RotateMode mode)
{
    auto access = Over<Quaternion>(transform, k_LocalRotation, k_SetLocalRotation);
    return Targeted(
        ShapedTweens::BlendRotate(std::move(access.getter), std::move(access.setter), byValue, duration, mode),
        transform);
}

// The change is added, not multiplied: by 1 takes a scale of 2 to 3, and a scale of 0.5 to 1.5.
Tween DOBlendableScaleBy(const Ref<Transform>& transform, Vector3 byValue, float duration)
{
    auto access = Over<Vector3>(transform, k_Scale, k_SetScale);
    return Targeted(ShapedTweens::Blend<Vector3>(std::move(access.getter), std::move(access.setter), byValue, duration),
                    transform);
}

// Moves the anchored x and y only and writes no z, so depth set elsewhere stays.
Tween DOAnchorPos(const Ref<RectTransform>& transform, Vector2 endValue, float duration, bool snapping)
{
    return Linear(transform, k_AnchorPos, k_SetAnchorPos, endValue, duration, snapping);
}

// The anchored position is a Vector2 here, so the only valid axis numbers are 0 and 1.
Tween DOAnchorPosX(const Ref<RectTransform>& transform, float endValue, float duration, bool snapping)
{
    return Axis(transform, k_AnchorPos, k_SetAnchorPos, 0, endValue, duration, snapping);
}

Tween DOAnchorPosY(const Ref<RectTransform>& transform, float endValue, float duration, bool snapping)
{
    return Axis(transform, k_AnchorPos, k_SetAnchorPos, 1, endValue, duration, snapping);
}

// Through the 3D pair one tween moves the anchored x and y together with the local z, all with the
// same ease and duration.
Tween DOAnchorPos3D(const Ref<RectTransform>& transform, Vector3 endValue, float duration, bool snapping)
{
    return Linear(transform, k_AnchorPos3D, k_SetAnchorPos3D, endValue, duration, snapping);
}

// Moves the same x as DOAnchorPosX, but its write goes through the 3D pair, so the present z is
// written back along with it.
Tween DOAnchorPos3DX(const Ref<RectTransform>& transform, float endValue, float duration, bool snapping)
{
    return Axis(transform, k_AnchorPos3D, k_SetAnchorPos3D, 0, endValue, duration, snapping);
}

Tween DOAnchorPos3DY(const Ref<RectTransform>& transform, float endValue, float duration, bool snapping)
{
    return Axis(transform, k_AnchorPos3D, k_SetAnchorPos3D, 1, endValue, duration, snapping);
}

// The value that changes here is the z of the local position; the anchored x and y are read and
// written back as they are.
Tween DOAnchorPos3DZ(const Ref<RectTransform>& transform, float endValue, float duration, bool snapping)
{
    return Axis(transform, k_AnchorPos3D, k_SetAnchorPos3D, 2, endValue, duration, snapping);
}

// Only this corner is driven. The opposite one belongs to DOAnchorMin, so moving both anchors
// takes two tweens.
Tween DOAnchorMax(const Ref<RectTransform>& transform, Vector2 endValue, float duration, bool snapping)
{
    return Linear(
        transform, [](RectTransform& t) { return t.anchorMax; }, [](RectTransform& t, Vector2 v) { t.anchorMax = v; },
        endValue, duration, snapping);
}

Tween DOAnchorMin(const Ref<RectTransform>& transform, Vector2 endValue, float duration, bool snapping)
{
    return Linear(
        transform, [](RectTransform& t) { return t.anchorMin; }, [](RectTransform& t, Vector2 v) { t.anchorMin = v; },
        endValue, duration, snapping);
}

namespace
{
const auto k_Pivot = [](RectTransform& t) { return t.pivot; };
const auto k_SetPivot = [](RectTransform& t, Vector2 v) { t.pivot = v; };
} // namespace

Tween DOPivot(const Ref<RectTransform>& transform, Vector2 endValue, float duration)
{
    return Linear(transform, k_Pivot, k_SetPivot, endValue, duration);
}

Tween DOPivotX(const Ref<RectTransform>& transform, float endValue, float duration)
{
    return Axis(transform, k_Pivot, k_SetPivot, 0, endValue, duration, false);
}

Tween DOPivotY(const Ref<RectTransform>& transform, float endValue, float duration)
{
    return Axis(transform, k_Pivot, k_SetPivot, 1, endValue, duration, false);
}

Tween DOSizeDelta(const Ref<RectTransform>& transform, Vector2 endValue, float duration, bool snapping)
{
    return Linear(
        transform, [](RectTransform& t) { return t.sizeDelta; }, [](RectTransform& t, Vector2 v) { t.sizeDelta = v; },
        endValue, duration, snapping);
}

namespace
{
// The jump, punch and shake factories work on a Vector3 only. This pair widens the anchored
// position for them and drops z again on writing, so unlike the 3D pair above it leaves the local
// position alone.
const auto k_AnchorPosAsVector3 = [](RectTransform& t) { return Vector3(t.anchoredPosition); };
const auto k_SetAnchorPosFromVector3 = [](RectTransform& t, Vector3 v) { t.anchoredPosition = v.xy(); };
} // namespace

Sequence DOJumpAnchorPos(const Ref<RectTransform>& transform, Vector2 endValue, float jumpPower, int numJumps,
                         float duration, bool snapping)
{
    // The access is built here and not by JumpOn, which hands its functions a Transform, while
    // this pair needs a RectTransform. The punch and the shake below do the same.
    auto access = Over<Vector3>(transform, k_AnchorPosAsVector3, k_SetAnchorPosFromVector3);
    Sequence jump = ShapedTweens::Jump(std::move(access.getter), std::move(access.setter), Vector3(endValue), jumpPower,
                                       numJumps, duration);
    jump.SetSnapping(snapping);
    return Targeted(jump, transform);
}

Tween DOPunchAnchorPos(const Ref<RectTransform>& transform, Vector2 punch, float duration, int vibrato,
                       float elasticity, bool snapping)
{
    auto access = Over<Vector3>(transform, k_AnchorPosAsVector3, k_SetAnchorPosFromVector3);
    return Targeted(ShapedTweens::Punch(std::move(access.getter), std::move(access.setter), Vector3(punch), duration,
                                        vibrato, elasticity)
                        .SetSnapping(snapping),
                    transform);
}

Tween DOShakeAnchorPos(const Ref<RectTransform>& transform, float duration, ShakeSettings settings, bool snapping)
{
    // The setter drops z, so strength on that axis could not show. The settings came by value, so
    // the caller's own are not changed.
    settings.strength.z = 0.0f;
    auto access = Over<Vector3>(transform, k_AnchorPosAsVector3, k_SetAnchorPosFromVector3);
    return Targeted(ShapedTweens::Shake(std::move(access.getter), std::move(access.setter), duration, settings)
                        .SetSnapping(snapping),
                    transform);
}

// The end is an angle in degrees, not a point: how far to go round the centre. Where the object
// starts on the circle follows from the anchored position, which is why a getter is passed.
Tween DOShapeCircle(const Ref<RectTransform>& transform, Vector2 center, float endValueDegrees, float duration,
                    bool relativeCenter, bool snapping)
{
    auto access = Over<Vector2>(transform, k_AnchorPos, k_SetAnchorPos);
    return Targeted(ShapedTweens::Circle(std::move(access.getter), std::move(access.setter), center, endValueDegrees,
                                         relativeCenter, duration)
                        .SetSnapping(snapping),
                    transform);
}

// Drives all channels, alpha included. Beside a DOFade on the same graphic both write alpha, and
// as tweens advance in order of creation, the one made later has the last word in a frame.
Tween DOColor(const Ref<Graphic>& graphic, Color endValue, float duration)
{
    return Linear(graphic, k_Color, k_SetColor, endValue, duration);
}

// Reads and writes alpha alone, so the other channels are free for other code to change meanwhile.
Tween DOFade(const Ref<Graphic>& graphic, float endValue, float duration)
{
    return Linear(
        graphic, [](Graphic& g) { return g.color.a; }, [](Graphic& g, float a) { g.color.a = a; }, endValue, duration);
}

// The colour is read here, before Targeted can turn a null graphic away, hence the null test of
// its own. If red is 0.2 now and the end value has 1, the change is 0.8; a delay does not alter
// that, even if red has moved on by the time the tween begins.
Tween DOBlendableColor(const Ref<Graphic>& graphic, Color endValue, float duration)
{
    // The change is measured from the colour at the call, as blendable tweens add changes rather than aim at values.
    const Color by = graphic ? endValue - graphic->color : Color();
    auto access = Over<Color>(graphic, k_Color, k_SetColor);
    return Targeted(ShapedTweens::Blend<Color>(std::move(access.getter), std::move(access.setter), by, duration),
                    graphic);
}

// Chosen over the Graphic version by the type of the reference. It changes the one alpha of the
// group and leaves the colours of the graphics in it as they are.
Tween DOFade(const Ref<CanvasGroup>& group, float endValue, float duration)
{
    return Linear(
        group, [](CanvasGroup& g) { return g.alpha; }, [](CanvasGroup& g, float a) { g.alpha = a; }, endValue,
        duration);
}

// Goes through the functions of Image and not a field, so each step of the tween is set the way
// any other caller would set it.
Tween DOFillAmount(const Ref<Image>& image, float endValue, float duration)
{
    return Linear(
        image, [](Image& i) { return i.fillAmount(); }, [](Image& i, float v) { i.setFillAmount(v); }, endValue,
        duration);
}

Tween DOGradientColor(const Ref<Image>& image, Gradient gradient, float duration)
{
    // Only the setter is used and the getter is dropped, so the present colour of the image plays
    // no part: the gradient decides the colour from the first value written.
    auto access = Over<Color>(image, [](Image& i) { return i.color; }, [](Image& i, Color c) { i.color = c; });
    return Targeted(ShapedTweens::Gradient(std::move(access.setter), std::move(gradient), duration), image);
}

// With snapping each written value is rounded, so on the way from 0 to 3 an exact 1.4 reaches the
// slider as 1 and 1.6 as 2.
Tween DOValue(const Ref<Slider>& slider, float endValue, float duration, bool snapping)
{
    return Linear(
        slider, [](Slider& s) { return s.value(); }, [](Slider& s, float v) { s.setValue(v); }, endValue, duration,
        snapping);
}
} // namespace Engine
