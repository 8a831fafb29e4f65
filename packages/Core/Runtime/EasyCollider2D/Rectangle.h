#pragma once

#include "Core/Runtime/EasyCollider2D/Shape.h"

namespace Palomir::EasyCollider2D
{
/// A rectangular hit area around centre + offset, turned about the centre. Its edges are inside.
class Rectangle : public OrientedShape
{
public:
    void Setup(Vector3 ct, Vector2 of, float width, float height, float angle);

    /// Setting one of these centres its two bounds on the present centre and offset.
    float Width() const { return right - left; }
    void setWidth(float width);
    float Height() const { return top - bottom; }
    void setHeight(float height) { SetVerticalBounds(height); }

    Vector2 Right() const { return TurnClockwise(Vector2::right, rad); }

    /// Turned the opposite way to the shape and to Right.
    Vector2 Forward() const { return Unturn(Vector2::up); }

    /// Takes a step (px, py) from the centre into the coordinates of the bounds.
    void PointToRectangleSpace(float px, float py, float& tx, float& ty) const { ToBoundsSpace(px, py, tx, ty); }

    /// The foot of `pOut` on the line through `pLine` with slope k. A slope of 0 is read as a line along y.
    static void GetProjectivePoint(Vector2 pLine, float k, Vector2 pOut, Vector2& pProject);

    bool Intersect(Vector3 point) const;

    /// `sqrDst` is the squared distance from the centre on a hit, and otherwise 0.
    bool Intersect(Vector3 point, float& sqrDst) const;

    /// On a hit `dst` is the circle's sideways distance from the middle when it is within the width, else its distance
    /// along the length when within that, else its distance from the corner. Otherwise it is 0.
    bool IntersectCircle(Vector3 point, float radius, float& dst) const;

private:
    std::vector<Vector2> Outline() const override;
    float DrawHeight(Vector2 centerPos, float offsetY) const override;
    Vector2 halfSize() const { return Vector2(Width(), Height()) / 2.0f; }

    float drawY = 0.0f; ///< The height at which it is drawn when the world service gives none.
    float left = 0.0f;
    float right = 0.0f;
};
} // namespace Palomir::EasyCollider2D
