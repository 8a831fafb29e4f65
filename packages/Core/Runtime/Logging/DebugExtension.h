#pragma once

#include "Engine/Maths/Bounds.h"
#include "Engine/Maths/Color.h"
#include "Engine/Maths/Matrix4x4.h"
#include "Engine/Scenes/Transform.h"

#include <span>
#include <string>

namespace Palomir
{

/// Wire shapes for the scene view. The `Debug` forms draw debug lines that stay for `duration` seconds; the `Draw`
/// forms draw gizmos and leave the gizmo colour as it was. Without a colour a shape is white, and so is a point,
/// circle, matrix cube or fan whose colour is all zeros. Angles are in degrees.
class DebugExtension
{
public:
    /// Three axis lines of length `scale`, centred on the point.
    static void DebugPoint(Vector3 position, Color color, float scale = 1.0f, float duration = 0.0f,
                           bool depthTest = true);
    static void DebugPoint(Vector3 position, float scale = 1.0f, float duration = 0.0f, bool depthTest = true);
    static void DrawPoint(Vector3 position, Color color, float scale = 1.0f);
    static void DrawPoint(Vector3 position, float scale = 1.0f);

    /// The edges of a box.
    static void DebugBounds(const Bounds& bounds, Color color, float duration = 0.0f, bool depthTest = true);
    static void DebugBounds(const Bounds& bounds, float duration = 0.0f, bool depthTest = true);
    static void DrawBounds(const Bounds& bounds, Color color = Color::white);

    /// The edges of a box in a transform's space.
    static void DebugLocalCube(const Transform& transform, Vector3 size, Color color, Vector3 center = {},
                               float duration = 0.0f, bool depthTest = true);
    static void DebugLocalCube(const Transform& transform, Vector3 size, Vector3 center = {}, float duration = 0.0f,
                               bool depthTest = true);
    static void DrawLocalCube(const Transform& transform, Vector3 size, Color color, Vector3 center = {});
    static void DrawLocalCube(const Transform& transform, Vector3 size, Vector3 center = {});

    /// The same in a matrix's space.
    static void DebugLocalCube(const Matrix4x4& space, Vector3 size, Color color, Vector3 center = {},
                               float duration = 0.0f, bool depthTest = true);
    static void DebugLocalCube(const Matrix4x4& space, Vector3 size, Vector3 center = {}, float duration = 0.0f,
                               bool depthTest = true);
    static void DrawLocalCube(const Matrix4x4& space, Vector3 size, Color color, Vector3 center = {});
    static void DrawLocalCube(const Matrix4x4& space, Vector3 size, Vector3 center = {});

    /// A circle around `up`, which is world up when left out.
    static void DebugCircle(Vector3 position, Vector3 up, Color color, float radius = 1.0f, float duration = 0.0f,
                            bool depthTest = true);
    static void DebugCircle(Vector3 position, Vector3 up, float radius = 1.0f, float duration = 0.0f,
                            bool depthTest = true);
    static void DebugCircle(Vector3 position, Color color, float radius = 1.0f, float duration = 0.0f,
                            bool depthTest = true);
    static void DebugCircle(Vector3 position, float radius = 1.0f, float duration = 0.0f, bool depthTest = true);
    static void DrawCircle(Vector3 position, Vector3 up, Color color, float radius = 1.0f);
    static void DrawCircle(Vector3 position, Vector3 up, float radius = 1.0f);
    static void DrawCircle(Vector3 position, Color color, float radius = 1.0f);
    static void DrawCircle(Vector3 position, float radius = 1.0f);

    /// Three circles about the axes.
    static void DebugWireSphere(Vector3 position, Color color, float radius = 1.0f, float duration = 0.0f,
                                bool depthTest = true);
    static void DebugWireSphere(Vector3 position, float radius = 1.0f, float duration = 0.0f, bool depthTest = true);

    /// Circles at both ends and half-way, joined by side lines.
    static void DebugCylinder(Vector3 start, Vector3 end, Color color, float radius = 1.0f, float duration = 0.0f,
                              bool depthTest = true);
    static void DebugCylinder(Vector3 start, Vector3 end, float radius = 1.0f, float duration = 0.0f,
                              bool depthTest = true);
    static void DrawCylinder(Vector3 start, Vector3 end, Color color, float radius = 1.0f);
    static void DrawCylinder(Vector3 start, Vector3 end, float radius = 1.0f);

    /// A cone that opens from `position` along `direction`, which is world up when left out.
    static void DebugCone(Vector3 position, Vector3 direction, Color color, float angle = 45.0f, float duration = 0.0f,
                          bool depthTest = true);
    static void DebugCone(Vector3 position, Vector3 direction, float angle = 45.0f, float duration = 0.0f,
                          bool depthTest = true);
    static void DebugCone(Vector3 position, Color color, float angle = 45.0f, float duration = 0.0f,
                          bool depthTest = true);
    static void DebugCone(Vector3 position, float angle = 45.0f, float duration = 0.0f, bool depthTest = true);
    static void DrawCone(Vector3 position, Vector3 direction, Color color, float angle = 45.0f);
    static void DrawCone(Vector3 position, Vector3 direction, float angle = 45.0f);
    static void DrawCone(Vector3 position, Color color, float angle = 45.0f);
    static void DrawCone(Vector3 position, float angle = 45.0f);

    /// A ray with a cone at its tip.
    static void DebugArrow(Vector3 position, Vector3 direction, Color color, float duration = 0.0f,
                           bool depthTest = true);
    static void DebugArrow(Vector3 position, Vector3 direction, float duration = 0.0f, bool depthTest = true);
    static void DrawArrow(Vector3 position, Vector3 direction, Color color = Color::white);

    /// A capsule whose outermost points are `start` and `end`.
    static void DebugCapsule(Vector3 start, Vector3 end, Color color, float radius = 1.0f, float duration = 0.0f,
                             bool depthTest = true);
    static void DebugCapsule(Vector3 start, Vector3 end, float radius = 1.0f, float duration = 0.0f,
                             bool depthTest = true);
    static void DrawCapsule(Vector3 start, Vector3 end, Color color, float radius = 1.0f);
    static void DrawCapsule(Vector3 start, Vector3 end, float radius = 1.0f);

    /// A sector of `angle` degrees, centred on `forward` in the plane normal to `up`.
    static void DebugFan(Vector3 position, Vector3 forward, Vector3 up, float radius, int angle, Color color,
                         float duration = 0.0f, bool depthTest = true);
    static void DrawFan(Vector3 position, Vector3 forward, Vector3 up, float radius, int angle, Color color);

    /// A line through the first `numPoints` points, in the gizmo colour; the second form also marks each point. Raises
    /// `RangeError` when there are fewer.
    static void DrawPath(std::span<const Vector2> points, int numPoints, Vector3 offset, bool loop = false);
    static void DrawPath(std::span<const Vector3> points, int numPoints, Vector3 offset, float pointScale = 1.0f,
                         bool loop = false);

    /// The described public methods, one per line: their signatures with `includeInfo`, otherwise their names.
    static std::string MethodsOfObject(const Object& object, bool includeInfo = false);
    static std::string MethodsOfType(const Type& type, bool includeInfo = false);
};

} // namespace Palomir
