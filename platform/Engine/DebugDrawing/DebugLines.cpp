/*
 * Records lines in one shared list until their game time runs out. Drawing appends, and a handler
 * at the beginning of a frame removes what has expired, keeping the order of the rest.
 */
#include "Engine/DebugDrawing/DebugLines.h"

#include "Base/Objects/Lifetime.h"
#include "Engine/Frame/FrameLoop.h"
#include "Engine/Frame/Time.h"

namespace Engine
{

namespace
{

struct ShownLines
{
    ShownLines() { FrameLoop::On(FrameStage::Begin) += &DropExpired; }

    static void DropExpired()
    {
        std::erase_if(Immortal<ShownLines>().lines,
                      [](const DebugLine& line) { return Time::HasReached(Time::preciseTime(), line.endTime); });
    }

    std::vector<DebugLine> lines;
};

} // namespace

void DebugLines::DrawLine(const Vector3& start, const Vector3& end, const Color& color, float duration, bool depthTest)
{
    // A line drawn at time 10 for 2 seconds ends at 12. With no duration it ends at the present
    // time, yet stays listed until a frame-begin pass removes it.
    Immortal<ShownLines>().lines.push_back({start, end, color, Time::preciseTime() + duration, depthTest});
}

void DebugLines::DrawRay(const Vector3& start, const Vector3& direction, const Color& color, float duration,
                         bool depthTest)
{
    DrawLine(start, start + direction, color, duration, depthTest);
}

const std::vector<DebugLine>& DebugLines::lines()
{
    return Immortal<ShownLines>().lines;
}

} // namespace Engine
