#pragma once

#include "Core/Runtime/EasyCollider2D/Shape.h"

namespace Palomir::EasyCollider2D
{
/// A hit area with two parallel edges of different widths; the top one lies towards +z before the turn.
///
/// It is drawn half a unit above the ground at its own centre, whatever height is asked for, and from its absolute
/// bounds: the drawing matches the tested area only for a shape set up at the origin without an offset.
class Trapezoid : public OrientedShape
{
public:
    /// `tt` and `bb` are the top and bottom widths, which must differ; `ll` and `rr` the left and right legs.
    void Setup(Vector3 ct, Vector2 of, float tt, float bb, float ll, float rr, float angle);

    /// Takes a step (px, py) from the centre into the coordinates of the bounds.
    void PointToTrapezoidSpace(float px, float py, float& tx, float& ty) const { ToBoundsSpace(px, py, tx, ty); }

    bool Intersect(Vector3 point) const;

private:
    bool IsBetweenLegs(Vector2 local) const;
    std::vector<Vector2> Outline() const override;
    float DrawHeight(Vector2 centerPos, float offsetY) const override;

    float bottomLeft = 0.0f;
    float bottomRight = 0.0f;
    float topLeft = 0.0f;
    float topRight = 0.0f;
    float height = 0.0f;
    float bottomLeftLength = 0.0f; ///< How far the bottom edge reaches beyond the top edge on each side.
    float bottomRightLength = 0.0f;
};
} // namespace Palomir::EasyCollider2D
