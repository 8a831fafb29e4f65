#include "SceneSystem/Runtime/TerrainSupport/TerrainNodeSortTree.h"

#include "Base/Reflection/Reflect.h"

namespace Palomir::SceneSystem::TerrainSupport
{

PMR_REFLECT(TerrainNodeSortBase, Behaviour)
{
    PMR_FIELD(m_BoundingSphere);
    PMR_FIELD(m_BoundingSphereData);
}

PMR_REFLECT(TerrainNodeSortTree::MaterialGroup)
{
    PMR_FIELD(m_Enabled);
    PMR_FIELD(name);
    PMR_FIELD(sceneObjects);
}

PMR_REFLECT(TerrainNodeSortTree::MeshGroup)
{
    PMR_FIELD(m_Enabled);
    PMR_FIELD(name);
    PMR_FIELD(materialGroup);
}

PMR_REFLECT(TerrainNodeSortTree, Behaviour)
{
    PMR_FIELD(meshGroup);
    PMR_FIELD(m_BoundingSphere);
    PMR_FIELD(m_BoundingSphereData);
}

void TerrainNodeSortTree::MaterialGroup::setEnabled(bool value)
{
    m_Enabled = value;
    for (const Ref<SceneObject>& object : sceneObjects)
    {
        if (object)
        {
            object->SetActive(value);
        }
    }
}

void TerrainNodeSortTree::MeshGroup::setEnabled(bool value)
{
    m_Enabled = value;
    for (MaterialGroup& group : materialGroup)
    {
        group.setEnabled(value);
    }
}

} // namespace Palomir::SceneSystem::TerrainSupport
