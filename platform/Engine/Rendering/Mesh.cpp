/*
 * Fills and empties a mesh while keeping its box in step with its vertices. The box is not a
 * reflected field, so it is computed again after loading.
 */
#include "Engine/Rendering/Mesh.h"

#include "Base/Reflection/Reflect.h"

namespace Engine
{

PMR_REFLECT(Mesh, Asset)
{
    PMR_FIELD(m_Vertices);
    PMR_FIELD(triangles);
    PMR_FIELD(normals);
    PMR_FIELD(colors);
    PMR_FIELD(uvs);
    PMR_FIELD(isDynamic);
    PMR_FIELD(isReadable);
    PMR_FIELD(subMeshCount);
}

Bounds BoundsOfPoints(std::span<const Vector3> points)
{
    // Starts at the first point, not at the origin, which the box would otherwise always contain:
    // points at x = 5 and x = 7 give 5 to 7, not 0 to 7.
    Bounds bounds(points.empty() ? Vector3::zero : points.front(), Vector3::zero);
    for (const Vector3 point : points)
    {
        bounds.Encapsulate(point);
    }
    return bounds;
}

void Mesh::setVertices(std::vector<Vector3> vertices)
{
    m_Vertices = std::move(vertices);
    m_Bounds = BoundsOfPoints(m_Vertices);
}

void Mesh::OnAfterDeserialize()
{
    m_Bounds = BoundsOfPoints(m_Vertices);
}

void Mesh::Clear()
{
    setVertices({});
    triangles.clear();
    normals.clear();
    colors.clear();
    for (std::vector<Vector2>& channel : uvs)
    {
        channel.clear();
    }
    subMeshCount = 1;
}

} // namespace Engine
