#pragma once

#include "Engine/Maths/Color.h"
#include "Engine/Maths/Vector2.h"
#include "Engine/Maths/Vector3.h"

#include <span>
#include <vector>

namespace Engine
{

/// One corner of a canvas mesh, in the graphic's local space.
struct UIVertex
{
    Vector3 position;
    Color32 color{255, 255, 255, 255};
    Vector2 uv0;

    bool operator==(const UIVertex&) const = default;
};

/// The mesh of a graphic as it is built: vertices and triangles by index. A graphic keeps one and clears it for each
/// rebuild, so once warm a rebuild of the same shape allocates nothing.
class VertexHelper
{
public:
    /// Keeps the storage.
    void Clear();

    int currentVertCount() const { return static_cast<int>(m_Vertices.size()); }
    int currentIndexCount() const { return static_cast<int>(m_Indices.size()); }
    const std::vector<UIVertex>& vertices() const { return m_Vertices; }
    const std::vector<int>& indices() const { return m_Indices; }

    // Inline: meshes are built vertex by vertex in every rebuild.
    void AddVert(Vector3 position, Color32 color, Vector2 uv0)
    {
        m_Vertices.push_back({.position = position, .color = color, .uv0 = uv0});
    }
    void AddVert(const UIVertex& vertex) { m_Vertices.push_back(vertex); }
    /// Raises `RangeError` for an index outside the vertices added so far.
    void AddTriangle(int index0, int index1, int index2)
    {
        const auto count = static_cast<unsigned>(m_Vertices.size());
        if (static_cast<unsigned>(index0) >= count || static_cast<unsigned>(index1) >= count ||
            static_cast<unsigned>(index2) >= count)
        {
            RaiseBadTriangle(index0, index1, index2);
        }
        m_Indices.push_back(index0);
        m_Indices.push_back(index1);
        m_Indices.push_back(index2);
    }
    /// Adds `count` white vertices at the origin, and gives them to be written: the fast way to add many at once.
    std::span<UIVertex> AddVerts(int count);
    /// Adds several triangles, three indices each; raises `RangeError`, adding none, for an index outside the vertices.
    void AddTriangles(std::span<const int> indices);
    /// Adds the four corners in order, with the triangles (0, 1, 2) and (2, 3, 0).
    void AddUIVertexQuad(std::span<const UIVertex, 4> quad);
    /// Replaces the mesh with a triangle list: every three vertices are one triangle.
    void AddUIVertexTriangleStream(std::span<const UIVertex> stream);

    /// Raises `RangeError` for an index outside the vertices.
    UIVertex PopulateUIVertex(int index) const;
    void SetUIVertex(const UIVertex& vertex, int index);

    /// Replaces the list's contents with one vertex per index: the triangles, three by three.
    void GetUIVertexStream(std::vector<UIVertex>& stream) const;

    /// Makes room for that many vertices and indices.
    void Reserve(int vertexCount, int indexCount);

private:
    [[noreturn]] void RaiseBadTriangle(int index0, int index1, int index2) const;

    std::vector<UIVertex> m_Vertices;
    std::vector<int> m_Indices;
};

} // namespace Engine
