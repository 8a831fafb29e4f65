/*
 * Casts a ray against a mesh by first testing its world bounds, then taking the ray into local
 * space and trying the triangles in turn. The nearest front face wins, and its normal goes back to
 * world space.
 */
#include "Engine/Physics/MeshCollider.h"

#include "Base/Collections/Lists.h"
#include "Base/Reflection/Reflect.h"

namespace Engine
{

PMR_REFLECT(MeshCollider, Collider)
{
    PMR_FIELD(sharedMesh);
}

namespace
{

/// Triangles and bounds are widened by this fraction, so that no ray slips through an edge that two triangles share.
constexpr float k_EdgeTolerance = 1e-5f;

/// The distance to the front of the triangle at `corner` with those two edges; infinity for a miss.
float DistanceToTriangle(const Ray& ray, Vector3 corner, Vector3 firstEdge, Vector3 secondEdge)
{
    // Solves for the hit as corner + u * firstEdge + v * secondEdge. `facing` is positive only
    // when the ray runs against Cross(firstEdge, secondEdge), so zero or less means a back face, a
    // parallel ray or a triangle without area.
    const Vector3 across = Vector3::Cross(ray.direction, secondEdge);
    const float facing = Vector3::Dot(firstEdge, across);
    if (facing <= 0.0f)
    {
        return Maths::Infinity;
    }
    const Vector3 offset = ray.origin - corner;
    const Vector3 turned = Vector3::Cross(offset, firstEdge);
    const float u = Vector3::Dot(offset, across) / facing;
    const float v = Vector3::Dot(ray.direction, turned) / facing;
    const float distance = Vector3::Dot(secondEdge, turned) / facing;
    const bool isInside = u >= -k_EdgeTolerance && v >= -k_EdgeTolerance && u + v <= 1.0f + k_EdgeTolerance;
    return isInside && distance >= 0.0f ? distance : Maths::Infinity;
}

bool CanReach(const Ray& ray, Bounds box)
{
    // A flat mesh can have a box without thickness, which rounding could make a ray miss. A
    // diagonal of 100 adds 0.001 to each side.
    box.Expand(k_EdgeTolerance * box.size().magnitude());
    return box.IntersectRay(ray);
}

} // namespace

Bounds MeshCollider::bounds() const
{
    return (sharedMesh ? sharedMesh->bounds() : Bounds()).Transformed(transform()->localToWorldMatrix());
}

std::optional<Collider::SurfaceHit> MeshCollider::Intersect(const Ray& ray) const
{
    if (!sharedMesh || !CanReach(ray, bounds()))
    {
        return std::nullopt;
    }
    const Ray local = ToLocalRay(ray);
    const Mesh& mesh = *sharedMesh;
    SurfaceHit nearest{Maths::Infinity};
    // Indices left over after the last full triple are ignored.
    for (std::size_t first = 0; first + 2 < mesh.triangles.size(); first += 3)
    {
        const Vector3 corner = At(mesh.vertices(), mesh.triangles[first]);
        const Vector3 firstEdge = At(mesh.vertices(), mesh.triangles[first + 1]) - corner;
        const Vector3 secondEdge = At(mesh.vertices(), mesh.triangles[first + 2]) - corner;
        const float distance = DistanceToTriangle(local, corner, firstEdge, secondEdge);
        // Of two triangles equally near, as on a shared edge, the first one stays.
        if (distance < nearest.distance)
        {
            nearest = {distance, Vector3::Cross(firstEdge, secondEdge)};
        }
    }
    // When no triangle was hit the normal is still zero, which is what marks the miss.
    const Vector3 normal = ToWorldNormal(nearest.normal);
    return normal != Vector3::zero ? std::optional(SurfaceHit{nearest.distance, normal}) : std::nullopt;
}

} // namespace Engine
