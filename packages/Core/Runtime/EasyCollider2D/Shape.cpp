/*
 * Draws hit areas into a line renderer and holds the turning and bounds arithmetic that the shapes
 * share. Draw takes one height, at the centre, for the whole outline, so the drawing is level even
 * where the ground is not.
 */
#include "Core/Runtime/EasyCollider2D/Shape.h"

#include "Core/Runtime/EasyCollider2D/EasyColliderLocator.h"
#include "Engine/Maths/Elementary.h"
#include "Engine/Rendering/LineRenderer.h"

namespace Palomir::EasyCollider2D
{
void Shape::Draw(Vector2 centerPos, float offsetY, LineRenderer& line) const
{
    const float height = DrawHeight(centerPos, offsetY);
    std::vector<Vector3> positions;
    for (const Vector2 point : Outline())
    {
        positions.emplace_back(centerPos.x + point.x, height, centerPos.y + point.y);
    }
    line.loop = true;
    line.positions = std::move(positions);
}

float Shape::DrawHeight(Vector2 centerPos, float offsetY) const
{
    return GroundHeight(centerPos) + offsetY;
}

float Shape::GroundHeight(Vector2 position, float offered)
{
    // The returned flag is not needed: a world that leaves the height alone makes the offered one
    // the answer.
    EasyColliderLocator::world()->GetHeight(position.x, position.y, offered);
    return offered;
}

Vector2 Shape::TurnClockwise(Vector2 v, float radians)
{
    const float sine = Elementary::Sin(radians);
    const float cosine = Elementary::Cos(radians);
    // A quarter turn takes (0, 1) to (1, 0), and the same angle negated takes it back.
    return {v.x * cosine + v.y * sine, v.y * cosine - v.x * sine};
}

void OrientedShape::Place(Vector3 ct, Vector2 of, float height, float angle)
{
    center = ct.xz();
    offset = of;
    setAngle(angle);
    // Comes last, because the bounds are computed from the centre and offset: a centre y of 5, an
    // offset y of 2 and a height of 4 give 5 to 9.
    SetVerticalBounds(height);
}

void OrientedShape::SetVerticalBounds(float height)
{
    bottom = middle().y - height / 2.0f;
    top = middle().y + height / 2.0f;
}

void OrientedShape::ToBoundsSpace(float px, float py, float& tx, float& ty) const
{
    const Vector2 point = ToBoundsSpace({px, py});
    tx = point.x;
    ty = point.y;
}

std::vector<Vector2> OrientedShape::OutlineWithDiagonals(Vector2 a, Vector2 b, Vector2 c, Vector2 d) const
{
    // One unbroken line: around the edges back to a, along the diagonal to c, back over an edge to
    // b, and along the other diagonal to d.
    std::vector<Vector2> points{a, b, c, d, a, c, b, d};
    for (Vector2& point : points)
    {
        // The offset is added before the turn, so it swings around the centre together with the
        // shape.
        point = TurnClockwise(offset + point, rad);
    }
    return points;
}
} // namespace Palomir::EasyCollider2D
