#include "Tween/Ease.h"

#include "Base/Reflection/Reflect.h"
#include "Engine/Maths/Elementary.h"
#include "Engine/Maths/Maths.h"

#include <algorithm>

namespace Engine
{
PMR_REFLECT_ENUM(Ease, Unset, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic,
                 InOutCubic, InQuart, OutQuart, InOutQuart, InQuint, OutQuint, InOutQuint, InExpo, OutExpo, InOutExpo,
                 InCirc, OutCirc, InOutCirc, InElastic, OutElastic, InOutElastic, InBack, OutBack, InOutBack, InBounce,
                 OutBounce, InOutBounce, Flash, InFlash, OutFlash, InOutFlash, INTERNAL_Zero, INTERNAL_Custom);

namespace
{
// Each family is written once, as its "in" form, and Out and InOut mirror it; the elastic curves, whose out form is
// not the mirror of their in form, are written out.

template <int Exponent>
float Power(float time, EaseShape shape)
{
    if constexpr (Exponent == 0)
    {
        return 1.0f;
    }
    else
    {
        return time * Power<Exponent - 1>(time, shape);
    }
}

float Sine(float time, EaseShape)
{
    return 1.0f - Elementary::Sin((1.0f - time) * Maths::Pi / 2.0f);
}

float Expo(float time, EaseShape)
{
    return time == 0.0f ? 0.0f : Elementary::Exp2(10.0f * (time - 1.0f));
}

float Circ(float time, EaseShape)
{
    return 1.0f - std::sqrt(1.0f - time * time);
}

float Back(float time, EaseShape shape)
{
    return time * time * (time + shape.overshootOrAmplitude * (time - 1.0f));
}

/// The elastic curves' amplitude, 1 or more, their period, and the phase at which the swing meets 0 or 1.
struct ElasticSwing
{
    ElasticSwing(EaseShape shape, float usualPeriod)
        : amplitude(std::max(shape.overshootOrAmplitude, 1.0f)),
          period(shape.period != 0.0f ? shape.period : usualPeriod),
          phase(Elementary::Asin(1.0f / amplitude))
    {
    }

    /// The swing's growth towards the end of the "in" form, `time` in [0, 1].
    float Rising(float time) const
    {
        const float angle = (1.0f - time) * 2.0f * Maths::Pi / period + phase;
        return amplitude * Elementary::Exp2(10.0f * (time - 1.0f)) * Elementary::Sin(angle);
    }

    /// The swing's decay after the start of the "out" form. It is not the rising swing turned about: with an amplitude
    /// above 1 its phase is taken off instead of added, so that its first swing overshoots further.
    float Falling(float time) const
    {
        const float angle = time * 2.0f * Maths::Pi / period - phase;
        return amplitude * Elementary::Exp2(-10.0f * time) * Elementary::Sin(angle);
    }

    float amplitude;
    float period; ///< Of one swing, as a fraction of the time.
    float phase;
};

constexpr float k_ElasticPeriod = 0.3f;
/// The in-out form's halves are wider than the one-sided forms, to make up for their half height.
constexpr float k_InOutElasticPeriod = 0.45f;

float Elastic(float time, EaseShape shape)
{
    return time == 0.0f ? 0.0f : time == 1.0f ? 1.0f : ElasticSwing(shape, k_ElasticPeriod).Rising(time);
}

float OutElastic(float time, EaseShape shape)
{
    return time == 0.0f ? 0.0f : time == 1.0f ? 1.0f : 1.0f + ElasticSwing(shape, k_ElasticPeriod).Falling(time);
}

float InOutElastic(float time, EaseShape shape)
{
    if (time == 0.0f || time == 1.0f)
    {
        return time;
    }
    const ElasticSwing swing(shape, k_InOutElasticPeriod);
    return time < 0.5f ? swing.Rising(2.0f * time) / 2.0f : 1.0f + swing.Falling(2.0f * time - 1.0f) / 2.0f;
}

// The two halves of InOutBack are wider than the one-sided forms, to make up for their half height.
float WideBack(float time, EaseShape shape)
{
    return Back(time, {shape.overshootOrAmplitude * 1.525f});
}

/// Four parabolic arcs, each twice as wide as the one before; the last is cut off at its peak.
float Bounce(float time, EaseShape)
{
    constexpr float LargestHalfWidth = 8.0f;
    const float position = time * 22.0f;
    float halfWidth = 1.0f;
    float start = 0.0f;
    for (; halfWidth < LargestHalfWidth && position > start + 2.0f * halfWidth; halfWidth *= 2.0f)
    {
        start += 2.0f * halfWidth;
    }
    const float along = position - start;
    return along * (2.0f * halfWidth - along) / (LargestHalfWidth * LargestHalfWidth);
}

template <EaseFunction In>
float Out(float time, EaseShape shape)
{
    return 1.0f - In(1.0f - time, shape);
}

float OutQuad(float time, EaseShape)
{
    return OutQuadEase(time);
}

template <EaseFunction In>
float InOut(float time, EaseShape shape)
{
    return time < 0.5f ? In(2.0f * time, shape) / 2.0f : 1.0f - In(2.0f - 2.0f * time, shape) / 2.0f;
}

template <EaseFunction Pass>
float Flash(float time, EaseShape shape)
{
    const float passes = std::max(std::floor(shape.overshootOrAmplitude), 1.0f);
    return Pass(Maths::PingPong(time * passes, 1.0f), shape);
}

// clang-format off
/// By code, from Linear to INTERNAL_Zero.
constexpr EaseFunction EaseFunctions[] = {
    Power<1>,
    Sine,     Out<Sine>,     InOut<Sine>,
    Power<2>, OutQuad,      InOut<Power<2>>,
    Power<3>, Out<Power<3>>, InOut<Power<3>>,
    Power<4>, Out<Power<4>>, InOut<Power<4>>,
    Power<5>, Out<Power<5>>, InOut<Power<5>>,
    Expo,     Out<Expo>,     InOut<Expo>,
    Circ,     Out<Circ>,     InOut<Circ>,
    Elastic,  OutElastic,    InOutElastic,
    Back,     Out<Back>,     InOut<WideBack>,
    Bounce,   Out<Bounce>,   InOut<Bounce>,
    Flash<Power<1>>, Flash<Power<2>>, Flash<OutQuad>, Flash<InOut<Power<2>>>,
    Power<0>,
};
// clang-format on
static_assert(std::size(EaseFunctions) == static_cast<std::size_t>(Ease::INTERNAL_Zero));
} // namespace

EaseFunction GetEaseFunction(Ease ease)
{
    const bool isKnown = ease >= Ease::Linear && ease <= Ease::INTERNAL_Zero;
    return EaseFunctions[static_cast<int>(isKnown ? ease : DefaultEase) - static_cast<int>(Ease::Linear)];
}

float EasedValue(float from, float to, float fraction, Ease ease, EaseShape shape)
{
    return Maths::LerpUnclamped(from, to, GetEaseFunction(ease)(Maths::Clamp01(fraction), shape));
}
} // namespace Engine
