#pragma once

#include "Engine/Maths/Bounds.h"
#include "Engine/Maths/Color.h"
#include "Engine/Objects/Asset.h"

#include <array>
#include <span>
#include <vector>

namespace Engine
{

/// The smallest box around the points; an empty one at the origin when there are none.
Bounds BoundsOfPoints(std::span<const Vector3> points);

/// Triangles over a list of vertices. Each other list is empty or has one entry per vertex.
class Mesh : public Asset
{
    PMR_DESCRIBED;

public:
    static constexpr int k_UVChannelCount = 8;

    const std::vector<Vector3>& vertices() const { return m_Vertices; }
    /// Also fits `bounds` to them.
    void setVertices(std::vector<Vector3> vertices);
    /// Trades its vertices for the caller's and fits `bounds` to the new ones, so that a caller that fills them again
    /// and again keeps reusing both buffers.
    void SwapVertices(std::vector<Vector3>& vertices)
    {
        m_Vertices.swap(vertices);
        m_Bounds = BoundsOfPoints(m_Vertices);
    }
    int vertexCount() const { return static_cast<int>(m_Vertices.size()); }

    const Bounds& bounds() const { return m_Bounds; }

    void OnAfterDeserialize();

    /// Empties every list and the bounds, and keeps `isDynamic`; a single part remains.
    void Clear();

    std::vector<int> triangles; ///< Three vertex indices each, clockwise when seen from the front.
    std::vector<Vector3> normals;
    std::vector<Color> colors;
    std::array<std::vector<Vector2>, k_UVChannelCount> uvs; ///< Texture coordinates by channel, from 0.
    bool isDynamic = false;                                 ///< Tells the device that it changes often.
    int subMeshCount = 1;   ///< The parts of `triangles` that each take a material of their own renderer.
    bool isReadable = true; ///< Whether its data stays readable by code once it is loaded; nothing here enforces it.

private:
    std::vector<Vector3> m_Vertices;
    Bounds m_Bounds;
};

} // namespace Engine
