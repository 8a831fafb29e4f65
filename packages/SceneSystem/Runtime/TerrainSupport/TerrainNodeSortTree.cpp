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
    // Over a copy: the objects' enable hooks may change the list, or the group that holds it.
    const std::vector<Ref<SceneObject>> objects = sceneObjects;
    for (const Ref<SceneObject>& object : objects)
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
    // By index: the objects' enable hooks may add material groups.
    for (std::size_t i = 0; i < materialGroup.size(); ++i)
    {
        materialGroup[i].setEnabled(value);
    }
}

} // namespace Palomir::SceneSystem::TerrainSupport
