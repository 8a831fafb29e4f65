/*
 * Builds quad meshes in layers: `CreateQuad_Impl` gives the shape and colours, `CreateQuad` adds
 * the first texture channel, and `CreateQuad_UV3` copies that into two more. Each call makes a new
 * mesh.
 */
#include "Core/Runtime/Graphics/MeshUtils.h"

#include "Base/Objects/Lifetime.h"

namespace Palomir
{

MeshUtils::ExportAction& MeshUtils::exportMeshToFBX()
{
    return Immortal<ExportAction, MeshUtils>();
}

Ref<Mesh> MeshUtils::CreateQuad_Impl()
{
    Ref<Mesh> mesh = New<Mesh>();
    mesh->setName("ScriptedMesh");
    mesh->isDynamic = true;
    mesh->setVertices({s_QuadMeshVertices.begin(), s_QuadMeshVertices.end()});
    // The indices 0, 1, 2 and 2, 1, 3 make two triangles that share the diagonal from top right to
    // bottom left.
    mesh->triangles.assign(s_MeshTriangles.begin(), s_MeshTriangles.end());
    mesh->colors.assign(s_QuadMeshColors.begin(), s_QuadMeshColors.end());
    return mesh;
}

Ref<Mesh> MeshUtils::CreateQuad()
{
    Ref<Mesh> mesh = CreateQuad_Impl();
    mesh->uvs[0].assign(s_QuadMeshUVs.begin(), s_QuadMeshUVs.end());
    return mesh;
}

Ref<Mesh> MeshUtils::CreateQuad_UV3()
{
    Ref<Mesh> mesh = CreateQuad();
    mesh->uvs[1] = mesh->uvs[0];
    mesh->uvs[2] = mesh->uvs[0];
    return mesh;
}

} // namespace Palomir
