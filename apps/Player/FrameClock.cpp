#include "Player/FrameClock.h"

#include <algorithm>
#include <thread>
#include <utility>

namespace Palomir::Player
{

double FrameClock::secondsSinceStart() const
{
    return std::chrono::duration<double>(Clock::now() - m_Start).count();
}

float FrameClock::WaitForNextFrame(int framesPerSecond)
{
    const Clock::duration second = std::chrono::seconds(1);
    // Counted from when the last frame was due, not from when it began, so that oversleeping does not add up.
    m_Due = std::max(m_Due + second / (framesPerSecond > 0 ? framesPerSecond : k_DefaultFrameRate), Clock::now());
    std::this_thread::sleep_until(m_Due);

    const Clock::time_point now = Clock::now();
    return std::chrono::duration<float>(now - std::exchange(m_LastFrame, now)).count();
}

} // namespace Palomir::Player
