/*
 * Draws the game's shared random numbers from one generator. Every float and point comes by way of
 * value(), so the number and order of draws are part of what a seed reproduces.
 */
#include "Engine/Maths/Random.h"

#include "Base/Objects/MainThread.h"
#include "Engine/Maths/Elementary.h"

#include <cstdint>
#include <random>

namespace Engine
{
namespace
{
// The standard fixes this generator's output but not that of its distributions, so the ranges are worked out here.
std::mt19937& Generator()
{
    MainThread::Require("Random");
    static std::mt19937 generator(std::random_device{}());
    return generator;
}

template <class V>
V InsideUnitBall()
{
    V point;
    // Points outside the ball are drawn again, which keeps the rest evenly spread but makes the
    // number of draws vary.
    do
    {
        for (const auto axis : V::Components)
        {
            point.*axis = Random::Range(-1.0f, 1.0f);
        }
    }
    while (point.sqrMagnitude() > 1.0f);
    return point;
}
} // namespace

void Random::InitState(int seed)
{
    Generator().seed(static_cast<std::uint32_t>(seed));
}

float Random::value()
{
    // The low 24 bits, at most 16777215, which a float holds exactly.
    constexpr std::uint32_t Largest = (1u << std::numeric_limits<float>::digits) - 1;
    return static_cast<float>(Generator()() & Largest) / static_cast<float>(Largest);
}

float Random::Range(float min, float max)
{
    return std::lerp(min, max, value());
}

int Random::Range(int min, int maxExclusive)
{
    const std::int64_t span = std::int64_t{maxExclusive} - min;
    // Scales a 32-bit draw to [0, |span|): with span 6, a draw of 2^31 gives 3.
    const auto offset = static_cast<std::int64_t>((static_cast<std::uint64_t>(std::abs(span)) * Generator()()) >> 32);
    return static_cast<int>(span < 0 ? min - offset : min + offset);
}

Vector2 Random::insideUnitCircle()
{
    return InsideUnitBall<Vector2>();
}

Vector3 Random::insideUnitSphere()
{
    return InsideUnitBall<Vector3>();
}

Vector3 Random::onUnitSphere()
{
    // Slices of equal height have equal area on a sphere, so an even height gives even cover.
    const float height = Range(-1.0f, 1.0f);
    const float turn = Range(0.0f, 2.0f * Maths::Pi);
    const float radius = std::sqrt(1.0f - height * height);
    return {radius * Elementary::Cos(turn), height, radius * Elementary::Sin(turn)};
}
} // namespace Engine
