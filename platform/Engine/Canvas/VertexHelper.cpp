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

void VertexHelper::AddVert(Vector3 position, Color32 color, Vector2 uv0)
{
    m_Vertices.push_back({.position = position, .color = color, .uv0 = uv0});
}

void VertexHelper::AddVert(const UIVertex& vertex)
{
    m_Vertices.push_back(vertex);
}

void VertexHelper::AddTriangle(int index0, int index1, int index2)
{
    for (const int index : {index0, index1, index2})
    {
        CheckIndex(index, m_Vertices.size());
    }
    m_Indices.insert(m_Indices.end(), {index0, index1, index2});
}

void VertexHelper::AddUIVertexQuad(std::span<const UIVertex, 4> quad)
{
    const int start = currentVertCount();
    m_Vertices.insert(m_Vertices.end(), quad.begin(), quad.end());
    m_Indices.insert(m_Indices.end(), {start, start + 1, start + 2, start + 2, start + 3, start});
}

void VertexHelper::AddUIVertexTriangleStream(std::span<const UIVertex> stream)
{
    Clear();
    m_Vertices.assign(stream.begin(), stream.end());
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
