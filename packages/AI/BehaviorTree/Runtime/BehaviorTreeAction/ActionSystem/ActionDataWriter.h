#pragma once

#include "AI/BehaviorTree/Runtime/BehaviorTreeAction/Action/BehaviorTreeAction.h"
#include "Base/Collections/OrderedMap.h"
#include "Base/Reflection/Value.h"
#include "FileSystem/Runtime/VirtualData/PmrVirtualDataFileUtils.h"

namespace Palomir::AI::BehaviorTree
{

/// Turns a tree of nodes into the data that `ActionDataSource` reads. Settings are stored; callbacks are not.
class ActionDataWriter
{
public:
    /// `defaults` are the first values of shared variables, by id: at most 255, each an `int`, `bool`, `float`,
    /// `std::int64_t`, `Vector3`, `Vector4` or text. Any other raises `ArgumentError`.
    static Bytes Write(const BehaviorTreeAction& root, const OrderedMap<int, Value>& defaults = {},
                       const PmrRuntimeAssetFileHeader& header = {});
};

} // namespace Palomir::AI::BehaviorTree
