/*
 * Records each drawing call as a command in the current frame's list. Every command copies the
 * shared `color` at the time of the call, so set it before drawing; it is not reset here between
 * calls or frames.
 */
#include "Engine/DebugDrawing/Gizmos.h"

#include "Engine/DebugDrawing/FrameRecording.h"

namespace Engine
{

void Gizmos::DrawLine(const Vector3& start, const Vector3& end)
{
    FrameRecording<GizmoCommand>().push_back({GizmoCommand::Kind::Line, start, end, 0.0f, color});
}

void Gizmos::DrawRay(const Vector3& start, const Vector3& direction)
{
    DrawLine(start, start + direction);
}

void Gizmos::DrawSphere(const Vector3& center, float radius)
{
    // A sphere has no extent in start and end, so both hold the centre and the radius carries the
    // size.
    FrameRecording<GizmoCommand>().push_back({GizmoCommand::Kind::Sphere, center, center, radius, color});
}

void Gizmos::DrawWireSphere(const Vector3& center, float radius)
{
    FrameRecording<GizmoCommand>().push_back({GizmoCommand::Kind::WireSphere, center, center, radius, color});
}

void Gizmos::DrawWireCube(const Vector3& center, const Vector3& size)
{
    // Size is the full edge length: a size of (2, 4, 6) about the origin gives corners (-1, -2,
    // -3) and (1, 2, 3).
    const Vector3 half = size / 2.0f;
    FrameRecording<GizmoCommand>().push_back({GizmoCommand::Kind::WireCube, center - half, center + half, 0.0f, color});
}

void Gizmos::DrawCube(const Vector3& center, const Vector3& size)
{
    const Vector3 half = size / 2.0f;
    FrameRecording<GizmoCommand>().push_back({GizmoCommand::Kind::Cube, center - half, center + half, 0.0f, color});
}

void Gizmos::DrawIcon(const Vector3& center, std::string name, bool allowScaling)
{
    FrameRecording<GizmoCommand>().push_back(
        {GizmoCommand::Kind::Icon, center, center, 0.0f, color, std::move(name), allowScaling});
}

const std::vector<GizmoCommand>& Gizmos::commands()
{
    return FrameRecording<GizmoCommand>();
}

} // namespace Engine
