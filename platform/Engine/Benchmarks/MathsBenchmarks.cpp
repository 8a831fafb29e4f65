#include "BenchmarkSupport/Compare.h"
#include "Engine/Maths/Elementary.h"
#include "Engine/Maths/Quaternion.h"

#include <cmath>

namespace EngineBenchmarks
{
using namespace Engine;

namespace
{

// The arguments sweep a few turns, so that neither side meets one argument over and over.
constexpr int k_Steps = 4096;
constexpr float k_StepDegrees = 0.37f;

float Argument(int step)
{
    return static_cast<float>(step % k_Steps) * k_StepDegrees * Maths::Deg2Rad;
}

template <class SinCos>
void SineAndCosine(benchmark::State& state, SinCos sinCos)
{
    int step = 0;
    float sum = 0.0f;
    for (auto _ : state)
    {
        sum += sinCos(Argument(step++));
        benchmark::DoNotOptimize(sum);
    }
}

template <class Atan2>
void Heading(benchmark::State& state, Atan2 atan2)
{
    int step = 0;
    float sum = 0.0f;
    for (auto _ : state)
    {
        const float turn = Argument(step++);
        sum += atan2(turn - 3.0f, 1.5f - turn);
        benchmark::DoNotOptimize(sum);
    }
}

/// Quaternion::AngleAxis as it was written on the C library.
Quaternion AngleAxisOnTheCLibrary(float degrees, Vector3 axis)
{
    const float half = degrees * Maths::Deg2Rad * 0.5f;
    const float sine = std::sin(half);
    return {axis.x * sine, axis.y * sine, axis.z * sine, std::cos(half)};
}

void EulerOnElementary(benchmark::State& state)
{
    int step = 0;
    for (auto _ : state)
    {
        const float degrees = Argument(step++) * Maths::Rad2Deg;
        benchmark::DoNotOptimize(Quaternion::Euler(degrees, 2.0f * degrees, -degrees));
    }
}

void EulerOnTheCLibrary(benchmark::State& state)
{
    int step = 0;
    for (auto _ : state)
    {
        const float degrees = Argument(step++) * Maths::Rad2Deg;
        benchmark::DoNotOptimize(AngleAxisOnTheCLibrary(2.0f * degrees, Vector3::up) *
                                 AngleAxisOnTheCLibrary(degrees, Vector3::right) *
                                 AngleAxisOnTheCLibrary(-degrees, Vector3::forward));
    }
}

void SlerpOnElementary(benchmark::State& state)
{
    const Quaternion from = Quaternion::Euler(10, 20, 30);
    const Quaternion to = Quaternion::Euler(-40, 175, 5);
    int step = 0;
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(Quaternion::Slerp(from, to, static_cast<float>(step++ % k_Steps) / k_Steps));
    }
}

} // namespace

// The deterministic functions cost several times what the C library's do (a sine about 30 ns here against 4 ns), which
// the callers can bear: a transform's rotation, a tween or a camera blend takes a few of them a frame. The limits keep
// that cost from growing.
PMR_COMPARE(
    "Maths/SineAndCosine",
    [](benchmark::State& state) {
        SineAndCosine(state, [](float x) { return Elementary::Sin(x) + Elementary::Cos(x); });
    },
    [](benchmark::State& state) { SineAndCosine(state, [](float x) { return std::sin(x) + std::cos(x); }); },
    {.maxRatio = 10, .allocates = false});
PMR_COMPARE(
    "Maths/Atan2",
    [](benchmark::State& state) { Heading(state, [](float y, float x) { return Elementary::Atan2(y, x); }); },
    [](benchmark::State& state) { Heading(state, [](float y, float x) { return std::atan2(y, x); }); },
    {.maxRatio = 4, .allocates = false});
// Euler angles turn into a rotation whenever a transform's rotation is set from them.
PMR_COMPARE("Maths/Euler", EulerOnElementary, EulerOnTheCLibrary, {.maxRatio = 7, .allocates = false});
PMR_MEASURE("Maths/Slerp", SlerpOnElementary, {.allocates = false});

} // namespace EngineBenchmarks
