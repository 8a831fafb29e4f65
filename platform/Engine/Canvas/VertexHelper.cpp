/*
 * Builds a mesh as a vertex list plus an index list with three entries per triangle. The adding
 * methods append, while the triangle stream replaces everything. Indices given by callers are
 * checked against the vertices present at that moment, so vertices must be added before the
 * triangles that use them; GetUIVertexStream relies on this and reads unchecked.
 */
#include "Engine/Canvas/VertexHelper.h"

#include "Base/Errors.h"

#include <fmt/format.h>

namespace Engine
{

namespace
{

void CheckIndex(int index, std::size_t count)
{
    if (index < 0 || static_cast<std::size_t>(index) >= count)
    {
        throw RangeError(fmt::format("Vertex {} is not among the {} of the mesh", index, count));
    }
}

} // namespace

void VertexHelper::Clear()
{
    m_Vertices.clear();
    m_Indices.clear();
}

// Reached when the inline test in AddTriangle fails; the loop finds the first bad index so that
// the message can name it.
void VertexHelper::RaiseBadTriangle(int index0, int index1, int index2) const
{
    for (const int index : {index0, index1, index2})
    {
        CheckIndex(index, m_Vertices.size());
    }
    throw RangeError("A triangle names a vertex outside the mesh");
}

std::span<UIVertex> VertexHelper::AddVerts(int count)
{
    const std::size_t start = m_Vertices.size();
    m_Vertices.resize(start + static_cast<std::size_t>(std::max(count, 0)));
    // Covers just the new vertices. It points into the vector's storage, so write through it
    // before adding more vertices, which may move them. A negative count gives an empty span.
    return std::span<UIVertex>(m_Vertices).subspan(start);
}

void VertexHelper::AddTriangles(std::span<const int> indices)
{
    const auto count = static_cast<unsigned>(m_Vertices.size());
    for (const int index : indices)
    {
        // The cast turns a negative index into a huge one, so a single comparison covers both
        // ends.
        if (static_cast<unsigned>(index) >= count)
        {
            CheckIndex(index, m_Vertices.size());
        }
    }
    if (indices.size() % 3 != 0)
    {
        throw ArgumentError(fmt::format("{} indices are no whole number of triangles", indices.size()));
    }
    // Appended only after all checks, so a throw leaves the mesh as it was.
    m_Indices.insert(m_Indices.end(), indices.begin(), indices.end());
}

void VertexHelper::AddUIVertexQuad(std::span<const UIVertex, 4> quad)
{
    const int start = currentVertCount();
    m_Vertices.insert(m_Vertices.end(), quad.begin(), quad.end());
    // With 4 vertices already present, the indices added are 4, 5, 6, 6, 7, 4.
    for (const int offset : {0, 1, 2, 2, 3, 0})
    {
        m_Indices.push_back(start + offset);
    }
}

void VertexHelper::AddUIVertexTriangleStream(std::span<const UIVertex> stream)
{
    Clear();
    m_Vertices.assign(stream.begin(), stream.end());
    // Rounds down to whole triangles: 7 vertices give 6 indices, and the seventh stays in the list
    // unused.
    const int whole = currentVertCount() / 3 * 3;
    for (int i = 0; i < whole; ++i)
    {
        m_Indices.push_back(i);
    }
}

UIVertex VertexHelper::PopulateUIVertex(int index) const
{
    CheckIndex(index, m_Vertices.size());
    return m_Vertices[static_cast<std::size_t>(index)];
}

void VertexHelper::SetUIVertex(const UIVertex& vertex, int index)
{
    CheckIndex(index, m_Vertices.size());
    m_Vertices[static_cast<std::size_t>(index)] = vertex;
}

void VertexHelper::GetUIVertexStream(std::vector<UIVertex>& stream) const
{
    stream.clear();
    stream.reserve(m_Indices.size());
    for (const int index : m_Indices)
    {
        stream.push_back(m_Vertices[static_cast<std::size_t>(index)]);
    }
}

void VertexHelper::Reserve(int vertexCount, int indexCount)
{
    m_Vertices.reserve(static_cast<std::size_t>(std::max(vertexCount, 0)));
    m_Indices.reserve(static_cast<std::size_t>(std::max(indexCount, 0)));
}

} // namespace Engine
