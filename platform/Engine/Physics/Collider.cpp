/*
 * Holds what the collider shapes share: the checked cast around each shape's `Intersect`, the
 * conversions between world and local space, and the one list of live colliders that `Physics`
 * walks.
 */
#include "Engine/Physics/Collider.h"

#include "Base/Objects/Lifetime.h"
#include "Base/Reflection/Reflect.h"

namespace Engine
{

PMR_REFLECT(Collider, EngineComponent)
{
    PMR_FIELD(isTrigger);
}

// A negative distance, as from a ray that starts inside, is a miss. On a miss `hit` is left
// untouched.
bool Collider::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance)
{
    const std::optional<SurfaceHit> surface = ray.direction != Vector3::zero ? Intersect(ray) : std::nullopt;
    const bool isHit = surface && surface->distance >= 0.0f && surface->distance <= maxDistance;
    if (isHit)
    {
        const Vector3 normal = surface->normal / surface->normal.magnitude();
        hit = {this, ray.GetPoint(surface->distance), normal, surface->distance};
    }
    return isHit;
}

Ray Collider::ToLocalRay(const Ray& ray) const
{
    Ray local;
    local.origin = transform()->InverseTransformPoint(ray.origin);
    local.direction = transform()->InverseTransformVector(ray.direction);
    return local;
}

// Uses the inverse transpose, since under an uneven scale the plain matrix would tilt the normal
// off its surface.
Vector3 Collider::ToWorldNormal(Vector3 localNormal) const
{
    return transform()->worldToLocalMatrix().transpose().MultiplyVector(localNormal);
}

LiveComponents& Collider::liveList() const
{
    return live();
}

LiveComponents& Collider::live()
{
    return Immortal<LiveComponents, Collider>();
}

} // namespace Engine
