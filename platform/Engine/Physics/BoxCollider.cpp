#include "Engine/Physics/BoxCollider.h"

#include "Base/Reflection/Reflect.h"

namespace Engine
{

PMR_REFLECT(BoxCollider, Collider)
{
    PMR_FIELD(center);
    PMR_FIELD(size);
}

Bounds BoxCollider::bounds() const
{
    return Bounds(center, size).Transformed(transform()->localToWorldMatrix());
}

// Works along the box's own axes in world units, so that a box squashed flat by a scale of 0 can still be hit.
std::optional<Collider::SurfaceHit> BoxCollider::Intersect(const Ray& ray) const
{
    const Transform& pose = *transform();
    const Vector3 scaledSize = Vector3::Scale(size, pose.lossyScale());
    const Bounds box(Vector3::zero, Vector3::Max(scaledSize, -scaledSize));
    const Ray local(pose.InverseTransformDirection(ray.origin - pose.TransformPoint(center)),
                    pose.InverseTransformDirection(ray.direction));
    float distance = 0.0f;
    if (!box.IntersectRay(local, distance))
    {
        return std::nullopt;
    }

    // The ray enters through the face whose plane it crosses last.
    Vector3 normal;
    float lastCrossing = -Maths::Infinity;
    for (int axis = 0; axis < 3; ++axis)
    {
        const float side = -Maths::Sign(local.direction[axis]);
        const float crossing = (side * box.extents[axis] - local.origin[axis]) / local.direction[axis];
        if (local.direction[axis] != 0.0f && crossing > lastCrossing)
        {
            lastCrossing = crossing;
            normal = Vector3::zero;
            normal[axis] = side;
        }
    }
    return SurfaceHit{distance, pose.TransformDirection(normal)};
}

} // namespace Engine
