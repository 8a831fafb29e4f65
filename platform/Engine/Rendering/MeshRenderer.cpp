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

Bounds SkinnedMeshRenderer::localBounds() const
{
    return sharedMesh ? sharedMesh->bounds() : Bounds();
}

} // namespace Engine
