/*
 * Keeps one set of clocks and answers the time queries from it. BeginFrame moves the real and the
 * scaled clock once for a frame; NextFixedStep then brings the fixed clock up behind game time,
 * one step for each call that answers true. While a fixed step is entered, time and delta come
 * from the fixed clock, and the call that answers false returns them to the frame's values. The
 * delta is cached, so code that changes its source must refresh it.
 */
#include "Engine/Frame/Time.h"

#include "Base/Errors.h"
#include "Base/Objects/Lifetime.h"
#include "Base/Text/Format.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Engine
{

namespace
{

/// The weight of the newest frame in the smoothed delta.
constexpr float k_Smoothing = 0.2f;
constexpr double k_Tolerance = 1e-6;

struct Clocks
{
    double time = 0.0;
    double unscaledTime = 0.0;
    double fixedTime = 0.0;
    float deltaTime = 0.0f;
    float smoothDeltaTime = 0.0f;
    float unscaledDeltaTime = 0.0f;
    float fixedDeltaTime = 0.02f;
    float maximumDeltaTime = std::numeric_limits<float>::infinity();
    float timeScale = 1.0f;
    int frameCount = 1;
    bool isInFixedStep = false;
};

constinit Clocks s_Clocks;

Func<double()>& RealClock()
{
    return Immortal<Func<double()>, Time>();
}

float RequirePositive(float seconds)
{
    // Written as a negated comparison so that NaN, which compares false with everything, is
    // refused too.
    if (!(seconds > 0.0f))
    {
        throw ArgumentError(Format("A time step must be positive, not {0}", seconds));
    }
    return seconds;
}

} // namespace

float Time::time()
{
    return static_cast<float>(preciseTime());
}

double Time::preciseTime()
{
    return s_Clocks.isInFixedStep ? s_Clocks.fixedTime : s_Clocks.time;
}

void Time::RefreshDeltaTime()
{
    s_DeltaTime = s_Clocks.isInFixedStep ? s_Clocks.fixedDeltaTime : s_Clocks.deltaTime;
}

float Time::smoothDeltaTime()
{
    return s_Clocks.smoothDeltaTime;
}

float Time::unscaledTime()
{
    return static_cast<float>(s_Clocks.unscaledTime);
}

float Time::unscaledDeltaTime()
{
    return s_Clocks.unscaledDeltaTime;
}

float Time::fixedTime()
{
    return static_cast<float>(s_Clocks.fixedTime);
}

float Time::fixedDeltaTime()
{
    return s_Clocks.fixedDeltaTime;
}

void Time::setFixedDeltaTime(float seconds)
{
    s_Clocks.fixedDeltaTime = RequirePositive(seconds);
    // Within a fixed step the cached delta is the step itself, so it must follow the new length at
    // once.
    RefreshDeltaTime();
}

float Time::timeScale()
{
    return s_Clocks.timeScale;
}

void Time::setTimeScale(float scale)
{
    // Zero is allowed: game time then stands still while the unscaled clock goes on.
    if (!std::isfinite(scale) || scale < 0.0f)
    {
        throw ArgumentError(Format("The time scale cannot be {0}", scale));
    }
    s_Clocks.timeScale = scale;
}

float Time::maximumDeltaTime()
{
    return s_Clocks.maximumDeltaTime;
}

void Time::setMaximumDeltaTime(float seconds)
{
    s_Clocks.maximumDeltaTime = RequirePositive(seconds);
}

int Time::frameCount()
{
    return s_Clocks.frameCount;
}

float Time::realtimeSinceStartup()
{
    return static_cast<float>(preciseRealtime());
}

double Time::preciseRealtime()
{
    return RealClock() ? RealClock()() : s_Clocks.unscaledTime;
}

void Time::SetRealClock(Func<double()> secondsSinceStartup)
{
    RealClock() = std::move(secondsSinceStartup);
}

bool Time::HasReached(double now, double moment)
{
    // Fifty steps of 0.02f add up to about 0.99999998, which must still count as having reached
    // 1.0.
    return now + k_Tolerance >= moment;
}

void Time::BeginFrame(float realSeconds)
{
    Clocks& clocks = s_Clocks;
    clocks.unscaledDeltaTime = realSeconds;
    clocks.unscaledTime += realSeconds;
    // The limit comes before the scale: 0.5 real seconds with a limit of 0.1 and a scale of 2
    // advance game time by 0.2.
    clocks.deltaTime = std::min(realSeconds, clocks.maximumDeltaTime) * clocks.timeScale;
    clocks.time += clocks.deltaTime;
    // The count is still 1 in the first call, so the first delta seeds the average instead of
    // being blended with zero. Later, 0.02 followed by a delta of 0.12 gives 0.04.
    clocks.smoothDeltaTime =
        clocks.frameCount == 1 ? clocks.deltaTime : std::lerp(clocks.smoothDeltaTime, clocks.deltaTime, k_Smoothing);
    ++clocks.frameCount;
    RefreshDeltaTime();
}

bool Time::NextFixedStep()
{
    // A step is due once game time reaches its end. With time at 0.05 and steps of 0.02, the fixed
    // clock goes to 0.02 and 0.04, then stops; the remaining 0.01 counts towards the next frame.
    s_Clocks.isInFixedStep = HasReached(s_Clocks.time, s_Clocks.fixedTime + s_Clocks.fixedDeltaTime);
    if (s_Clocks.isInFixedStep)
    {
        s_Clocks.fixedTime += s_Clocks.fixedDeltaTime;
    }
    RefreshDeltaTime();
    return s_Clocks.isInFixedStep;
}

} // namespace Engine
