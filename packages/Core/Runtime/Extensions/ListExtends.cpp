/*
 * Appends integers to a vector and draws the random indexes for Shuffle.
 */
#include "Core/Runtime/Extensions/ListExtends.h"

#include <random>

namespace Palomir
{

// The span must not view `sourceList` itself, which a vector's range insert forbids.
void ListExtends::Concat(std::vector<int>& sourceList, std::span<const int> repeatedField)
{
    sourceList.insert(sourceList.end(), repeatedField.begin(), repeatedField.end());
}

// Both bounds are inclusive, so a count of 3 gives 0, 1 or 2; `count` must be at least 1.
int ListExtends::NextRandomIndex(int count)
{
    static std::minstd_rand _rng(std::random_device{}());
    return std::uniform_int_distribution(0, count - 1)(_rng);
}

} // namespace Palomir
