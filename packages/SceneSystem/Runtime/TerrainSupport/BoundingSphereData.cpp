/*
 * Describes the nested records of a grid cell to reflection, from the cell down to the meshes and
 * materials, and derives the cell's radius from its box.
 */
#include "SceneSystem/Runtime/TerrainSupport/BoundingSphereData.h"

#include "Base/Reflection/Reflect.h"

#include <algorithm>

namespace Palomir::SceneSystem::TerrainSupport
{

PMR_REFLECT(LODInfo)
{
    PMR_FIELD(material);
    PMR_FIELD(mesh);
}

PMR_REFLECT(LODGroupInfo)
{
    PMR_FIELD(index);
    PMR_FIELD(templateName);
    PMR_FIELD(lodInfo);
    PMR_FIELD(sceneObjects);
}

PMR_REFLECT(BoundingSphereTransform)
{
    PMR_FIELD(pos);
    PMR_FIELD(scale);
    PMR_FIELD(rot);
    PMR_FIELD(renderer);
    PMR_FIELD(lodGroup);
    PMR_FIELD(lodGroupInfo);
}

PMR_REFLECT(BoundingSphereData)
{
    PMR_FIELD(gridPos);
    PMR_FIELD(bounds);
    PMR_FIELD(children);
}

float BoundingSphereData::radius() const
{
    // The longest extent, not the diagonal: (2, 5, 3) gives 5, not about 6.2.
    return std::max({bounds.extents.x, bounds.extents.y, bounds.extents.z});
}

} // namespace Palomir::SceneSystem::TerrainSupport
