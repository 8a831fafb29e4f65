/*
 * Turns the frame's clock into the three vectors that shaders read: `Now` takes the precise time,
 * `Wrap` folds it into one period, and `VectorsAt` derives the scaled times, sines and cosines
 * from that single result, so all three vectors agree.
 */
#include "RenderSystem/Runtime/Shaders/PmrShaderTime.h"

#include "Engine/Frame/Time.h"
#include "Engine/Maths/Elementary.h"

#include <cmath>

namespace Palomir
{

namespace
{

constexpr float k_SlowTimeScale = 0.05f;

Vector4 Sines(float t)
{
    return {Elementary::Sin(t / 8.0f), Elementary::Sin(t / 4.0f), Elementary::Sin(t / 2.0f), Elementary::Sin(t)};
}

Vector4 Cosines(float t)
{
    return {Elementary::Cos(t / 8.0f), Elementary::Cos(t / 4.0f), Elementary::Cos(t / 2.0f), Elementary::Cos(t)};
}

} // namespace

float PmrShaderTime::Wrap(double seconds, float resetTime)
{
    // Written as a negation so that a NaN period also ends up here, unwrapped.
    if (!(resetTime > 0.0f))
    {
        return static_cast<float>(seconds);
    }
    const double period = resetTime;
    // With a period of 7200, 7205 seconds gives 5. `floor` rounds down, so -5 gives 7195 and not
    // -5. Narrowing to float comes last, once the value is small.
    return static_cast<float>(seconds - std::floor(seconds / period) * period);
}

PmrShaderTime::Vectors PmrShaderTime::VectorsAt(float t)
{
    return {{t * k_SlowTimeScale, t, 2.0f * t, 3.0f * t}, Sines(t), Cosines(t)};
}

PmrShaderTime::Vectors PmrShaderTime::Now(float resetTime)
{
    return VectorsAt(Wrap(Time::preciseTime(), resetTime));
}

} // namespace Palomir
