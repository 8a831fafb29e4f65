#include "Engine/Maths/RandomGenerator.h"

#include "Base/Time/DateTime.h"

#include <cmath>
#include <limits>

namespace Engine
{
namespace
{
constexpr std::uint64_t k_Multiplier = 6364136223846793005ull;
constexpr std::uint64_t k_Increment = 1442695040888963407ull;

int ClockSeed()
{
    return static_cast<int>(static_cast<std::uint64_t>(DateTime::UtcNow().ToUnixTimeMilliseconds()) & 0xFFFFFFFFu);
}
} // namespace

RandomGenerator::RandomGenerator() : RandomGenerator(ClockSeed())
{
}

RandomGenerator::RandomGenerator(int seed)
{
    // One step past the seed, so that seeds that differ in few bits do not start alike.
    m_State = static_cast<std::uint64_t>(static_cast<std::uint32_t>(seed)) + k_Increment;
    NextBits();
}

std::uint32_t RandomGenerator::NextBits()
{
    // A permuted congruential generator: a 64-bit linear step, output by a xor-shift and a rotation of the top bits.
    const std::uint64_t old = m_State;
    m_State = old * k_Multiplier + k_Increment;
    const auto shifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
    const auto rotation = static_cast<std::uint32_t>(old >> 59u);
    return (shifted >> rotation) | (shifted << ((32u - rotation) & 31u));
}

int RandomGenerator::Next()
{
    return Next(0, std::numeric_limits<int>::max());
}

int RandomGenerator::Next(int maxExclusive)
{
    return Next(0, maxExclusive);
}

int RandomGenerator::Next(int min, int maxExclusive)
{
    if (maxExclusive <= min)
    {
        return min;
    }
    const auto span = static_cast<std::uint64_t>(std::int64_t{maxExclusive} - min);
    const auto offset = static_cast<std::int64_t>((span * NextBits()) >> 32u);
    return static_cast<int>(min + offset);
}

double RandomGenerator::NextDouble()
{
    return static_cast<double>(NextBits()) / 4294967296.0;
}

float RandomGenerator::Range(float min, float max)
{
    constexpr std::uint32_t Largest = (1u << std::numeric_limits<float>::digits) - 1;
    const float unit = static_cast<float>(NextBits() & Largest) / static_cast<float>(Largest);
    return std::lerp(min, max, unit);
}
} // namespace Engine
