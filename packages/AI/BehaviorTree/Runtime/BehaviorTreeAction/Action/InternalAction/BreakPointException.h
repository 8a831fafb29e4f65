#pragma once

#include <exception>

namespace Palomir::AI::BehaviorTree
{

/// Raised inside a tick to end that tick silently. The run stays Running and goes on at the next tick.
class BreakPointException : public std::exception
{
public:
    const char* what() const noexcept override { return "A behaviour tree reached a break point."; }
};

} // namespace Palomir::AI::BehaviorTree
