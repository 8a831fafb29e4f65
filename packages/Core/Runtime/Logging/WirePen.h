#pragma once

#include "Base/Objects/Object.h"
#include "Engine/Maths/Bounds.h"
#include "Engine/Maths/Color.h"
#include "Engine/Maths/Matrix4x4.h"
#include "Engine/Maths/Vector3.h"

#include <optional>

namespace Palomir
{

/// Draws wire shapes in one colour, either as timed debug lines or as gizmo lines. Angles are in degrees.
class WirePen
{
public:
    static WirePen Timed(Color color, float duration, bool depthTest) { return {color, Timing{duration, depthTest}}; }
    /// It leaves `Gizmos::color` as it was.
    static WirePen Gizmo(Color color) { return {color, std::nullopt}; }

    /// The same pen, but white if its colour is all zeros.
    WirePen OrWhite() const { return {m_Color == Color::clear ? Color::white : m_Color, m_Timing}; }

    void Line(Vector3 start, Vector3 end) const;
    void Point(Vector3 position, float scale) const;
    void Box(const Matrix4x4& space, const Bounds& box) const;
    void Circle(Vector3 center, Vector3 normal, float radius) const;
    void Sphere(Vector3 center, float radius) const;
    void Cylinder(Vector3 start, Vector3 end, float radius) const;
    /// As long as `direction`; `angle` is between its axis and its side.
    void Cone(Vector3 tip, Vector3 direction, float angle) const;
    void Arrow(Vector3 start, Vector3 direction) const;
    /// `start` and `end` are its outermost points.
    void Capsule(Vector3 start, Vector3 end, float radius) const;
    void Fan(Vector3 center, Vector3 forward, Vector3 up, float radius, int angle) const;

private:
    struct Timing
    {
        float duration = 0.0f;
        bool depthTest = true;
    };

    WirePen(Color color, std::optional<Timing> timing) : m_Color(color), m_Timing(timing) {}

    /// The path of `spoke`'s end while it turns about `axis`, in segments of `step`.
    void Arc(Vector3 center, Vector3 axis, Vector3 spoke, int angle, int step) const;

    Color m_Color;
    std::optional<Timing> m_Timing; ///< None for gizmos.
};

} // namespace Palomir
