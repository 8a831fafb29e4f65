/*
 * Lists the reflected fields of the tween action nodes and turns each node into a running tween. A
 * visit ignores the incoming tween and graph, fetches one component or material from the target,
 * writes a start value if the node has one, and returns a tween made by a ready shortcut or by the
 * local helpers ValueTween, BlendColor and TextOf. Those helpers hold the component weakly and
 * hand back a killed tween when there is none. Some nodes also have SetToEndValue, which writes
 * the final value straight to the component without a tween and accepts a missing target.
 */
#include "GUI/Runtime/TweenGraph/TweenActionNodes.h"

#include "Base/Reflection/Reflect.h"
#include "Engine/Rendering/Material.h"

namespace Palomir::UITween
{

// beginValue takes effect only while initialBeginValue is set, so the two fields belong together.
// TransformDOScale and the two local-move variants follow the same pattern.
PMR_REFLECT(CanvasGroupDOFade, TweenActionNode)
{
    PMR_FIELD(initialBeginValue);
    PMR_FIELD(beginValue);
    PMR_FIELD(endValue);
    PMR_FIELD(duration);
}

PMR_REFLECT(GraphicDOColor, TweenActionNode)
{
    PMR_FIELD(endValue);
    PMR_FIELD(duration);
}

PMR_REFLECT(GraphicDOBlendableColor, TweenActionNode)
{
    PMR_FIELD(endValue);
    PMR_FIELD(duration);
}

PMR_REFLECT(GraphicDOFade, TweenActionNode)
{
    PMR_FIELD(endValue);
    PMR_FIELD(duration);
}

PMR_REFLECT(ImageDOColor, TweenActionNode)
{
    PMR_FIELD(endValue);
    PMR_FIELD(duration);
}

PMR_REFLECT(ImageDOBlendableColor, TweenActionNode)
{
    PMR_FIELD(endValue);
    PMR_FIELD(duration);
}

PMR_REFLECT(ImageDOFade, TweenActionNode)
{
    PMR_FIELD(endValue);
    PMR_FIELD(duration);
}

PMR_REFLECT(ImageDOFillAmount, TweenActionNode)
{
    PMR_FIELD(endValue);
    PMR_FIELD(duration);
}

// There is no initialBeginValue flag here: each visit that finds an image applies beginValue.
// RectTransformDOSizeDelta_Variant works the same way with its size.
PMR_REFLECT(ImageDOFillAmount_Variant, TweenActionNode)
{
    PMR_FIELD(beginValue);
    PMR_FIELD(endValue);
    PMR_FIELD(duration);
}

PMR_REFLECT(ImageDOGradientColor, TweenActionNode)
{
    PMR_FIELD(gradient);
    PMR_FIELD(duration);
}

PMR_REFLECT(LayoutElementDOFlexibleSize, TweenActionNode)
{
    PMR_FIELD(endValue);
    PMR_FIELD(duration);
    PMR_FIELD(snapping);
}

PMR_REFLECT(LayoutElementDOMinSize, TweenActionNode)
{
    PMR_FIELD(endValue);
    PMR_FIELD(duration);
    PMR_FIELD(snapping);
}

PMR_REFLECT(LayoutElementDOPreferredSize, TweenActionNode)
{
    PMR_FIELD(endValue);
    PMR_FIELD(duration);
    PMR_FIELD(snapping);
}

// The base here is TweenNodeWithTargetType, which lists targetType in its own block, so the
// material nodes leave that field out and list only what they add.
PMR_REFLECT(MaterialDOColor, TweenNodeWithTargetType)
{
    PMR_FIELD(endValue);
    PMR_FIELD(property);
    PMR_FIELD(duration);
}

PMR_REFLECT(MaterialDOBlendableColor, TweenNodeWithTargetType)
{
    PMR_FIELD(endValue);
    PMR_FIELD(property);
    PMR_FIELD(duration);
}

PMR_REFLECT(MaterialDOFade, TweenNodeWithTargetType)
{
    PMR_FIELD(endValue);
    PMR_FIELD(property);
    PMR_FIELD(duration);
}

PMR_REFLECT(MaterialDOFloat, TweenNodeWithTargetType)
{
    PMR_FIELD(endValue);
    PMR_FIELD(property);
    PMR_FIELD(duration);
}

PMR_REFLECT(MaterialDOOffset, TweenNodeWithTargetType)
{
    PMR_FIELD(endValue);
    PMR_FIELD(property);
    PMR_FIELD(duration);
}

PMR_REFLECT(MaterialDOTiling, TweenNodeWithTargetType)
{
    PMR_FIELD(endValue);
    PMR_FIELD(property);
    PMR_FIELD(duration);
}

PMR_REFLECT(MaterialDOVector, TweenNodeWithTargetType)
{
    PMR_FIELD(endValue);
    PMR_FIELD(property);
    PMR_FIELD(duration);
}

PMR_REFLECT(RectTransformDOAnchorMax, TweenActionNode)
{
    PMR_FIELD(endValue);
    PMR_FIELD(duration);
    PMR_FIELD(snapping);
}

PMR_REFLECT(RectTransformDOAnchorMin, TweenActionNode)
{
    PMR_FIELD(endValue);
    PMR_FIELD(duration);
    PMR_FIELD(snapping);
}

PMR_REFLECT(RectTransformDOAnchorPos, TweenActionNode)
{
    PMR_FIELD(endValue);
    PMR_FIELD(duration);
    PMR_FIELD(snapping);
}

PMR_REFLECT(RectTransformDOAnchorPos3D, TweenActionNode)
{
    PMR_FIELD(endValue);
    PMR_FIELD(duration);
    PMR_FIELD(snapping);
}

PMR_REFLECT(RectTransformDOAnchorPos3DX, TweenActionNode)
{
    PMR_FIELD(endValue);
    PMR_FIELD(duration);
    PMR_FIELD(snapping);
}

PMR_REFLECT(RectTransformDOAnchorPos3DY, TweenActionNode)
{
    PMR_FIELD(endValue);
    PMR_FIELD(duration);
    PMR_FIELD(snapping);
}

PMR_REFLECT(RectTransformDOAnchorPos3DZ, TweenActionNode)
{
    PMR_FIELD(endValue);
    PMR_FIELD(duration);
    PMR_FIELD(snapping);
}

// The offset field is named initialOffet here and initialOffset in the Y node, so anything that
// refers to these fields by name needs a different name for each axis.
PMR_REFLECT(RectTransformDOAnchorPosX, TweenActionNode)
{
    PMR_FIELD(initialMode);
    PMR_FIELD(initialOffet);
    PMR_FIELD(endValue);
    PMR_FIELD(duration);
    PMR_FIELD(snapping);
}

PMR_REFLECT(RectTransformDOAnchorPosY, TweenActionNode)
{
    PMR_FIELD(initialMode);
    PMR_FIELD(initialOffset);
    PMR_FIELD(endValue);
    PMR_FIELD(duration);
    PMR_FIELD(snapping);
}

PMR_REFLECT(RectTransformDOJumpAnchorPos, TweenActionNode)
{
    PMR_FIELD(endValue);
    PMR_FIELD(jumpPower);
    PMR_FIELD(numJumps);
    PMR_FIELD(duration);
    PMR_FIELD(snapping);
}

PMR_REFLECT(RectTransformDOPivot, TweenActionNode)
{
    PMR_FIELD(endValue);
    PMR_FIELD(duration);
}

PMR_REFLECT(RectTransformDOPivotX, TweenActionNode)
{
    PMR_FIELD(endValue);
    PMR_FIELD(duration);
}

PMR_REFLECT(RectTransformDOPivotY, TweenActionNode)
{
    PMR_FIELD(endValue);
    PMR_FIELD(duration);
}

PMR_REFLECT(RectTransformDOPunchAnchorPos, TweenActionNode)
{
    PMR_FIELD(punch);
    PMR_FIELD(duration);
    PMR_FIELD(vibrato);
    PMR_FIELD(elasticity);
    PMR_FIELD(snapping);
}

// strength is a single number, which Shake spreads over three axes when the node is visited.
PMR_REFLECT(RectTransformDOShakeAnchorPos, TweenActionNode)
{
    PMR_FIELD(duration);
    PMR_FIELD(strength);
    PMR_FIELD(vibrato);
    PMR_FIELD(randomness);
    PMR_FIELD(snapping);
    PMR_FIELD(fadeOut);
}

PMR_REFLECT(RectTransformDOShapeCircle, TweenActionNode)
{
    PMR_FIELD(center);
    PMR_FIELD(endValueDegrees);
    PMR_FIELD(duration);
    PMR_FIELD(relativeCenter);
    PMR_FIELD(snapping);
}

PMR_REFLECT(RectTransformDOSizeDelta, TweenActionNode)
{
    PMR_FIELD(endValue);
    PMR_FIELD(duration);
    PMR_FIELD(snapping);
}

PMR_REFLECT(RectTransformDOSizeDelta_Variant, TweenActionNode)
{
    PMR_FIELD(beginValue);
    PMR_FIELD(endValue);
    PMR_FIELD(duration);
    PMR_FIELD(snapping);
}

PMR_REFLECT(ScrollRectDOHorizontalNormalizedPos, TweenActionNode)
{
    PMR_FIELD(endValue);
    PMR_FIELD(duration);
    PMR_FIELD(snapping);
}

PMR_REFLECT(ScrollRectDOVerticalNormalizedPos, TweenActionNode)
{
    PMR_FIELD(endValue);
    PMR_FIELD(duration);
    PMR_FIELD(snapping);
}

PMR_REFLECT(ScrollRectDONormalizedPos, TweenActionNode)
{
    PMR_FIELD(endValue);
    PMR_FIELD(duration);
    PMR_FIELD(snapping);
}

PMR_REFLECT(SliderDOValue, TweenActionNode)
{
    PMR_FIELD(endValue);
    PMR_FIELD(duration);
    PMR_FIELD(snapping);
}

PMR_REFLECT(TextDOColor, TweenActionNode)
{
    PMR_FIELD(endValue);
    PMR_FIELD(duration);
}

PMR_REFLECT(TextDOBlendableColor, TweenActionNode)
{
    PMR_FIELD(endValue);
    PMR_FIELD(duration);
}

PMR_REFLECT(TextDOFade, TweenActionNode)
{
    PMR_FIELD(endValue);
    PMR_FIELD(duration);
}

// A counter carries its own starting number, because the text on screen is never read back to find
// one.
PMR_REFLECT(TextDOCounter, TweenActionNode)
{
    PMR_FIELD(fromValue);
    PMR_FIELD(endValue);
    PMR_FIELD(duration);
    PMR_FIELD(addThousandsSeparator);
}

PMR_REFLECT(TextDOText, TweenActionNode)
{
    PMR_FIELD(endValue);
    PMR_FIELD(duration);
    PMR_FIELD(richTextEnabled);
    PMR_FIELD(scrambleMode);
    PMR_FIELD(scrambleChars);
}

PMR_REFLECT(TextMeshDOColor, TweenActionNode)
{
    PMR_FIELD(endValue);
    PMR_FIELD(duration);
}

PMR_REFLECT(TextMeshDOBlendableColor, TweenActionNode)
{
    PMR_FIELD(endValue);
    PMR_FIELD(duration);
}

PMR_REFLECT(TextMeshDOFade, TweenActionNode)
{
    PMR_FIELD(endValue);
    PMR_FIELD(duration);
}

PMR_REFLECT(TextMeshDOCounter, TweenActionNode)
{
    PMR_FIELD(fromValue);
    PMR_FIELD(endValue);
    PMR_FIELD(duration);
    PMR_FIELD(addThousandsSeparator);
}

PMR_REFLECT(TextMeshDOText, TweenActionNode)
{
    PMR_FIELD(endValue);
    PMR_FIELD(duration);
    PMR_FIELD(richTextEnabled);
    PMR_FIELD(scrambleMode);
    PMR_FIELD(scrambleChars);
}

PMR_REFLECT(TransformDOMove, TweenActionNode)
{
    PMR_FIELD(endValue);
    PMR_FIELD(duration);
    PMR_FIELD(snapping);
}

PMR_REFLECT(TransformDOLocalMove, TweenActionNode)
{
    PMR_FIELD(endValue);
    PMR_FIELD(duration);
    PMR_FIELD(snapping);
}

PMR_REFLECT(TransformDOMoveX, TweenActionNode)
{
    PMR_FIELD(endValue);
    PMR_FIELD(duration);
    PMR_FIELD(snapping);
}

PMR_REFLECT(TransformDOMoveY, TweenActionNode)
{
    PMR_FIELD(endValue);
    PMR_FIELD(duration);
    PMR_FIELD(snapping);
}

PMR_REFLECT(TransformDOMoveZ, TweenActionNode)
{
    PMR_FIELD(endValue);
    PMR_FIELD(duration);
    PMR_FIELD(snapping);
}

PMR_REFLECT(TransformDOLocalMoveX, TweenActionNode)
{
    PMR_FIELD(endValue);
    PMR_FIELD(duration);
    PMR_FIELD(snapping);
}

PMR_REFLECT(TransformDOLocalMoveY, TweenActionNode)
{
    PMR_FIELD(endValue);
    PMR_FIELD(duration);
    PMR_FIELD(snapping);
}

PMR_REFLECT(TransformDOLocalMoveZ, TweenActionNode)
{
    PMR_FIELD(endValue);
    PMR_FIELD(duration);
    PMR_FIELD(snapping);
}

// newPos is a result rather than a setting: VisitSelf overwrites it with the start position it has
// just placed. It keeps its former value when no start is placed.
PMR_REFLECT(TransformDOLocalMoveX_Variant, TweenActionNode)
{
    PMR_FIELD(initialBeginValue);
    PMR_FIELD(beginValue);
    PMR_FIELD(endValue);
    PMR_FIELD(duration);
    PMR_FIELD(snapping);
    PMR_FIELD(newPos);
}

PMR_REFLECT(TransformDOLocalMoveY_Variant, TweenActionNode)
{
    PMR_FIELD(initialBeginValue);
    PMR_FIELD(beginValue);
    PMR_FIELD(endValue);
    PMR_FIELD(duration);
    PMR_FIELD(snapping);
    PMR_FIELD(newPos);
}

PMR_REFLECT(TransformDOJump, TweenActionNode)
{
    PMR_FIELD(endValue);
    PMR_FIELD(jumpPower);
    PMR_FIELD(numJumps);
    PMR_FIELD(duration);
    PMR_FIELD(snapping);
}

PMR_REFLECT(TransformDOLocalJump, TweenActionNode)
{
    PMR_FIELD(endValue);
    PMR_FIELD(jumpPower);
    PMR_FIELD(numJumps);
    PMR_FIELD(duration);
    PMR_FIELD(snapping);
}

PMR_REFLECT(TransformDOPath, TweenActionNode)
{
    PMR_FIELD(path);
    PMR_FIELD(duration);
    PMR_FIELD(pathType);
    PMR_FIELD(pathMode);
    PMR_FIELD(resolution);
    PMR_FIELD(gizmoColor);
}

PMR_REFLECT(TransformDOLocalPath, TweenActionNode)
{
    PMR_FIELD(path);
    PMR_FIELD(duration);
    PMR_FIELD(pathType);
    PMR_FIELD(pathMode);
    PMR_FIELD(resolution);
    PMR_FIELD(gizmoColor);
}

// The two rotation nodes with a mode pass it on to their shortcuts. The quaternion nodes further
// down have no such field.
PMR_REFLECT(TransformDORotate, TweenActionNode)
{
    PMR_FIELD(endValue);
    PMR_FIELD(duration);
    PMR_FIELD(mode);
}

PMR_REFLECT(TransformDOLocalRotate, TweenActionNode)
{
    PMR_FIELD(endValue);
    PMR_FIELD(duration);
    PMR_FIELD(mode);
}

PMR_REFLECT(TransformDORotateQuaternion, TweenActionNode)
{
    PMR_FIELD(endValue);
    PMR_FIELD(duration);
}

PMR_REFLECT(TransformDOLocalRotateQuaternion, TweenActionNode)
{
    PMR_FIELD(endValue);
    PMR_FIELD(duration);
}

PMR_REFLECT(TransformDOLookAt, TweenActionNode)
{
    PMR_FIELD(towards);
    PMR_FIELD(duration);
    PMR_FIELD(axisConstraint);
    PMR_FIELD(up);
}

PMR_REFLECT(TransformDODynamicLookAt, TweenActionNode)
{
    PMR_FIELD(towards);
    PMR_FIELD(duration);
    PMR_FIELD(axisConstraint);
    PMR_FIELD(up);
}

PMR_REFLECT(TransformDOScale, TweenActionNode)
{
    PMR_FIELD(initialBeginValue);
    PMR_FIELD(beginValue);
    PMR_FIELD(endValue);
    PMR_FIELD(duration);
}

PMR_REFLECT(TransformDOScaleX, TweenActionNode)
{
    PMR_FIELD(endValue);
    PMR_FIELD(duration);
}

PMR_REFLECT(TransformDOScaleY, TweenActionNode)
{
    PMR_FIELD(endValue);
    PMR_FIELD(duration);
}

PMR_REFLECT(TransformDOScaleZ, TweenActionNode)
{
    PMR_FIELD(endValue);
    PMR_FIELD(duration);
}

PMR_REFLECT(TransformDOPunchPosition, TweenActionNode)
{
    PMR_FIELD(punch);
    PMR_FIELD(duration);
    PMR_FIELD(vibrato);
    PMR_FIELD(elasticity);
    PMR_FIELD(snapping);
}

PMR_REFLECT(TransformDOPunchRotation, TweenActionNode)
{
    PMR_FIELD(punch);
    PMR_FIELD(duration);
    PMR_FIELD(vibrato);
    PMR_FIELD(elasticity);
}

PMR_REFLECT(TransformDOPunchScale, TweenActionNode)
{
    PMR_FIELD(punch);
    PMR_FIELD(duration);
    PMR_FIELD(vibrato);
    PMR_FIELD(elasticity);
}

PMR_REFLECT(TransformDOBlendablePunchRotation, TweenActionNode)
{
    PMR_FIELD(punch);
    PMR_FIELD(duration);
    PMR_FIELD(vibrato);
    PMR_FIELD(elasticity);
}

PMR_REFLECT(TransformDOShakePosition, TweenActionNode)
{
    PMR_FIELD(duration);
    PMR_FIELD(strength);
    PMR_FIELD(vibrato);
    PMR_FIELD(randomness);
    PMR_FIELD(snapping);
    PMR_FIELD(fadeOut);
}

// Rotation and scale shakes have no snapping field, unlike the position shake above.
PMR_REFLECT(TransformDOShakeRotation, TweenActionNode)
{
    PMR_FIELD(duration);
    PMR_FIELD(strength);
    PMR_FIELD(vibrato);
    PMR_FIELD(randomness);
    PMR_FIELD(fadeOut);
}

PMR_REFLECT(TransformDOShakeScale, TweenActionNode)
{
    PMR_FIELD(duration);
    PMR_FIELD(strength);
    PMR_FIELD(vibrato);
    PMR_FIELD(randomness);
    PMR_FIELD(fadeOut);
}

// The blendable "By" nodes store an amount of change in byValue, where most other nodes store a
// goal in endValue.
PMR_REFLECT(TransformDOBlendableMoveBy, TweenActionNode)
{
    PMR_FIELD(byValue);
    PMR_FIELD(duration);
    PMR_FIELD(snapping);
}

PMR_REFLECT(TransformDOBlendableLocalMoveBy, TweenActionNode)
{
    PMR_FIELD(byValue);
    PMR_FIELD(duration);
    PMR_FIELD(snapping);
}

PMR_REFLECT(TransformDOBlendableRotateBy, TweenActionNode)
{
    PMR_FIELD(byValue);
    PMR_FIELD(duration);
    PMR_FIELD(mode);
}

PMR_REFLECT(TransformDOBlendableLocalRotateBy, TweenActionNode)
{
    PMR_FIELD(byValue);
    PMR_FIELD(duration);
    PMR_FIELD(mode);
}

PMR_REFLECT(TransformDOBlendableScaleBy, TweenActionNode)
{
    PMR_FIELD(byValue);
    PMR_FIELD(duration);
}

namespace
{

/// A straight tween of one value of a component that has no shortcut of its own. Made on none, it does nothing.
template <class T, class C>
Tween ValueTween(const Ref<C>& component, auto read, auto write, T endValue, float duration, bool snapping = false)
{
    // Both lambdas capture this weak reference, so a tween that is still running does not keep its
    // component alive.
    const Weak<C> weak = component;
    // Once the component is gone the reader gives a value-initialised T, for example 0 for a
    // float, instead of touching a dead object.
    Tween tween = Tweens::To<T>([weak, read]() { return weak ? read(*weak.Lock()) : T{}; },
                                [weak, write](T value) {
                                    // The lock is held in a local for the whole write, so the
                                    // component cannot be destroyed halfway through it. If it is
                                    // already gone, the value is dropped.
                                    if (const Ref<C> held = weak.Lock())
                                    {
                                        write(*held, value);
                                    }
                                },
                                endValue, duration);
    // The tween is built even when there is no component, then killed before it is returned.
    // Callers thus always get a Tween back and need no null test of their own before calling this
    // helper.
    if (!component)
    {
        tween.Kill();
        return tween;
    }
    // Only a tween with a real component reaches this line, so the target set here is never none.
    return tween.SetTarget(component).SetSnapping(snapping);
}

// Tweens a colour by a difference instead of towards a goal. The difference is worked out once,
// from the colour the component has at the time of the call, and goes to ShapedTweens::Blend with
// weakly held accessors like those of ValueTween.
template <class C>
Tween BlendColor(const Ref<C>& component, auto read, auto write, Color endValue, float duration)
{
    const Weak<C> weak = component;
    // With a current red of 0.25 and an end red of 1, the red part of the difference is 0.75. A
    // change of the colour after this line does not alter the difference. The test on the
    // component is needed because read dereferences it here, before the check for none further
    // down.
    const Color by = component ? endValue - read(*component) : Color();
    Tween tween = ShapedTweens::Blend<Color>([weak, read]() { return weak ? read(*weak.Lock()) : Color(); },
                                             [weak, write](Color value) {
                                                 if (const Ref<C> held = weak.Lock())
                                                 {
                                                     write(*held, value);
                                                 }
                                             },
                                             by, duration);
    // The same ending as in ValueTween: no component means a killed tween and no target.
    if (!component)
    {
        tween.Kill();
        return tween;
    }
    return tween.SetTarget(component);
}

/// A whole-number counter or a text reveal, written through a setter of the component's text.
template <class C>
Tween TextOf(const Ref<C>& component, auto read, auto write, auto make)
{
    // Weak again, for the reason given in ValueTween: the text may be destroyed while the tween is
    // still running.
    const Weak<C> weak = component;
    // make receives the finished getter and setter and decides which kind of text tween to build.
    // It is called right here, before TextOf returns, which is why the callers' lambdas may
    // capture the node's fields by reference. A getter whose text is gone gives an empty string.
    Tween tween = make([weak, read]() { return weak ? read(*weak.Lock()) : std::string(); },
                       [weak, write](std::string value) {
                           if (const Ref<C> held = weak.Lock())
                           {
                               // The string is passed by value and moved on, so a long text is not
                               // copied again at this step.
                               write(*held, std::move(value));
                           }
                       });
    if (!component)
    {
        tween.Kill();
        return tween;
    }
    return tween.SetTarget(component);
}

// These four small adapters hide a difference between the text classes: Text exposes its string as
// a field and MeshText through a function, while both are written with setText. TextOf can then
// treat them alike.
const auto k_TextString = [](Text& t) { return t.text; };
const auto k_SetTextString = [](Text& t, std::string value) { t.setText(std::move(value)); };
const auto k_MeshString = [](MeshText& t) { return t.text(); };
const auto k_SetMeshString = [](MeshText& t, std::string value) { t.setText(std::move(value)); };

// Packs the separate shake fields of a node into one settings value. The single strength is
// repeated on each axis, so 2 becomes {2, 2, 2}, and a node cannot shake one axis harder than
// another.
ShakeSettings Shake(float strength, int vibrato, float randomness, bool fadeOut)
{
    return {
        .strength = {strength, strength, strength}, .vibrato = vibrato, .randomness = randomness, .fadeOut = fadeOut};
}

// Chooses the material accessors from the value type at compile time, so the type named by the
// caller must suit the kind of shader property that the name refers to.
template <class T>
Tween MaterialTween(const Ref<Material>& material, const std::string& property, T endValue, float duration)
{
    // The property is built from its name once, and each lambda keeps a copy, so the updates of
    // the tween do not build it again.
    const ShaderProperty id(property);
    if constexpr (std::is_same_v<T, float>)
    {
        return ValueTween<float>(
            material, [id](Material& m) { return m.GetFloat(id); }, [id](Material& m, float v) { m.SetFloat(id, v); },
            endValue, duration);
    }
    else if constexpr (std::is_same_v<T, Color>)
    {
        return ValueTween<Color>(
            material, [id](Material& m) { return m.GetColor(id); }, [id](Material& m, Color v) { m.SetColor(id, v); },
            endValue, duration);
    }
    else
    {
        // Any type other than float and Color ends up in this branch and is tweened as a Vector4,
        // so T has to convert to one.
        return ValueTween<Vector4>(
            material, [id](Material& m) { return m.GetVector(id); },
            [id](Material& m, Vector4 v) { m.SetVector(id, v); }, endValue, duration);
    }
}

} // namespace

// Canvas groups, graphics and images.

Tween CanvasGroupDOFade::VisitSelf(Tween, TweenGraph&, const Ref<TweenGraphTarget>& target)
{
    // A visit needs a target, since it is dereferenced at once. A target without a canvas group is
    // fine.
    const Ref<CanvasGroup> group = target->canvasGroup();
    // The start value is written during the visit itself, before the tween is built. With
    // beginValue 0, endValue 1 and a group now at 0.5, the alpha drops to 0 here. With the flag
    // off, it stays at 0.5 and the fade sets out from the group's own alpha.
    if (initialBeginValue && group)
    {
        group->alpha = beginValue;
    }
    // A missing group needs no branch here, because ValueTween answers it with a killed tween.
    return ValueTween<float>(
        group, [](CanvasGroup& g) { return g.alpha; }, [](CanvasGroup& g, float a) { g.alpha = a; }, endValue,
        duration);
}

void CanvasGroupDOFade::SetToEndValue(const Ref<TweenGraphTarget>& target)
{
    // The target is tested before its group is fetched, so a missing target or a missing group
    // leaves everything as it was. The other SetToEndValue methods use the same guard.
    if (const Ref<CanvasGroup> group = target ? target->canvasGroup() : nullptr)
    {
        group->alpha = endValue;
    }
}

Tween GraphicDOColor::VisitSelf(Tween, TweenGraph&, const Ref<TweenGraphTarget>& target)
{
    return DOColor(target->graphic(), endValue, duration);
}

void GraphicDOColor::SetToEndValue(const Ref<TweenGraphTarget>& target)
{
    if (const Ref<Graphic> graphic = target ? target->graphic() : nullptr)
    {
        // The whole colour is replaced, alpha included. GraphicDOFade is the node that leaves red,
        // green and blue alone.
        graphic->color = endValue;
    }
}

Tween GraphicDOBlendableColor::VisitSelf(Tween, TweenGraph&, const Ref<TweenGraphTarget>& target)
{
    return DOBlendableColor(target->graphic(), endValue, duration);
}

void GraphicDOBlendableColor::SetToEndValue(const Ref<TweenGraphTarget>& target)
{
    if (const Ref<Graphic> graphic = target ? target->graphic() : nullptr)
    {
        // The end colour is written outright, not added as a difference, so whatever other tweens
        // have blended into the colour is replaced.
        graphic->color = endValue;
    }
}

Tween GraphicDOFade::VisitSelf(Tween, TweenGraph&, const Ref<TweenGraphTarget>& target)
{
    return DOFade(target->graphic(), endValue, duration);
}

void GraphicDOFade::SetToEndValue(const Ref<TweenGraphTarget>& target)
{
    if (const Ref<Graphic> graphic = target ? target->graphic() : nullptr)
    {
        // Only the alpha changes. A colour of (1, 0.5, 0, 1) with an endValue of 0 becomes (1,
        // 0.5, 0, 0).
        graphic->color.a = endValue;
    }
}

Tween ImageDOColor::VisitSelf(Tween, TweenGraph&, const Ref<TweenGraphTarget>& target)
{
    return DOColor(target->image(), endValue, duration);
}

void ImageDOColor::SetToEndValue(const Ref<TweenGraphTarget>& target)
{
    if (const Ref<Image> image = target ? target->image() : nullptr)
    {
        image->color = endValue;
    }
}

Tween ImageDOBlendableColor::VisitSelf(Tween, TweenGraph&, const Ref<TweenGraphTarget>& target)
{
    return DOBlendableColor(target->image(), endValue, duration);
}

void ImageDOBlendableColor::SetToEndValue(const Ref<TweenGraphTarget>& target)
{
    if (const Ref<Image> image = target ? target->image() : nullptr)
    {
        // This ends exactly like ImageDOColor: the jump to the end makes no difference between a
        // blended tween and a plain one.
        image->color = endValue;
    }
}

Tween ImageDOFade::VisitSelf(Tween, TweenGraph&, const Ref<TweenGraphTarget>& target)
{
    return DOFade(target->image(), endValue, duration);
}

void ImageDOFade::SetToEndValue(const Ref<TweenGraphTarget>& target)
{
    if (const Ref<Image> image = target ? target->image() : nullptr)
    {
        image->color.a = endValue;
    }
}

Tween ImageDOFillAmount::VisitSelf(Tween, TweenGraph&, const Ref<TweenGraphTarget>& target)
{
    return DOFillAmount(target->image(), endValue, duration);
}

void ImageDOFillAmount::SetToEndValue(const Ref<TweenGraphTarget>& target)
{
    if (const Ref<Image> image = target ? target->image() : nullptr)
    {
        // The fill goes through its setter here and in the variant below, while the colours of an
        // image are assigned directly as a field.
        image->setFillAmount(endValue);
    }
}

Tween ImageDOFillAmount_Variant::VisitSelf(Tween, TweenGraph&, const Ref<TweenGraphTarget>& target)
{
    const Ref<Image> image = target->image();
    // The start fill is applied on every visit that finds an image, with no flag to turn it off.
    // With beginValue 0 and endValue 1, an image filled to 0.7 is emptied here before its tween is
    // made. The local reference also makes sure that the image prepared here is the one that is
    // tweened.
    if (image)
    {
        image->setFillAmount(beginValue);
    }
    return DOFillAmount(image, endValue, duration);
}

Tween ImageDOGradientColor::VisitSelf(Tween, TweenGraph&, const Ref<TweenGraphTarget>& target)
{
    return DOGradientColor(target->image(), gradient, duration);
}

void ImageDOGradientColor::SetToEndValue(const Ref<TweenGraphTarget>& target)
{
    const Ref<Image> image = target ? target->image() : nullptr;
    // back() on an empty list is undefined, so a gradient without colour keys leaves the image
    // unchanged. Otherwise the last key in list order wins, whatever its time: keys of red, green
    // and blue leave the image blue.
    if (image && !gradient.colorKeys.empty())
    {
        image->color = gradient.colorKeys.back().color;
    }
}

// Layout elements.

namespace
{

/// One pair of an element's sizes, read and set through its properties so that a change marks the layout.
template <float (LayoutElement::*GetWidth)() const, void (LayoutElement::*SetWidth)(float),
          float (LayoutElement::*GetHeight)() const, void (LayoutElement::*SetHeight)(float)>
struct LayoutSizes
{
    // The accessors are template arguments, so each pair of sizes gets its own type and the choice
    // costs nothing at run time. x stands for the width and y for the height, here and in Set.
    static Vector2 Get(const LayoutElement& e) { return {(e.*GetWidth)(), (e.*GetHeight)()}; }
    static void Set(LayoutElement& e, Vector2 v)
    {
        (e.*SetWidth)(v.x);
        (e.*SetHeight)(v.y);
    }
};
using FlexibleSizes = LayoutSizes<&LayoutElement::flexibleWidth, &LayoutElement::setFlexibleWidth,
                                  &LayoutElement::flexibleHeight, &LayoutElement::setFlexibleHeight>;
using MinSizes = LayoutSizes<&LayoutElement::minWidth, &LayoutElement::setMinWidth, &LayoutElement::minHeight,
                             &LayoutElement::setMinHeight>;
using PreferredSizes = LayoutSizes<&LayoutElement::preferredWidth, &LayoutElement::setPreferredWidth,
                                   &LayoutElement::preferredHeight, &LayoutElement::setPreferredHeight>;

// Sizes is one of the three aliases above and decides which pair is tweened. Both numbers move in
// a single Vector2 tween, so width and height share one duration and one snapping setting.
template <class Sizes>
Tween LayoutSize(const Ref<LayoutElement>& element, Vector2 endValue, float duration, bool snapping)
{
    return ValueTween<Vector2>(
        element, [](LayoutElement& e) { return Sizes::Get(e); }, [](LayoutElement& e, Vector2 v) { Sizes::Set(e, v); },
        endValue, duration, snapping);
}

// The counterpart of LayoutSize for the instant jump. It writes endValue as given and takes no
// snapping, so fractions are kept even on a node that snaps its tween.
template <class Sizes>
void SetLayoutSize(const Ref<TweenGraphTarget>& target, Vector2 endValue)
{
    if (const Ref<LayoutElement> element = target ? target->layoutElement() : nullptr)
    {
        Sizes::Set(*element, endValue);
    }
}

} // namespace

Tween LayoutElementDOFlexibleSize::VisitSelf(Tween, TweenGraph&, const Ref<TweenGraphTarget>& target)
{
    // The alias here has to match the one in SetToEndValue below, otherwise the tween and the jump
    // would work on different sizes. The same holds for the next two nodes.
    return LayoutSize<FlexibleSizes>(target->layoutElement(), endValue, duration, snapping);
}

void LayoutElementDOFlexibleSize::SetToEndValue(const Ref<TweenGraphTarget>& target)
{
    SetLayoutSize<FlexibleSizes>(target, endValue);
}

Tween LayoutElementDOMinSize::VisitSelf(Tween, TweenGraph&, const Ref<TweenGraphTarget>& target)
{
    return LayoutSize<MinSizes>(target->layoutElement(), endValue, duration, snapping);
}

void LayoutElementDOMinSize::SetToEndValue(const Ref<TweenGraphTarget>& target)
{
    SetLayoutSize<MinSizes>(target, endValue);
}

Tween LayoutElementDOPreferredSize::VisitSelf(Tween, TweenGraph&, const Ref<TweenGraphTarget>& target)
{
    return LayoutSize<PreferredSizes>(target->layoutElement(), endValue, duration, snapping);
}

void LayoutElementDOPreferredSize::SetToEndValue(const Ref<TweenGraphTarget>& target)
{
    SetLayoutSize<PreferredSizes>(target, endValue);
}

// Materials.

Tween MaterialDOColor::VisitSelf(Tween, TweenGraph&, const Ref<TweenGraphTarget>& target)
{
    // GetMaterial comes from the base class and follows targetType. It gives none when the target
    // lacks that graphic, and MaterialTween then returns a killed tween.
    return MaterialTween<Color>(GetMaterial(target), property, endValue, duration);
}

Tween MaterialDOBlendableColor::VisitSelf(Tween, TweenGraph&, const Ref<TweenGraphTarget>& target)
{
    const ShaderProperty id(property);
    // The material's current colour is read during this call to get the difference, so the outcome
    // depends on the colour at the time of the visit.
    return BlendColor(
        GetMaterial(target), [id](Material& m) { return m.GetColor(id); },
        [id](Material& m, Color c) { m.SetColor(id, c); }, endValue, duration);
}

Tween MaterialDOFade::VisitSelf(Tween, TweenGraph&, const Ref<TweenGraphTarget>& target)
{
    const ShaderProperty id(property);
    return ValueTween<float>(
        GetMaterial(target), [id](Material& m) { return m.GetColor(id).a; },
        [id](Material& m, float a) {
            // The alpha is written as part of a whole colour, which is read afresh on each update.
            // Changes that something else makes to red, green or blue during the fade therefore
            // survive. A material at (0.2, 0.4, 0.6, 1) with a equal to 0.5 becomes (0.2, 0.4,
            // 0.6, 0.5).
            Color color = m.GetColor(id);
            color.a = a;
            m.SetColor(id, color);
        },
        endValue, duration);
}

Tween MaterialDOFloat::VisitSelf(Tween, TweenGraph&, const Ref<TweenGraphTarget>& target)
{
    // The explicit float selects GetFloat and SetFloat in MaterialTween.
    return MaterialTween<float>(GetMaterial(target), property, endValue, duration);
}

Tween MaterialDOOffset::VisitSelf(Tween, TweenGraph&, const Ref<TweenGraphTarget>& target)
{
    const ShaderProperty id(property);
    // The offset belongs to a texture, so property must name a texture property here and not a
    // colour or a number. MaterialTween has no branch for this, which is why the accessors are
    // spelled out.
    return ValueTween<Vector2>(
        GetMaterial(target), [id](Material& m) { return m.GetTextureOffset(id); },
        [id](Material& m, Vector2 v) { m.SetTextureOffset(id, v); }, endValue, duration);
}

Tween MaterialDOTiling::VisitSelf(Tween, TweenGraph&, const Ref<TweenGraphTarget>& target)
{
    const ShaderProperty id(property);
    // Tiling is the texture's scale. As with the offset, property has to name a texture.
    return ValueTween<Vector2>(
        GetMaterial(target), [id](Material& m) { return m.GetTextureScale(id); },
        [id](Material& m, Vector2 v) { m.SetTextureScale(id, v); }, endValue, duration);
}

Tween MaterialDOVector::VisitSelf(Tween, TweenGraph&, const Ref<TweenGraphTarget>& target)
{
    return MaterialTween<Vector4>(GetMaterial(target), property, endValue, duration);
}

// Rectangle transforms.

Tween RectTransformDOAnchorMax::VisitSelf(Tween, TweenGraph&, const Ref<TweenGraphTarget>& target)
{
    return DOAnchorMax(target->rectTransform(), endValue, duration, snapping);
}

Tween RectTransformDOAnchorMin::VisitSelf(Tween, TweenGraph&, const Ref<TweenGraphTarget>& target)
{
    return DOAnchorMin(target->rectTransform(), endValue, duration, snapping);
}

Tween RectTransformDOAnchorPos::VisitSelf(Tween, TweenGraph&, const Ref<TweenGraphTarget>& target)
{
    return DOAnchorPos(target->rectTransform(), endValue, duration, snapping);
}

void RectTransformDOAnchorPos::SetToEndValue(const Ref<TweenGraphTarget>& target)
{
    if (const Ref<RectTransform> rect = target ? target->rectTransform() : nullptr)
    {
        // The end position is written exactly as stored. snapping affects only the tween, so an
        // endValue of 10.5 stays 10.5 here.
        rect->anchoredPosition = endValue;
    }
}

Tween RectTransformDOAnchorPos3D::VisitSelf(Tween, TweenGraph&, const Ref<TweenGraphTarget>& target)
{
    return DOAnchorPos3D(target->rectTransform(), endValue, duration, snapping);
}

Tween RectTransformDOAnchorPos3DX::VisitSelf(Tween, TweenGraph&, const Ref<TweenGraphTarget>& target)
{
    return DOAnchorPos3DX(target->rectTransform(), endValue, duration, snapping);
}

Tween RectTransformDOAnchorPos3DY::VisitSelf(Tween, TweenGraph&, const Ref<TweenGraphTarget>& target)
{
    return DOAnchorPos3DY(target->rectTransform(), endValue, duration, snapping);
}

Tween RectTransformDOAnchorPos3DZ::VisitSelf(Tween, TweenGraph&, const Ref<TweenGraphTarget>& target)
{
    return DOAnchorPos3DZ(target->rectTransform(), endValue, duration, snapping);
}

namespace
{

/// The start placement of one axis of the anchored position.
void PlaceStart(const Ref<RectTransform>& rect, DOAnchorPosIntialMode mode, float offset, int axis)
{
    // The callers pass on whatever the target gives them, so a missing rectangle is dealt with
    // here, before the reference below is taken.
    if (!rect)
    {
        return;
    }
    // This is a reference into the rectangle, so the assignments below move it at once. Axis 0 is
    // x and 1 is y; the other axis is left alone.
    float& value = rect->anchoredPosition[axis];
    switch (mode)
    {
    case DOAnchorPosIntialMode::SizeDelta:
        // With a size delta of 100 and an offset of 10, the start is 110.
        value = rect->sizeDelta[axis] + offset;
        break;
    case DOAnchorPosIntialMode::NegSizeDelta:
        // The sign applies to the sum, so the same 100 and 10 give -110 and not -90. A positive
        // offset thus pushes the start further out on either side.
        value = -(rect->sizeDelta[axis] + offset);
        break;
    case DOAnchorPosIntialMode::AnchorPos:
        // This mode is relative to the present position: 30 with an offset of 10 becomes 40. Each
        // visit adds the offset again to wherever the rectangle is by then.
        value = value + offset;
        break;
    // None comes here, as does a value outside the enumeration, and the rectangle keeps its
    // position.
    default:
        break;
    }
}

} // namespace

Tween RectTransformDOAnchorPosX::VisitSelf(Tween, TweenGraph&, const Ref<TweenGraphTarget>& target)
{
    const Ref<RectTransform> rect = target->rectTransform();
    // The start has to be placed before the tween is made, so that the shortcut is handed a
    // rectangle already in its start position. A rectangle on None simply tweens from where it is.
    PlaceStart(rect, initialMode, initialOffet, 0);
    return DOAnchorPosX(rect, endValue, duration, snapping);
}

Tween RectTransformDOAnchorPosY::VisitSelf(Tween, TweenGraph&, const Ref<TweenGraphTarget>& target)
{
    const Ref<RectTransform> rect = target->rectTransform();
    // The same steps as for X, with index 1 for the vertical axis and this node's own offset
    // field.
    PlaceStart(rect, initialMode, initialOffset, 1);
    return DOAnchorPosY(rect, endValue, duration, snapping);
}

Tween RectTransformDOJumpAnchorPos::VisitSelf(Tween, TweenGraph&, const Ref<TweenGraphTarget>& target)
{
    return DOJumpAnchorPos(target->rectTransform(), endValue, jumpPower, numJumps, duration, snapping);
}

Tween RectTransformDOPivot::VisitSelf(Tween, TweenGraph&, const Ref<TweenGraphTarget>& target)
{
    return DOPivot(target->rectTransform(), endValue, duration);
}

Tween RectTransformDOPivotX::VisitSelf(Tween, TweenGraph&, const Ref<TweenGraphTarget>& target)
{
    return DOPivotX(target->rectTransform(), endValue, duration);
}

Tween RectTransformDOPivotY::VisitSelf(Tween, TweenGraph&, const Ref<TweenGraphTarget>& target)
{
    return DOPivotY(target->rectTransform(), endValue, duration);
}

Tween RectTransformDOPunchAnchorPos::VisitSelf(Tween, TweenGraph&, const Ref<TweenGraphTarget>& target)
{
    return DOPunchAnchorPos(target->rectTransform(), punch, duration, vibrato, elasticity, snapping);
}

Tween RectTransformDOShakeAnchorPos::VisitSelf(Tween, TweenGraph&, const Ref<TweenGraphTarget>& target)
{
    // Shake bundles strength, vibrato, randomness and fadeOut, while the duration and snapping
    // stay separate arguments of the shortcut.
    return DOShakeAnchorPos(target->rectTransform(), duration, Shake(strength, vibrato, randomness, fadeOut), snapping);
}

Tween RectTransformDOShapeCircle::VisitSelf(Tween, TweenGraph&, const Ref<TweenGraphTarget>& target)
{
    return DOShapeCircle(target->rectTransform(), center, endValueDegrees, duration, relativeCenter, snapping);
}

Tween RectTransformDOSizeDelta::VisitSelf(Tween, TweenGraph&, const Ref<TweenGraphTarget>& target)
{
    return DOSizeDelta(target->rectTransform(), endValue, duration, snapping);
}

Tween RectTransformDOSizeDelta_Variant::VisitSelf(Tween, TweenGraph&, const Ref<TweenGraphTarget>& target)
{
    const Ref<RectTransform> rect = target->rectTransform();
    // The start size is set on every visit that finds a rectangle and replaces both width and
    // height. A missing one is passed on to the shortcut unchanged.
    if (rect)
    {
        rect->sizeDelta = beginValue;
    }
    return DOSizeDelta(rect, endValue, duration, snapping);
}

// Scroll views and sliders.

Tween ScrollRectDOHorizontalNormalizedPos::VisitSelf(Tween, TweenGraph&, const Ref<TweenGraphTarget>& target)
{
    // The position is read from a field but written through the setter, so each step of the tween
    // goes through the scroll view's own code. The vertical node does the same.
    return ValueTween<float>(
        target->scrollRect(), [](ScrollRect& s) { return s.horizontalNormalizedPosition; },
        [](ScrollRect& s, float v) { s.setHorizontalNormalizedPosition(v); }, endValue, duration, snapping);
}

Tween ScrollRectDOVerticalNormalizedPos::VisitSelf(Tween, TweenGraph&, const Ref<TweenGraphTarget>& target)
{
    return ValueTween<float>(
        target->scrollRect(), [](ScrollRect& s) { return s.verticalNormalizedPosition; },
        [](ScrollRect& s, float v) { s.setVerticalNormalizedPosition(v); }, endValue, duration, snapping);
}

Tween ScrollRectDONormalizedPos::VisitSelf(Tween, TweenGraph&, const Ref<TweenGraphTarget>& target)
{
    // Both axes travel in one tween here, so they share a duration. Separate timings call for the
    // two single-axis nodes instead.
    return ValueTween<Vector2>(
        target->scrollRect(), [](ScrollRect& s) { return s.normalizedPosition(); },
        [](ScrollRect& s, Vector2 v) { s.setNormalizedPosition(v); }, endValue, duration, snapping);
}

Tween SliderDOValue::VisitSelf(Tween, TweenGraph&, const Ref<TweenGraphTarget>& target)
{
    return DOValue(target->slider(), endValue, duration, snapping);
}

// Legacy texts and text-mesh texts.

Tween TextDOColor::VisitSelf(Tween, TweenGraph&, const Ref<TweenGraphTarget>& target)
{
    return DOColor(target->text(), endValue, duration);
}

Tween TextDOBlendableColor::VisitSelf(Tween, TweenGraph&, const Ref<TweenGraphTarget>& target)
{
    return DOBlendableColor(target->text(), endValue, duration);
}

Tween TextDOFade::VisitSelf(Tween, TweenGraph&, const Ref<TweenGraphTarget>& target)
{
    return DOFade(target->text(), endValue, duration);
}

Tween TextDOCounter::VisitSelf(Tween, TweenGraph&, const Ref<TweenGraphTarget>& target)
{
    // The getter is left unnamed and unused: the count runs from fromValue to endValue whatever
    // the text shows at the moment. Capturing by reference is fine, because TextOf calls this
    // lambda before it returns.
    return TextOf(target->text(), k_TextString, k_SetTextString, [&](auto, auto setter) {
        return ShapedTweens::Counter(std::move(setter), fromValue, endValue, addThousandsSeparator, duration);
    });
}

Tween TextDOText::VisitSelf(Tween, TweenGraph&, const Ref<TweenGraphTarget>& target)
{
    return TextOf(target->text(), k_TextString, k_SetTextString, [&](auto getter, auto setter) {
        // Unlike the counter, the text reveal takes the getter as well as the setter, so it has
        // access to the string already shown.
        return ShapedTweens::Text(std::move(getter), std::move(setter), endValue, richTextEnabled, scrambleMode,
                                  scrambleChars, duration);
    });
}

Tween TextMeshDOColor::VisitSelf(Tween, TweenGraph&, const Ref<TweenGraphTarget>& target)
{
    return DOColor(target->textMeshUI(), endValue, duration);
}

Tween TextMeshDOBlendableColor::VisitSelf(Tween, TweenGraph&, const Ref<TweenGraphTarget>& target)
{
    return DOBlendableColor(target->textMeshUI(), endValue, duration);
}

void TextMeshDOBlendableColor::SetToEndValue(const Ref<TweenGraphTarget>& target)
{
    // Of the text and text-mesh nodes here, this is the only one with a jump to its end value. It
    // replaces the whole colour, alpha included.
    if (const Ref<MeshText> text = target ? target->textMeshUI() : nullptr)
    {
        text->color = endValue;
    }
}

Tween TextMeshDOFade::VisitSelf(Tween, TweenGraph&, const Ref<TweenGraphTarget>& target)
{
    return DOFade(target->textMeshUI(), endValue, duration);
}

Tween TextMeshDOCounter::VisitSelf(Tween, TweenGraph&, const Ref<TweenGraphTarget>& target)
{
    // The same counter as TextDOCounter, with the adapters for MeshText in place of those for
    // Text.
    return TextOf(target->textMeshUI(), k_MeshString, k_SetMeshString, [&](auto, auto setter) {
        return ShapedTweens::Counter(std::move(setter), fromValue, endValue, addThousandsSeparator, duration);
    });
}

Tween TextMeshDOText::VisitSelf(Tween, TweenGraph&, const Ref<TweenGraphTarget>& target)
{
    return TextOf(target->textMeshUI(), k_MeshString, k_SetMeshString, [&](auto getter, auto setter) {
        return ShapedTweens::Text(std::move(getter), std::move(setter), endValue, richTextEnabled, scrambleMode,
                                  scrambleChars, duration);
    });
}

// Transforms.

Tween TransformDOMove::VisitSelf(Tween, TweenGraph&, const Ref<TweenGraphTarget>& target)
{
    return DOMove(target->transform, endValue, duration, snapping);
}

Tween TransformDOLocalMove::VisitSelf(Tween, TweenGraph&, const Ref<TweenGraphTarget>& target)
{
    return DOLocalMove(target->transform, endValue, duration, snapping);
}

void TransformDOLocalMove::SetToEndValue(const Ref<TweenGraphTarget>& target)
{
    // The target and its transform are tested separately, since transform is a member of the
    // target and can only be looked at once the target is known to exist.
    if (target && target->transform)
    {
        // The position is relative to the parent, matching DOLocalMove in the visit. The
        // world-space TransformDOMove has no jump of its own here.
        target->transform->setLocalPosition(endValue);
    }
}

Tween TransformDOMoveX::VisitSelf(Tween, TweenGraph&, const Ref<TweenGraphTarget>& target)
{
    return DOMoveX(target->transform, endValue, duration, snapping);
}

Tween TransformDOMoveY::VisitSelf(Tween, TweenGraph&, const Ref<TweenGraphTarget>& target)
{
    return DOMoveY(target->transform, endValue, duration, snapping);
}

Tween TransformDOMoveZ::VisitSelf(Tween, TweenGraph&, const Ref<TweenGraphTarget>& target)
{
    return DOMoveZ(target->transform, endValue, duration, snapping);
}

Tween TransformDOLocalMoveX::VisitSelf(Tween, TweenGraph&, const Ref<TweenGraphTarget>& target)
{
    return DOLocalMoveX(target->transform, endValue, duration, snapping);
}

Tween TransformDOLocalMoveY::VisitSelf(Tween, TweenGraph&, const Ref<TweenGraphTarget>& target)
{
    return DOLocalMoveY(target->transform, endValue, duration, snapping);
}

Tween TransformDOLocalMoveZ::VisitSelf(Tween, TweenGraph&, const Ref<TweenGraphTarget>& target)
{
    return DOLocalMoveZ(target->transform, endValue, duration, snapping);
}

Tween TransformDOLocalMoveX_Variant::VisitSelf(Tween, TweenGraph&, const Ref<TweenGraphTarget>& target)
{
    // This binds to the target's own reference and makes no second one, so target has to stay
    // alive for the rest of the method.
    const Ref<Transform>& transform = target->transform;
    if (initialBeginValue && transform)
    {
        // The placement goes through a 2-vector, so the local z becomes 0.
        newPos = Vector2(beginValue, transform->localPosition().y);
        // With beginValue 50, a transform at local (10, 20, 5) is moved to (50, 20, 0). Only a
        // visit that places a start does this; with initialBeginValue off, z keeps its value.
        transform->setLocalPosition(Vector3(newPos.x, newPos.y, 0.0f));
    }
    return DOLocalMoveX(transform, endValue, duration, snapping);
}

Tween TransformDOLocalMoveY_Variant::VisitSelf(Tween, TweenGraph&, const Ref<TweenGraphTarget>& target)
{
    const Ref<Transform>& transform = target->transform;
    if (initialBeginValue && transform)
    {
        // Here x is kept and y comes from beginValue: a local position of (10, 20, 5) with a
        // beginValue of -30 ends up at (10, -30, 0). The depth is lost in the same way as in the X
        // variant.
        newPos = Vector2(transform->localPosition().x, beginValue);
        transform->setLocalPosition(Vector3(newPos.x, newPos.y, 0.0f));
    }
    return DOLocalMoveY(transform, endValue, duration, snapping);
}

Tween TransformDOJump::VisitSelf(Tween, TweenGraph&, const Ref<TweenGraphTarget>& target)
{
    return DOJump(target->transform, endValue, jumpPower, numJumps, duration, snapping);
}

Tween TransformDOLocalJump::VisitSelf(Tween, TweenGraph&, const Ref<TweenGraphTarget>& target)
{
    return DOLocalJump(target->transform, endValue, jumpPower, numJumps, duration, snapping);
}

Tween TransformDOPath::VisitSelf(Tween, TweenGraph&, const Ref<TweenGraphTarget>& target)
{
    return DOPath(target->transform, path, duration, pathType, pathMode, resolution, gizmoColor);
}

Tween TransformDOLocalPath::VisitSelf(Tween, TweenGraph&, const Ref<TweenGraphTarget>& target)
{
    return DOLocalPath(target->transform, path, duration, pathType, pathMode, resolution, gizmoColor);
}

Tween TransformDORotate::VisitSelf(Tween, TweenGraph&, const Ref<TweenGraphTarget>& target)
{
    return DORotate(target->transform, endValue, duration, mode);
}

Tween TransformDOLocalRotate::VisitSelf(Tween, TweenGraph&, const Ref<TweenGraphTarget>& target)
{
    return DOLocalRotate(target->transform, endValue, duration, mode);
}

Tween TransformDORotateQuaternion::VisitSelf(Tween, TweenGraph&, const Ref<TweenGraphTarget>& target)
{
    return DORotateQuaternion(target->transform, endValue, duration);
}

Tween TransformDOLocalRotateQuaternion::VisitSelf(Tween, TweenGraph&, const Ref<TweenGraphTarget>& target)
{
    return DOLocalRotateQuaternion(target->transform, endValue, duration);
}

Tween TransformDOLookAt::VisitSelf(Tween, TweenGraph&, const Ref<TweenGraphTarget>& target)
{
    return DOLookAt(target->transform, towards, duration, axisConstraint, up);
}

Tween TransformDODynamicLookAt::VisitSelf(Tween, TweenGraph&, const Ref<TweenGraphTarget>& target)
{
    // The arguments are the same as for TransformDOLookAt, and only the shortcut differs. A change
    // to the fields of one node probably concerns the other as well.
    return DODynamicLookAt(target->transform, towards, duration, axisConstraint, up);
}

Tween TransformDOScale::VisitSelf(Tween, TweenGraph&, const Ref<TweenGraphTarget>& target)
{
    // The scale is set during the visit and only if the flag asks for it. With beginValue (0, 0,
    // 0) and endValue (1, 1, 1), the object shrinks to nothing here and then grows to full size.
    // With the flag off, it grows or shrinks from its current scale.
    if (initialBeginValue && target->transform)
    {
        target->transform->setLocalScale(beginValue);
    }
    return DOScale(target->transform, endValue, duration);
}

void TransformDOScale::SetToEndValue(const Ref<TweenGraphTarget>& target)
{
    if (target && target->transform)
    {
        // Only endValue matters for the jump; beginValue and its flag are ignored.
        target->transform->setLocalScale(endValue);
    }
}

Tween TransformDOScaleX::VisitSelf(Tween, TweenGraph&, const Ref<TweenGraphTarget>& target)
{
    return DOScaleX(target->transform, endValue, duration);
}

Tween TransformDOScaleY::VisitSelf(Tween, TweenGraph&, const Ref<TweenGraphTarget>& target)
{
    return DOScaleY(target->transform, endValue, duration);
}

Tween TransformDOScaleZ::VisitSelf(Tween, TweenGraph&, const Ref<TweenGraphTarget>& target)
{
    return DOScaleZ(target->transform, endValue, duration);
}

Tween TransformDOPunchPosition::VisitSelf(Tween, TweenGraph&, const Ref<TweenGraphTarget>& target)
{
    return DOPunchPosition(target->transform, punch, duration, vibrato, elasticity, snapping);
}

Tween TransformDOPunchRotation::VisitSelf(Tween, TweenGraph&, const Ref<TweenGraphTarget>& target)
{
    return DOPunchRotation(target->transform, punch, duration, vibrato, elasticity);
}

Tween TransformDOPunchScale::VisitSelf(Tween, TweenGraph&, const Ref<TweenGraphTarget>& target)
{
    return DOPunchScale(target->transform, punch, duration, vibrato, elasticity);
}

Tween TransformDOBlendablePunchRotation::VisitSelf(Tween, TweenGraph&, const Ref<TweenGraphTarget>& target)
{
    // This takes the same four settings as TransformDOPunchRotation but goes to the blendable
    // shortcut.
    return DOBlendablePunchRotation(target->transform, punch, duration, vibrato, elasticity);
}

Tween TransformDOShakePosition::VisitSelf(Tween, TweenGraph&, const Ref<TweenGraphTarget>& target)
{
    // The one strength of the node applies to x, y and z alike, so this shakes in depth as well as
    // across.
    return DOShakePosition(target->transform, duration, Shake(strength, vibrato, randomness, fadeOut), snapping);
}

Tween TransformDOShakeRotation::VisitSelf(Tween, TweenGraph&, const Ref<TweenGraphTarget>& target)
{
    return DOShakeRotation(target->transform, duration, Shake(strength, vibrato, randomness, fadeOut));
}

Tween TransformDOShakeScale::VisitSelf(Tween, TweenGraph&, const Ref<TweenGraphTarget>& target)
{
    return DOShakeScale(target->transform, duration, Shake(strength, vibrato, randomness, fadeOut));
}

Tween TransformDOBlendableMoveBy::VisitSelf(Tween, TweenGraph&, const Ref<TweenGraphTarget>& target)
{
    // byValue is a distance to add, not a place to reach: 5 on x asks for a move of 5 from
    // wherever the transform is.
    return DOBlendableMoveBy(target->transform, byValue, duration, snapping);
}

Tween TransformDOBlendableLocalMoveBy::VisitSelf(Tween, TweenGraph&, const Ref<TweenGraphTarget>& target)
{
    return DOBlendableLocalMoveBy(target->transform, byValue, duration, snapping);
}

Tween TransformDOBlendableRotateBy::VisitSelf(Tween, TweenGraph&, const Ref<TweenGraphTarget>& target)
{
    return DOBlendableRotateBy(target->transform, byValue, duration, mode);
}

Tween TransformDOBlendableLocalRotateBy::VisitSelf(Tween, TweenGraph&, const Ref<TweenGraphTarget>& target)
{
    return DOBlendableLocalRotateBy(target->transform, byValue, duration, mode);
}

Tween TransformDOBlendableScaleBy::VisitSelf(Tween, TweenGraph&, const Ref<TweenGraphTarget>& target)
{
    // The amount is a change of scale, so a byValue of zero asks for no change, whereas an
    // endValue of zero in TransformDOScale shrinks the object to nothing.
    return DOBlendableScaleBy(target->transform, byValue, duration);
}

} // namespace Palomir::UITween
