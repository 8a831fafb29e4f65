/*
 * Drives the engine's frame loop by hand, by a number of frames, a span of game time or until a
 * condition holds.
 */
#include "TestSupport/Frames.h"

#include "Engine/Frame/FrameLoop.h"

#include <chrono>
#include <cmath>
#include <thread>

namespace TestSupport
{

void StepFrame(float seconds)
{
    Engine::FrameLoop::Step(seconds);
}

void StepFrames(int count, float secondsEach)
{
    for (int frame = 0; frame < count; ++frame)
    {
        StepFrame(secondsEach);
    }
}

void StepSeconds(float seconds)
{
    // Keeps a quotient such as 30.00001, which is only rounding error, from costing a 31st frame.
    constexpr float k_RoundingAllowance = 0.001f;
    StepFrames(static_cast<int>(std::ceil(seconds / k_FrameSeconds - k_RoundingAllowance)));
}

bool StepUntil(Engine::FunctionRef<bool()> condition, float secondsEach)
{
    using namespace std::chrono_literals;
    // Real time, not game time, bounds the wait.
    const auto deadline = std::chrono::steady_clock::now() + 30s;
    while (!condition())
    {
        if (std::chrono::steady_clock::now() > deadline)
        {
            return false;
        }
        StepFrame(secondsEach);
        // Gives work on other threads real time to progress between frames.
        std::this_thread::sleep_for(1ms);
    }
    return true;
}

} // namespace TestSupport
