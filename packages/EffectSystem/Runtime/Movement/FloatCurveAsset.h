#pragma once

#include "Engine/Maths/AnimationCurve.h"
#include "Engine/Maths/Vector3.h"
#include "Engine/Objects/Asset.h"
#include "Tween/Ease.h"

namespace Palomir::EffectSystem
{

/// Maps a fraction of a life time to an eased value, upward and downward, for floating effects. An ease other than
/// Unset is used; otherwise the curve, over its own time span.
class FloatCurveAsset : public SettingsAsset
{
    PMR_DESCRIBED;

public:
    float EasedUpwardValue(float from, float to, float lifetimePercentage) const;
    float EasedDownwardValue(float from, float to, float lifetimePercentage) const;

    /// By the ease when it is set, else by the curve at the fraction of its last key's time.
    static float EasedValue(float from, float to, float lifetimePercentage, Ease ease, const AnimationCurve& curve);

    AnimationCurve floatUpwardCurve;
    AnimationCurve floatDownwardCurve;
    float floatRate = 0.25f; ///< For the game code.
    Ease floatUpwardEase = Ease::InQuint;
    Ease floatDownwardEase = Ease::OutBounce;
};

/// Maps a fraction of a life time to an eased value per axis. The enable flags are for the game code; the eased values
/// do not consult them.
class TweenCurveAsset : public SettingsAsset
{
    PMR_DESCRIBED;

public:
    float EasedValueX(float from, float to, float lifetimePercentage) const;
    float EasedValueY(float from, float to, float lifetimePercentage) const;
    float EasedValueZ(float from, float to, float lifetimePercentage) const;
    Vector2 EasedValue(Vector2 from, Vector2 to, float lifetimePercentage) const;
    Vector3 EasedValue(Vector3 from, Vector3 to, float lifetimePercentage) const;

    bool enableX = false;
    bool enableY = false;
    bool enableZ = false;
    AnimationCurve animationCurveX;
    AnimationCurve animationCurveY;
    AnimationCurve animationCurveZ;
    Ease easeFuncX = Ease::Linear;
    Ease easeFuncY = Ease::Linear;
    Ease easeFuncZ = Ease::Linear;
};

} // namespace Palomir::EffectSystem
