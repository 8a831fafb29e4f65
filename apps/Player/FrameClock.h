#pragma once

#include <chrono>

namespace Palomir::Player
{

/// Real time since it was made, and the pace of the frames.
class FrameClock
{
public:
    static constexpr int k_DefaultFrameRate = 60;

    double secondsSinceStart() const;

    /// Sleeps until the next frame is due, and gives the seconds since the last one. A rate of 0 or less is the
    /// default. Frames that are late are not made up for.
    float WaitForNextFrame(int framesPerSecond);

private:
    using Clock = std::chrono::steady_clock;

    Clock::time_point m_Start = Clock::now();
    Clock::time_point m_LastFrame = m_Start;
    Clock::time_point m_Due = m_Start;
};

} // namespace Palomir::Player
