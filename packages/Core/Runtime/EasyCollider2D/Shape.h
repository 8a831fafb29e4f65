#pragma once

#include "Base/Objects/Ref.h"
#include "Engine/Maths/Vector3.h"

#include <vector>

namespace Engine
{
class LineRenderer;
}

namespace Palomir::EasyCollider2D
{
/// A hit area on the ground plane. A world point (x, y, z) is tested as (x, z), and every 2D vector here has world z as
/// its y. Angles are in degrees, clockwise seen from above.
class Shape : public virtual Object
{
public:
    Vector2 Center() const { return center; }
    void setCenter(Vector2 value) { center = value; }

    /// Shows the outline around `centerPos` in a line renderer, `offsetY` above the ground.
    void Draw(Vector2 centerPos, float offsetY, LineRenderer& line) const;

    /// The same, with y as the height above the ground.
    void Draw(Vector3 centerPos, LineRenderer& line) const { Draw(centerPos.xz(), centerPos.y, line); }

protected:
    /// The points of the drawing, relative to where it is drawn.
    virtual std::vector<Vector2> Outline() const = 0;
    virtual float DrawHeight(Vector2 centerPos, float offsetY) const;

    /// The degrees between the drawn points of an arc.
    static constexpr int ArcStep = 4;

    /// What the world service makes of the offered height at that position.
    static float GroundHeight(Vector2 position, float offered = 0.0f);

    static Vector2 TurnClockwise(Vector2 v, float radians);

    Vector2 center;
};

/// A shape that is given by axis-aligned bounds and then turned about its centre. The bounds are absolute: they
/// include the centre and the offset of the last Setup, and setting either afterwards does not move them.
class OrientedShape : public Shape
{
public:
    Vector2 Offset() const { return offset; }
    void setOffset(Vector2 value) { offset = value; }
    float Angle() const { return rad * Maths::Rad2Deg; }
    void setAngle(float degrees) { rad = degrees * Maths::Deg2Rad; }

protected:
    void Place(Vector3 ct, Vector2 of, float height, float angle);
    void SetVerticalBounds(float height);

    /// The middle of the bounds for the present centre and offset.
    Vector2 middle() const { return center + offset; }

    /// Undoes the shape's turn on a step from its centre.
    Vector2 Unturn(Vector2 fromCenter) const { return TurnClockwise(fromCenter, -rad); }

    /// Takes a step from the centre into the coordinates of the bounds.
    Vector2 ToBoundsSpace(Vector2 fromCenter) const { return center + Unturn(fromCenter); }
    void ToBoundsSpace(float px, float py, float& tx, float& ty) const;

    /// The edges and both diagonals of four corners given in order around the shape, moved by the offset and turned.
    std::vector<Vector2> OutlineWithDiagonals(Vector2 a, Vector2 b, Vector2 c, Vector2 d) const;

    float rad = 0.0f;
    float bottom = 0.0f;
    float top = 0.0f;
    Vector2 offset;
};
} // namespace Palomir::EasyCollider2D
