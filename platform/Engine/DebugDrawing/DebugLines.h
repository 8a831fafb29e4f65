#pragma once

#include "Engine/Maths/Color.h"
#include "Engine/Maths/Vector3.h"

#include <vector>

namespace Engine
{

struct DebugLine
{
    Vector3 start;
    Vector3 end;
    Color color;
    double endTime = 0.0;  ///< The game time up to which it stays.
    bool depthTest = true; ///< Whether nearer objects hide it.
};

/// World-space lines that any code may draw at any time. There is no screen, so they are recorded.
class DebugLines
{
public:
    /// The line shows in this frame, and stays for `duration` seconds of game time.
    static void DrawLine(const Vector3& start, const Vector3& end, const Color& color = Color::white,
                         float duration = 0.0f, bool depthTest = true);
    static void DrawRay(const Vector3& start, const Vector3& direction, const Color& color = Color::white,
                        float duration = 0.0f, bool depthTest = true);

    /// The lines that show now, oldest first.
    static const std::vector<DebugLine>& lines();
};

} // namespace Engine
