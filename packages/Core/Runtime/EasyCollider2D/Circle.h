#pragma once

#include "Core/Runtime/EasyCollider2D/Shape.h"

namespace Palomir::EasyCollider2D
{
/// A round hit area. Its rim is outside.
class Circle : public Shape
{
public:
    void Setup(Vector3 c, float r);

    float Radius() const { return radius; }
    void setRadius(float value) { radius = value; }

    /// On a hit `r` becomes the distance from the centre; otherwise it is left alone.
    bool Intersect(float x, float y, float& r) const;
    bool IntersectCircle(Vector3 point, float otherRadius, float& r) const;

private:
    std::vector<Vector2> Outline() const override;

    float radius = 0.0f;
};
} // namespace Palomir::EasyCollider2D
