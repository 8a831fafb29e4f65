#pragma once

#include "Engine/Physics/Collider.h"

namespace Engine
{

/// The points within a radius of a line segment: the shape that spheres and capsules share. It stays round under an
/// uneven scale, of which the largest factor counts.
class RoundCollider : public Collider
{
public:
    Bounds bounds() const final;

    Vector3 center;
    float radius = 0.5f;

protected:
    struct Capsule
    {
        Vector3 start;
        Vector3 end;
        float radius = 0.0f;
    };

    virtual Capsule worldShape() const = 0;
    Vector3 absoluteScale() const;

    std::optional<SurfaceHit> Intersect(const Ray& ray) const final;
};

/// A ball.
class SphereCollider : public RoundCollider
{
protected:
    Capsule worldShape() const override;
};

/// A cylinder with a half ball on each end.
class CapsuleCollider : public RoundCollider
{
public:
    float height = 2.0f; ///< From tip to tip; never taken as less than the width.
    int direction = 1;   ///< The axis it lies along: 0 for x, 1 for y, 2 for z.

protected:
    Capsule worldShape() const override;
};

} // namespace Engine
