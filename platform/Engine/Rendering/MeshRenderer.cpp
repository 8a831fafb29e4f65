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
    Ref<MeshFilter> filter = m_Filter.Lock();
    if (!filter || filter->sceneObject() != sceneObject())
    {
        filter = GetComponent<MeshFilter>();
        m_Filter = filter;
    }
    return filter && filter->sharedMesh ? filter->sharedMesh->bounds() : Bounds();
}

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
