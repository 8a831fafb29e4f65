#pragma once

#include <cstdint>
#include <vector>

namespace Palomir::AI::BehaviorTree
{

/// An authored grid of integers, stored with its owner.
struct SerializableArray2D
{
    std::vector<std::vector<std::int32_t>> data; ///< Row by row.
};

} // namespace Palomir::AI::BehaviorTree
