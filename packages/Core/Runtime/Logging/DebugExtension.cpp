/*
 * Draws wire shapes for debugging and lists the methods of a type as text. The `Debug` shapes go
 * through `WirePen::Timed`, which takes a duration and a depth test, and the `Draw` shapes through
 * `WirePen::Gizmo`, while paths draw their lines with `Gizmos` directly. Shape overloads without a
 * colour pass white, those without a direction pass `Vector3::up`, and both forward until they
 * reach the overload that holds the pen. A change to how a shape is drawn therefore belongs in
 * that last overload, once for `Debug` and once for `Draw`.
 */
#include "Core/Runtime/Logging/DebugExtension.h"

#include "Base/Collections/Lists.h"
#include "Base/Reflection/Type.h"
#include "Base/Text/Strings.h"
#include "Core/Runtime/Logging/WirePen.h"
#include "Engine/DebugDrawing/Gizmos.h"

namespace Palomir
{

namespace
{

template <class Point>
void DrawPolyline(std::span<const Point> points, int numPoints, Vector3 offset, bool loop)
{
    // Converting to `Vector3` before adding the offset lets one template serve flat and spatial
    // points. `At` checks the index, so a `numPoints` beyond the end raises an error after the
    // lines before it were drawn.
    const auto at = [&](int index) { return Vector3(At(points, index)) + offset; };
    // Each line ends at `i`, so the count starts at 1, and a path of no points or one point has no
    // lines.
    for (int i = 1; i < numPoints; ++i)
    {
        Gizmos::DrawLine(at(i - 1), at(i));
    }
    // Without the second condition an empty path would ask for index -1, and a single point would
    // be joined to itself.
    if (loop && numPoints > 1)
    {
        Gizmos::DrawLine(at(numPoints - 1), at(0));
    }
}

// Gives the return type, the name and the parameter types, without parameter names. A method
// `Blend` that takes two `Color` values and returns one becomes "Color Blend(Color, Color)".
std::string SignatureOf(const Method& method)
{
    std::vector<std::string> parameters;
    for (const Type* type : method.parameterTypes)
    {
        parameters.push_back(type->name());
    }
    return Format("{0} {1}({2})", method.returnType->name(), method.name, Join(", ", parameters));
}

} // namespace

void DebugExtension::DebugPoint(Vector3 position, Color color, float scale, float duration, bool depthTest)
{
    // Points, circles, fans and the cubes placed by a matrix put `OrWhite` between the pen and the
    // shape. The other shapes go without it, so keep the difference in mind when copying one of
    // these lines.
    WirePen::Timed(color, duration, depthTest).OrWhite().Point(position, scale);
}

void DebugExtension::DebugPoint(Vector3 position, float scale, float duration, bool depthTest)
{
    // The colour argument is what selects the overload above. Without it this call would resolve
    // to this same method and never end.
    DebugPoint(position, Color::white, scale, duration, depthTest);
}

void DebugExtension::DrawPoint(Vector3 position, Color color, float scale)
{
    WirePen::Gizmo(color).OrWhite().Point(position, scale);
}

void DebugExtension::DrawPoint(Vector3 position, float scale)
{
    DrawPoint(position, Color::white, scale);
}

void DebugExtension::DebugBounds(const Bounds& bounds, Color color, float duration, bool depthTest)
{
    // The identity matrix leaves the bounds in their own coordinates, so the box is neither moved
    // nor turned.
    WirePen::Timed(color, duration, depthTest).Box(Matrix4x4::identity, bounds);
}

void DebugExtension::DebugBounds(const Bounds& bounds, float duration, bool depthTest)
{
    DebugBounds(bounds, Color::white, duration, depthTest);
}

void DebugExtension::DrawBounds(const Bounds& bounds, Color color)
{
    WirePen::Gizmo(color).Box(Matrix4x4::identity, bounds);
}

void DebugExtension::DebugLocalCube(const Transform& transform, Vector3 size, Color color, Vector3 center,
                                    float duration, bool depthTest)
{
    // Centre and size are in the local space of the transform, so the cube moves, turns and scales
    // with it. Under a uniform scale of 2, a size of (1, 1, 1) is drawn with edges of length 2.
    WirePen::Timed(color, duration, depthTest).Box(transform.localToWorldMatrix(), Bounds(center, size));
}

void DebugExtension::DebugLocalCube(const Transform& transform, Vector3 size, Vector3 center, float duration,
                                    bool depthTest)
{
    DebugLocalCube(transform, size, Color::white, center, duration, depthTest);
}

void DebugExtension::DrawLocalCube(const Transform& transform, Vector3 size, Color color, Vector3 center)
{
    // The matrix is read at the time of the call, so a transform that moves needs a new call to be
    // followed.
    WirePen::Gizmo(color).Box(transform.localToWorldMatrix(), Bounds(center, size));
}

void DebugExtension::DrawLocalCube(const Transform& transform, Vector3 size, Vector3 center)
{
    DrawLocalCube(transform, size, Color::white, center);
}

void DebugExtension::DebugLocalCube(const Matrix4x4& space, Vector3 size, Color color, Vector3 center, float duration,
                                    bool depthTest)
{
    // Same box as for a transform, but in any space the caller can express as a matrix, even one
    // that belongs to no object.
    WirePen::Timed(color, duration, depthTest).OrWhite().Box(space, Bounds(center, size));
}

void DebugExtension::DebugLocalCube(const Matrix4x4& space, Vector3 size, Vector3 center, float duration,
                                    bool depthTest)
{
    DebugLocalCube(space, size, Color::white, center, duration, depthTest);
}

void DebugExtension::DrawLocalCube(const Matrix4x4& space, Vector3 size, Color color, Vector3 center)
{
    WirePen::Gizmo(color).OrWhite().Box(space, Bounds(center, size));
}

void DebugExtension::DrawLocalCube(const Matrix4x4& space, Vector3 size, Vector3 center)
{
    DrawLocalCube(space, size, Color::white, center);
}

void DebugExtension::DebugCircle(Vector3 position, Vector3 up, Color color, float radius, float duration,
                                 bool depthTest)
{
    WirePen::Timed(color, duration, depthTest).OrWhite().Circle(position, up, radius);
}

void DebugExtension::DebugCircle(Vector3 position, Vector3 up, float radius, float duration, bool depthTest)
{
    DebugCircle(position, up, Color::white, radius, duration, depthTest);
}

void DebugExtension::DebugCircle(Vector3 position, Color color, float radius, float duration, bool depthTest)
{
    DebugCircle(position, Vector3::up, color, radius, duration, depthTest);
}

void DebugExtension::DebugCircle(Vector3 position, float radius, float duration, bool depthTest)
{
    // The defaults are filled in one at a time: this call adds white, the overload with a colour
    // adds `Vector3::up`, and the one with both reaches the pen.
    DebugCircle(position, Color::white, radius, duration, depthTest);
}

void DebugExtension::DrawCircle(Vector3 position, Vector3 up, Color color, float radius)
{
    WirePen::Gizmo(color).OrWhite().Circle(position, up, radius);
}

void DebugExtension::DrawCircle(Vector3 position, Vector3 up, float radius)
{
    DrawCircle(position, up, Color::white, radius);
}

void DebugExtension::DrawCircle(Vector3 position, Color color, float radius)
{
    DrawCircle(position, Vector3::up, color, radius);
}

void DebugExtension::DrawCircle(Vector3 position, float radius)
{
    // Takes the same two steps as `DebugCircle`, ending at the gizmo pen.
    DrawCircle(position, Color::white, radius);
}

void DebugExtension::DebugWireSphere(Vector3 position, Color color, float radius, float duration, bool depthTest)
{
    WirePen::Timed(color, duration, depthTest).Sphere(position, radius);
}

void DebugExtension::DebugWireSphere(Vector3 position, float radius, float duration, bool depthTest)
{
    DebugWireSphere(position, Color::white, radius, duration, depthTest);
}

void DebugExtension::DebugCylinder(Vector3 start, Vector3 end, Color color, float radius, float duration,
                                   bool depthTest)
{
    // The shape is given by its two end points, so its length and direction both follow from
    // `start` and `end`.
    WirePen::Timed(color, duration, depthTest).Cylinder(start, end, radius);
}

void DebugExtension::DebugCylinder(Vector3 start, Vector3 end, float radius, float duration, bool depthTest)
{
    DebugCylinder(start, end, Color::white, radius, duration, depthTest);
}

void DebugExtension::DrawCylinder(Vector3 start, Vector3 end, Color color, float radius)
{
    WirePen::Gizmo(color).Cylinder(start, end, radius);
}

void DebugExtension::DrawCylinder(Vector3 start, Vector3 end, float radius)
{
    DrawCylinder(start, end, Color::white, radius);
}

void DebugExtension::DebugCone(Vector3 position, Vector3 direction, Color color, float angle, float duration,
                               bool depthTest)
{
    WirePen::Timed(color, duration, depthTest).Cone(position, direction, angle);
}

void DebugExtension::DebugCone(Vector3 position, Vector3 direction, float angle, float duration, bool depthTest)
{
    DebugCone(position, direction, Color::white, angle, duration, depthTest);
}

void DebugExtension::DebugCone(Vector3 position, Color color, float angle, float duration, bool depthTest)
{
    // Only the direction is missing here, so the caller's colour is passed through unchanged.
    DebugCone(position, Vector3::up, color, angle, duration, depthTest);
}

void DebugExtension::DebugCone(Vector3 position, float angle, float duration, bool depthTest)
{
    DebugCone(position, Color::white, angle, duration, depthTest);
}

void DebugExtension::DrawCone(Vector3 position, Vector3 direction, Color color, float angle)
{
    WirePen::Gizmo(color).Cone(position, direction, angle);
}

void DebugExtension::DrawCone(Vector3 position, Vector3 direction, float angle)
{
    DrawCone(position, direction, Color::white, angle);
}

void DebugExtension::DrawCone(Vector3 position, Color color, float angle)
{
    DrawCone(position, Vector3::up, color, angle);
}

void DebugExtension::DrawCone(Vector3 position, float angle)
{
    // Adds white first and leaves the direction to the overload with a colour, as `DrawCircle`
    // does.
    DrawCone(position, Color::white, angle);
}

void DebugExtension::DebugArrow(Vector3 position, Vector3 direction, Color color, float duration, bool depthTest)
{
    WirePen::Timed(color, duration, depthTest).Arrow(position, direction);
}

void DebugExtension::DebugArrow(Vector3 position, Vector3 direction, float duration, bool depthTest)
{
    DebugArrow(position, direction, Color::white, duration, depthTest);
}

void DebugExtension::DrawArrow(Vector3 position, Vector3 direction, Color color)
{
    WirePen::Gizmo(color).Arrow(position, direction);
}

void DebugExtension::DebugCapsule(Vector3 start, Vector3 end, Color color, float radius, float duration, bool depthTest)
{
    WirePen::Timed(color, duration, depthTest).Capsule(start, end, radius);
}

void DebugExtension::DebugCapsule(Vector3 start, Vector3 end, float radius, float duration, bool depthTest)
{
    DebugCapsule(start, end, Color::white, radius, duration, depthTest);
}

void DebugExtension::DrawCapsule(Vector3 start, Vector3 end, Color color, float radius)
{
    WirePen::Gizmo(color).Capsule(start, end, radius);
}

void DebugExtension::DrawCapsule(Vector3 start, Vector3 end, float radius)
{
    DrawCapsule(start, end, Color::white, radius);
}

void DebugExtension::DebugFan(Vector3 position, Vector3 forward, Vector3 up, float radius, int angle, Color color,
                              float duration, bool depthTest)
{
    // A fan has no shorter overloads, so the caller gives both directions, the whole-number angle
    // and the colour.
    WirePen::Timed(color, duration, depthTest).OrWhite().Fan(position, forward, up, radius, angle);
}

void DebugExtension::DrawFan(Vector3 position, Vector3 forward, Vector3 up, float radius, int angle, Color color)
{
    WirePen::Gizmo(color).OrWhite().Fan(position, forward, up, radius, angle);
}

void DebugExtension::DrawPath(std::span<const Vector2> points, int numPoints, Vector3 offset, bool loop)
{
    // Flat points get lines only. Marks at the points are drawn just by the overload for
    // `Vector3`.
    DrawPolyline(points, numPoints, offset, loop);
}

void DebugExtension::DrawPath(std::span<const Vector3> points, int numPoints, Vector3 offset, float pointScale,
                              bool loop)
{
    DrawPolyline(points, numPoints, offset, loop);
    // Starts at 0, unlike the lines, so a path of one point still shows a mark. With `numPoints` 3
    // and no loop there are two lines and three marks.
    for (int i = 0; i < numPoints; ++i)
    {
        // The current gizmo colour is passed explicitly because the shorter `DrawPoint` would use
        // white. The offset is added again since `At` gives the stored point, not the shifted one
        // the lines used.
        DrawPoint(At(points, i) + offset, Gizmos::color, pointScale);
    }
}

std::string DebugExtension::MethodsOfObject(const Object& object, bool includeInfo)
{
    // The answer depends on the type that the object reports, not on the `Object` reference it is
    // passed by.
    return MethodsOfType(object.GetType(), includeInfo);
}

std::string DebugExtension::MethodsOfType(const Type& type, bool includeInfo)
{
    std::string text;
    // `Instance` and `Static` are both named so that both kinds are listed; methods that are not
    // public are left out.
    for (const Method* method : type.GetMethods(BindingFlags::Public | BindingFlags::Instance | BindingFlags::Static))
    {
        // Each method takes one line. Without `includeInfo`, overloads show up as the same name
        // repeated; with it, their parameter types tell them apart.
        AppendLine(text, includeInfo ? SignatureOf(*method) : method->name);
    }
    // A type without matching methods gives an empty text.
    return text;
}

} // namespace Palomir
