#pragma once

#include "Core/Runtime/EasyCollider2D/Shape.h"

namespace Palomir::EasyCollider2D
{
/// A hit area shaped like a slice of a disk, with its apex at the centre.
class Fan : public Shape
{
public:
    /// `f` must have length 1 on the ground plane; `openingAngle` spans both sides of it.
    void Setup(Vector3 c, Vector3 f, float r, float openingAngle);

    Vector2 Forward() const { return forward; }
    void setForward(Vector2 value) { forward = value; }
    float Radius() const { return radius; }
    void setRadius(float value) { radius = value; }

    /// Setting it changes the drawing and Right, but the tests keep the opening of the last Setup.
    float Angle() const { return angle; }
    void setAngle(float degrees) { angle = degrees; }

    /// (-sin, cos) of the opening angle. It does not depend on where the fan points.
    Vector2 Right() const;

    bool Intersect(Vector3 point) const { return TouchesDisk(point, 0.0f); }

    /// Neither of these two writes `hitAngle` or `dst`.
    bool Intersect(Vector3 point, float& hitAngle, float& dst) const { return Intersect(point); }
    bool IntersectCircle(Vector3 point, float otherRadius, float& hitAngle, float& dst) const
    {
        return TouchesDisk(point, otherRadius);
    }

private:
    bool TouchesDisk(Vector3 diskCenter, float diskRadius) const;
    std::vector<Vector2> Outline() const override;

    Vector2 forward;
    float radius = 0.0f;
    float angle = 0.0f;
    float theta = 0.0f; ///< Half the opening, in radians.
};
} // namespace Palomir::EasyCollider2D
