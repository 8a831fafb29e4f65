#include "RenderSystem/Runtime/Shaders/PmrShaderTime.h"

#include "Engine/Frame/Time.h"

#include <cmath>

namespace Palomir
{

namespace
{

constexpr float k_SlowTimeScale = 0.05f;

Vector4 Sines(float t)
{
    return {std::sin(t / 8.0f), std::sin(t / 4.0f), std::sin(t / 2.0f), std::sin(t)};
}

Vector4 Cosines(float t)
{
    return {std::cos(t / 8.0f), std::cos(t / 4.0f), std::cos(t / 2.0f), std::cos(t)};
}

} // namespace

float PmrShaderTime::Wrap(double seconds, float resetTime)
{
    if (!(resetTime > 0.0f))
    {
        return static_cast<float>(seconds);
    }
    const double period = resetTime;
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
