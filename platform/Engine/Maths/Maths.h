#pragma once

#include <cmath>
#include <limits>
#include <numbers>

namespace Engine
{
/// Scalar helpers. Angles are in degrees.
class Maths
{
public:
    static constexpr float Pi = std::numbers::pi_v<float>;
    static constexpr float Deg2Rad = Pi / 180.0f;
    static constexpr float Rad2Deg = 180.0f / Pi;
    static constexpr float Epsilon = std::numeric_limits<float>::denorm_min(); ///< The smallest positive float.
    static constexpr float Infinity = std::numeric_limits<float>::infinity();

    /// Unlike std::clamp this is defined for crossed limits: the lower one is tested first. NaN passes through.
    template <class T>
    static constexpr T Clamp(T value, T min, T max)
    {
        return value < min ? min : (value > max ? max : value);
    }

    static constexpr float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }

    /// 1 for zero and above, otherwise -1.
    static constexpr float Sign(float value) { return value >= 0.0f ? 1.0f : -1.0f; }

    static constexpr float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
    static constexpr float Lerp(float a, float b, float t) { return LerpUnclamped(a, b, Clamp01(t)); }

    /// Where the value lies between a and b, in [0, 1]; 0 when the two are equal.
    static constexpr float InverseLerp(float a, float b, float value)
    {
        return a == b ? 0.0f : Clamp01((value - a) / (b - a));
    }

    /// Interpolates the short way round the circle.
    static float LerpAngle(float a, float b, float t);

    /// Interpolates with zero slope at both ends; t is clamped.
    static float SmoothStep(float from, float to, float t);

    /// Steps towards the target without passing it. A negative step moves away.
    static float MoveTowards(float current, float target, float maxDelta);
    static float MoveTowardsAngle(float current, float target, float maxDelta);

    /// Wraps t into [0, length].
    static float Repeat(float t, float length);

    /// Folds t so that it runs back and forth between 0 and length.
    static float PingPong(float t, float length);

    /// The shortest turn from one angle to another, in (-180, 180].
    static float DeltaAngle(float current, float target);

    /// Equal to within a millionth of the larger magnitude.
    static bool Approximately(float a, float b);

    /// One step of a critically damped spring that never overshoots. The caller keeps `velocity` between steps.
    static float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                            float deltaTime);

    /// The nearest whole number, ties to even.
    static float Round(float value) { return std::nearbyint(value); }

    /// These three are defined for NaN and huge values, as ToInt is.
    static int RoundToInt(float value);
    static int FloorToInt(float value);
    static int CeilToInt(float value);

    /// The smallest power of two at or above the value; 0 when the value is not positive or the result does not fit.
    static int NextPowerOfTwo(int value);
    static constexpr bool IsPowerOfTwo(int value) { return value > 0 && (value & (value - 1)) == 0; }
};
} // namespace Engine
