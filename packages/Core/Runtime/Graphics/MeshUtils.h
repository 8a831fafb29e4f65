#pragma once

#include "Base/Callbacks/Delegate.h"
#include "Engine/Rendering/Mesh.h"

#include <array>
#include <string>

namespace Palomir
{

/// Builds white quads of size 1 around the origin, in the x-y plane and facing -z.
class MeshUtils
{
public:
    using ExportAction = Action<const std::string&, const Ref<Mesh>&>;

    /// Empty unless an editor tool has installed its exporter.
    static ExportAction& exportMeshToFBX();

    /// Without texture coordinates.
    static Ref<Mesh> CreateQuad_Impl();
    static Ref<Mesh> CreateQuad();
    /// With the same coordinates in the first three channels.
    static Ref<Mesh> CreateQuad_UV3();

    static constexpr std::array<Vector3, 4> s_QuadMeshVertices{
        {{-0.5f, 0.5f, 0.0f}, {0.5f, 0.5f, 0.0f}, {-0.5f, -0.5f, 0.0f}, {0.5f, -0.5f, 0.0f}}};
    static constexpr std::array<Vector2, 4> s_QuadMeshUVs{{{0, 1}, {1, 1}, {0, 0}, {1, 0}}};
    static constexpr std::array s_QuadMeshColors{Color::white, Color::white, Color::white, Color::white};
    static constexpr std::array s_MeshTriangles{0, 1, 2, 2, 1, 3};
    static constexpr std::array<Vector2, 4> s_EmptyQuadMeshUVs{};
};

} // namespace Palomir
