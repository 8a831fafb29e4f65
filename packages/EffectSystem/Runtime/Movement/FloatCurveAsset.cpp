/*
 * Eases from one value to another by a life-time fraction, using either a preset ease or a keyed
 * curve. The static EasedValue makes that choice; the upward, downward and per-axis methods hand
 * it their own ease and curve, and the vector overloads combine the axis results.
 */
#include "EffectSystem/Runtime/Movement/FloatCurveAsset.h"

#include "Base/Reflection/Reflect.h"
#include "Engine/Maths/Vector2.h"

namespace Palomir::EffectSystem
{

PMR_REFLECT(FloatCurveAsset, SettingsAsset)
{
    PMR_FIELD(floatUpwardCurve);
    PMR_FIELD(floatDownwardCurve);
    PMR_FIELD(floatRate);
    PMR_FIELD(floatUpwardEase);
    PMR_FIELD(floatDownwardEase);
}

PMR_REFLECT(TweenCurveAsset, SettingsAsset)
{
    PMR_FIELD(enableX);
    PMR_FIELD(enableY);
    PMR_FIELD(enableZ);
    PMR_FIELD(animationCurveX);
    PMR_FIELD(animationCurveY);
    PMR_FIELD(animationCurveZ);
    PMR_FIELD(easeFuncX);
    PMR_FIELD(easeFuncY);
    PMR_FIELD(easeFuncZ);
}

float FloatCurveAsset::EasedValue(float from, float to, float lifetimePercentage, Ease ease,
                                  const AnimationCurve& curve)
{
    // The eases of both assets start out set, so a curve has no effect until its ease is changed
    // to Unset.
    if (ease != Ease::Unset)
    {
        return Engine::EasedValue(from, to, lifetimePercentage, ease);
    }
    // From 10 to 20 with a curve ending at 2, a fraction of 0.5 samples at 1; a sample of 0.8
    // gives 18. Samples above 1 go past the target value.
    return from + (to - from) * curve.Evaluate(lifetimePercentage * curve.endTime());
}

float FloatCurveAsset::EasedUpwardValue(float from, float to, float lifetimePercentage) const
{
    return EasedValue(from, to, lifetimePercentage, floatUpwardEase, floatUpwardCurve);
}

// The ends are not swapped: to go down, pass the higher value as `from`.
float FloatCurveAsset::EasedDownwardValue(float from, float to, float lifetimePercentage) const
{
    return EasedValue(from, to, lifetimePercentage, floatDownwardEase, floatDownwardCurve);
}

float TweenCurveAsset::EasedValueX(float from, float to, float lifetimePercentage) const
{
    return FloatCurveAsset::EasedValue(from, to, lifetimePercentage, easeFuncX, animationCurveX);
}

float TweenCurveAsset::EasedValueY(float from, float to, float lifetimePercentage) const
{
    return FloatCurveAsset::EasedValue(from, to, lifetimePercentage, easeFuncY, animationCurveY);
}

float TweenCurveAsset::EasedValueZ(float from, float to, float lifetimePercentage) const
{
    return FloatCurveAsset::EasedValue(from, to, lifetimePercentage, easeFuncZ, animationCurveZ);
}

Vector2 TweenCurveAsset::EasedValue(Vector2 from, Vector2 to, float lifetimePercentage) const
{
    return {EasedValueX(from.x, to.x, lifetimePercentage), EasedValueY(from.y, to.y, lifetimePercentage)};
}

Vector3 TweenCurveAsset::EasedValue(Vector3 from, Vector3 to, float lifetimePercentage) const
{
    return {EasedValueX(from.x, to.x, lifetimePercentage), EasedValueY(from.y, to.y, lifetimePercentage),
            EasedValueZ(from.z, to.z, lifetimePercentage)};
}

} // namespace Palomir::EffectSystem
