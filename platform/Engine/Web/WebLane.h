#pragma once

#include <atomic>

namespace Engine
{

namespace Detail
{
class NetworkThread;
}

/// Limits how many of the requests sent through it run at once. The others wait in order, and each starts the moment
/// one ends instead of a frame later. Its owner and the network thread share it through a `std::shared_ptr`.
class WebLane
{
public:
    explicit WebLane(int width) : m_Width(width) {}

    /// With 0 no further request starts; the running ones go on.
    void setWidth(int width);

private:
    friend class Detail::NetworkThread;

    std::atomic<int> m_Width;
    int m_RunningCount = 0; ///< Network thread only.
};

} // namespace Engine
