#pragma once

#include "Engine/Physics/Collider.h"

namespace Engine
{

/// A box that is moved, turned and scaled with its transform.
class BoxCollider : public Collider
{
public:
    Bounds bounds() const override;

    Vector3 center;
    Vector3 size = Vector3::one;

protected:
    std::optional<SurfaceHit> Intersect(const Ray& ray) const override;
};

} // namespace Engine
