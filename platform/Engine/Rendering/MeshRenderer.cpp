/*
 * Finds the local boxes of mesh renderers from the meshes they draw, and copies a skinned mesh at
 * rest. A missing filter or mesh gives a default box.
 */
#include "Engine/Rendering/MeshRenderer.h"

#include "Base/Reflection/Reflect.h"

namespace Engine
{

PMR_REFLECT(MeshFilter, Component)
{
    PMR_FIELD(sharedMesh);
}

PMR_REFLECT(MeshRenderer, Renderer)
{
}

PMR_REFLECT(SkinnedMeshRenderer, Renderer)
{
    PMR_FIELD(sharedMesh);
}

Bounds MeshRenderer::localBounds() const
{
    // Read through plain pointers: culling asks every renderer for its bounds in every camera's turn.
    const MeshFilter* filter = m_Filter.Get();
    // Searches again only when the remembered filter is gone or now sits on another object.
    if (filter == nullptr || filter->sceneObject() != sceneObject())
    {
        const Ref<MeshFilter> found = GetComponent<MeshFilter>();
        m_Filter = found;
        filter = found.Get();
    }
    const Mesh* mesh = filter != nullptr ? filter->sharedMesh.Get() : nullptr;
    return mesh != nullptr ? mesh->bounds() : Bounds();
}

// The target must not be `sharedMesh` itself: it is cleared before anything is copied. Clearing
// first also leaves it empty when there is no shared mesh.
void SkinnedMeshRenderer::BakeMesh(Mesh& mesh) const
{
    mesh.Clear();
    if (!sharedMesh)
    {
        return;
    }
    const Mesh& rest = *sharedMesh;
    mesh.setVertices(rest.vertices());
    mesh.triangles = rest.triangles;
    mesh.normals = rest.normals;
    mesh.colors = rest.colors;
    mesh.uvs = rest.uvs;
    mesh.subMeshCount = rest.subMeshCount;
}

Bounds SkinnedMeshRenderer::localBounds() const
{
    return sharedMesh ? sharedMesh->bounds() : Bounds();
}

} // namespace Engine
