#pragma once

#include <cstdint>

namespace Palomir
{

/// The one status shared by commands, behaviour-tree nodes, start-up steps and the hot-update entry point.
enum class PmrRunningState : std::uint8_t
{
    Inactive = 0,
    Failure = 1,
    Success = 2,
    Running = 3, ///< Not finished: tick again.
    Start = 4,
    Interrupt = 100, ///< Something else took over.
    Stop = 101,      ///< Ended by its owner.
    SelfWaiting = 102,
};

} // namespace Palomir
