/*
 * Implements the scalar helpers that need more than one expression. Repeat is the base of the
 * wrapping ones: PingPong folds it and DeltaAngle centres it on zero, and the angle functions
 * build on DeltaAngle.
 */
#include "Engine/Maths/Maths.h"

#include "Base/Numbers.h"
#include "Engine/Maths/Vector3.h"

#include <algorithm>
#include <bit>

namespace Engine
{
float Maths::LerpAngle(float a, float b, float t)
{
    // Not wrapped afterwards: halfway from 350 to 10 is 360.
    return a + DeltaAngle(a, b) * Clamp01(t);
}

float Maths::SmoothStep(float from, float to, float t)
{
    t = Clamp01(t);
    const float weight = t * t * (3.0f - 2.0f * t);
    return to * weight + from * (1.0f - weight);
}

float Maths::MoveTowards(float current, float target, float maxDelta)
{
    return std::abs(target - current) <= maxDelta ? target : current + Sign(target - current) * maxDelta;
}

float Maths::MoveTowardsAngle(float current, float target, float maxDelta)
{
    const float delta = DeltaAngle(current, target);
    // Aims at current + delta to go the short way: from 350 towards 10, a step of 5 gives 355.
    return std::abs(delta) < maxDelta ? target : MoveTowards(current, current + delta, maxDelta);
}

float Maths::Repeat(float t, float length)
{
    // Rounding down brings negatives into range, so -30 over 360 gives 330. The clamp catches
    // rounding errors at the ends.
    return Clamp(t - std::floor(t / length) * length, 0.0f, length);
}

float Maths::PingPong(float t, float length)
{
    return length - std::abs(Repeat(t, length * 2.0f) - length);
}

float Maths::DeltaAngle(float current, float target)
{
    const float delta = Repeat(target - current, 360.0f);
    // From 10 to 350 the wrapped difference is 340, which becomes -20.
    return delta > 180.0f ? delta - 360.0f : delta;
}

bool Maths::Approximately(float a, float b)
{
    // The tiny floor lets two zeros compare equal under the strict comparison.
    return std::abs(b - a) < std::max(1e-6f * std::max(std::abs(a), std::abs(b)), Epsilon * 8.0f);
}

float Maths::SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed, float deltaTime)
{
    // Runs the vector version along x, so both share one spring; the new velocity is copied back.
    Vector3 motion(velocity, 0, 0);
    const Vector3 next = Vector3::SmoothDamp({current, 0, 0}, {target, 0, 0}, motion, smoothTime, maxSpeed, deltaTime);
    velocity = motion.x;
    return next.x;
}

int Maths::RoundToInt(float value)
{
    return ToInt(Round(value));
}

int Maths::FloorToInt(float value)
{
    return ToInt(std::floor(value));
}

int Maths::CeilToInt(float value)
{
    return ToInt(std::ceil(value));
}

int Maths::NextPowerOfTwo(int value)
{
    constexpr int LargestPower = 1 << 30;
    // 2^30 is the largest power an int holds. 5 gives 8, and 8 stays 8.
    return value <= 0 || value > LargestPower ? 0 : static_cast<int>(std::bit_ceil(static_cast<unsigned>(value)));
}
} // namespace Engine
