#pragma once

#include <cstdint>

namespace Engine
{
/// A sequence of random numbers owned by one object, apart from the shared `Random`. Made without a seed it takes one
/// from the calendar clock (`DateTime::UtcNow`, in milliseconds), so generators made in the same millisecond repeat
/// each other, and a test that stops the calendar gets a repeatable run. The same seed gives the same numbers on every
/// platform. Not for secrets.
class RandomGenerator
{
public:
    RandomGenerator();
    explicit RandomGenerator(int seed);

    /// In [0, 2147483647).
    int Next();

    /// In [0, maxExclusive); 0 when `maxExclusive` is 0 or less.
    int Next(int maxExclusive);

    /// In [min, maxExclusive); `min` when the range is empty.
    int Next(int min, int maxExclusive);

    /// In [0, 1).
    double NextDouble();

    /// In [min, max], both ends included.
    float Range(float min, float max);

private:
    std::uint32_t NextBits();

    std::uint64_t m_State = 0;
};
} // namespace Engine
